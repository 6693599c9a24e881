// The folder held open as the program's windows meet it: whether a path the user picked lies inside it
// and how a page names it, what a file list shows of one of its folders, a place named for a message,
// whether a file can be written at a name, and the names kept while a page is read.
#include "system/folderboundary.h"

#include "system/fileops.h"
#include "system/foldernames.h"
#include "system/paths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plendra {

struct FolderBoundary::NamesRead
{
    // By the folder's device and inode: the same folder reached by any spelling.
    QHash<QPair<quint64, quint64>, CaseMatch> folders;
};

FolderBoundary::KeptNames::KeptNames(const FolderBoundary &folder) : m_names(folder.m_kept.lock())
{
    if (!m_names) {
        m_names = std::make_shared<NamesRead>();
        folder.m_kept = m_names;
    }
}

FolderBoundary::KeptNames::~KeptNames() = default;

void FolderBoundary::forgetNames() const
{
    if (const std::shared_ptr<NamesRead> kept = m_kept.lock())
        kept->folders.clear();
}

std::optional<QString> FolderBoundary::keptMatch(int folder, const QString &name, bool &kept) const
{
    const std::shared_ptr<NamesRead> names = m_kept.lock();
    struct stat st = {};
    kept = names && ::fstat(folder, &st) == 0;
    if (!kept)
        return std::nullopt;
    const QPair<quint64, quint64> key(quint64(st.st_dev), quint64(st.st_ino));
    auto known = names->folders.constFind(key);
    if (known == names->folders.constEnd())
        known = names->folders.insert(key, CaseMatch(folderNames(folder).value_or(QStringList())));
    return known->find(name);
}

Result<std::optional<QString>> FolderBoundary::storedPathOf(const QString &path) const
{
    const Result<Identity> held = identity();
    if (!held)
        return held.error();
    const QStringList names =
        QDir::cleanPath(QDir(path).absolutePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // The deepest folder on the way that is the one held: a link inside the folder that leads back to
    // it is the folder too, and the rest below it is the shortest.
    for (qsizetype depth = names.size(); depth >= 0; --depth) {
        const QString folder = QLatin1Char('/') + names.first(depth).join(QLatin1Char('/'));
        struct stat st = {};
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            Identity{quint64(st.st_dev), quint64(st.st_ino)} != held.value())
            continue;
        const QStringList below = names.mid(depth);
        if (below.isEmpty())
            return std::optional<QString>(QString());
        for (const QString &name : below) {
            if (!name.contains(QLatin1Char('\\')))
                continue;
            if (const Result<QString> storable = storableFileName(name); !storable)
                return storable.error();
        }
        // Walked from the folder held, as every read walks it: a link below that leads out is refused.
        const QString relative = below.join(QLatin1Char('/'));
        if (const Result<Item> there = item(relative); !there)
            return there.error();
        const Result<Place> at = place(relative);
        if (!at)
            return at.error();
        return std::optional<QString>(at.value().walked.join(QLatin1Char('\\')));
    }
    return std::optional<QString>();
}

Result<QStringList> FolderBoundary::files(const QString &relative) const
{
    const Result<QList<Entry>> listed = entries(relative);
    if (!listed)
        return listed.error();
    QStringList names;
    names.reserve(listed.value().size());
    for (const Entry &entry : listed.value()) {
        if (entry.name.startsWith(QLatin1Char('.')))
            continue;
        if (entry.kind == Kind::File) {
            names << entry.name;
        } else if (entry.kind == Kind::Link &&
                   (m_names == Names::Exact || !entry.name.contains(QLatin1Char('\\')))) {
            // Only where it leads to a file inside, as every read follows it.
            const Result<Item> target = item(joinPath(relative, entry.name));
            if (target && target.value().kind == Kind::File)
                names << entry.name;
        }
    }
    return names;
}

QString FolderBoundary::shown(const QString &relative) const
{
    if (const Result<Place> found = place(relative))
        return found.value().path;
    const QString folder = where().valueOr(m_folder);
    return m_names == Names::Exact ? joinPath(folder, relative)
                                   : joinPath(folder, toDiskSeparators(relative));
}

Status FolderBoundary::writable(const QString &relative) const
{
    const Result<Place> found = placeToWrite(relative);
    if (!found)
        return found.error();
    const Place &at = found.value();
    struct stat there = {};
    if (::fstatat(at.folder, QFile::encodeName(at.name).constData(), &there, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    if (S_ISLNK(there.st_mode))
        return linkAtName(at.path);
    if (S_ISDIR(there.st_mode))
        return errors::pathFileAccess();
    return {};
}

Result<std::shared_ptr<FolderBoundary>> FolderBoundary::openFolder(const QString &relative,
                                                                   const QString &what) const
{
    const Result<QStringList> names = split(relative);
    if (!names)
        return names.error();
    const Result<Walk> way = walk(names.value(), false);
    if (!way)
        return way.error();
    const Walk &at = way.value();
    if (at.folder < 0)
        return notThere();
    // The walk keeps its folder for the next one: the new boundary holds a descriptor of its own.
    const int fd = ::fcntl(at.folder, F_DUPFD_CLOEXEC, 0);
    struct stat st = {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        const int code = errno;
        if (fd >= 0)
            ::close(fd);
        return errorFromSystem(code);
    }
    return std::shared_ptr<FolderBoundary>(
        new FolderBoundary(fd, Identity{quint64(st.st_dev), quint64(st.st_ino)}, at.path, what));
}

Result<FolderBoundary::Standing> FolderBoundary::standing() const
{
    const Result<int> top = root();
    if (!top)
        return top.error();
    const int up = ::openat(top.value(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (up < 0)
        return errorFromSystem(errno);
    const auto closed = qScopeGuard([up] { ::close(up); });
    struct stat above = {};
    if (::fstat(up, &above) != 0)
        return errorFromSystem(errno);
    // Found among the names above by its identity: a name is only what it is called now.
    for (const QString &name : folderNames(up).value_or(QStringList())) {
        struct stat st = {};
        if (::fstatat(up, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            Identity{quint64(st.st_dev), quint64(st.st_ino)} == m_rootIdentity &&
            Identity{quint64(above.st_dev), quint64(above.st_ino)} != m_rootIdentity)
            return Standing{Identity{quint64(above.st_dev), quint64(above.st_ino)}, name};
    }
    return notThere();
}

} // namespace plendra
