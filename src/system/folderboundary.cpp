#include "system/folderboundary.h"

#include "system/filebatch.h"
#include "system/fileops.h"
#include "system/filereplacement.h"
#include "system/foldernames.h"
#include "system/paths.h"
#include "system/userfile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace plendra {

namespace {

bool isLinkAt(int folder, const QByteArray &name)
{
    struct stat st = {};
    return ::fstatat(folder, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

Error noFolder(const QStringList &walked)
{
    Error error = errors::pathNotFound();
    error.reason =
        QStringLiteral("\"%1\" is no folder").arg(QDir::toNativeSeparators(walked.join(QLatin1Char('/'))));
    return error;
}

FolderBoundary::Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FolderBoundary::Kind::File;
    if (S_ISDIR(mode))
        return FolderBoundary::Kind::Folder;
    if (S_ISLNK(mode))
        return FolderBoundary::Kind::Link;
    return FolderBoundary::Kind::Other;
}

// The bytes of the open regular file `in` (as `st` describes it) into `name` of the open folder
// `folder`, through a temporary file that takes the name once it is whole: a new file (`isNew`) only
// while the name is still free. With a batch, the name is given when the batch is placed.
Status copyInto(int in, const struct stat &st, int folder, const QString &name, const QString &path,
                bool isNew, FileBatch *batch)
{
    std::unique_ptr<FileReplacement> file =
        batch ? batch->file(folder, name, path) : std::make_unique<FileReplacement>(folder, name, path);
    if (Status ready = isNew ? file->openNew() : file->open(); !ready)
        return ready;
    if (Status copied = file->copyFrom(in, qint64(st.st_size)); !copied)
        return copied;
    if (Status given = file->setPermissions(st.st_mode & 0777); !given)
        return given;
    if (!batch)
        return file->commit();
    batch->add(std::move(file));
    return {};
}

// Whether the folder open as `fd` is `folder` or lies inside it: each folder above it in turn, up to the
// top of the file system (the folder that is its own parent).
bool folderLiesWithin(int fd, const FolderBoundary::Identity &folder)
{
    constexpr int kDeepest = 4096;
    struct stat st = {};
    if (::fstat(fd, &st) != 0)
        return false;
    int at = -1;
    bool within = false;
    for (int depth = 0; depth < kDeepest; ++depth) {
        if (FolderBoundary::Identity{quint64(st.st_dev), quint64(st.st_ino)} == folder) {
            within = true;
            break;
        }
        const int up = ::openat(at < 0 ? fd : at, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat above = {};
        const bool climbed = up >= 0 && ::fstat(up, &above) == 0;
        if (at >= 0)
            ::close(at);
        at = up;
        if (!climbed || (above.st_dev == st.st_dev && above.st_ino == st.st_ino))
            break;
        st = above;
    }
    if (at >= 0)
        ::close(at);
    return within;
}

// The names of the folder open as `folder`, and which of them are folders (as they stand: a link is none),
// in one listing: the entry's own type where the file system gives it, else asked.
bool listFolder(int folder, QStringList &names, QList<QByteArray> &folders)
{
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR *listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0)
            ::close(copy);
        return false;
    }
    ::rewinddir(listing);
    while (const dirent *entry = ::readdir(listing)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        names << QFile::decodeName(name);
        struct stat st = {};
        if (entry->d_type == DT_DIR ||
            (entry->d_type == DT_UNKNOWN && ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
             S_ISDIR(st.st_mode)))
            folders << QByteArray(name);
    }
    ::closedir(listing);
    return true;
}

// The stale temporaries of the folder open as `folder` and of every folder below it, none reached through a
// link, each folder listed once. One descriptor for each level walked down; `folders` counts the folders
// swept, bounded; `stop` ends the sweep between folders.
int sweepBelow(int folder, int depth, int &folders, const std::function<bool()> &stop)
{
    constexpr int kDeepest = 64;
    constexpr int kMostFolders = 20000;
    QStringList names;
    QList<QByteArray> below;
    if (!listFolder(folder, names, below))
        return 0;
    int removed = FileReplacement::removeStaleTemporaries(folder, names);
    if (++folders >= kMostFolders || depth >= kDeepest)
        return removed;
    for (const QByteArray &name : std::as_const(below)) {
        if (stop && stop())
            break;
        const int inside =
            ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (inside < 0)
            continue;
        removed += sweepBelow(inside, depth + 1, folders, stop);
        ::close(inside);
        if (folders >= kMostFolders)
            break;
    }
    return removed;
}

} // namespace

struct FolderBoundary::Walk
{
    int folder = -1; // held by the boundary; -1 when a folder on the way is not there yet
    QString path;
    QStringList walked; // the names as found, from the boundary down
};

struct FolderBoundary::Place
{
    int folder = -1; // as Walk's
    QString name;
    QString path;
    QStringList walked;   // the last name included
    bool missing = false; // known not to be there: the names kept hold none like it
};

FolderBoundary::FolderBoundary(const QString &folder, const QString &what, Names names)
    : m_folder(folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath())),
      m_what(what.isEmpty() ? QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(m_folder)) : what),
      m_names(names)
{
}

FolderBoundary::FolderBoundary(const FolderBoundary &held, Names names)
    : m_folder(held.where().valueOr(held.m_folder)), m_what(held.m_what), m_names(names),
      m_chosen(names == Names::AnyCase ? held.m_chosen : QString())
{
    if (const Result<int> top = held.root(); top && (m_root = ::fcntl(top.value(), F_DUPFD_CLOEXEC, 0)) >= 0)
        m_rootIdentity = held.m_rootIdentity;
}

FolderBoundary::FolderBoundary(const FolderBoundary &held, const QString &inside)
    : FolderBoundary(held, held.m_names)
{
    m_chosen = inside;
}

FolderBoundary::FolderBoundary(int fd, const Identity &identity, const QString &folder, const QString &what)
    : m_folder(folder), m_what(what), m_names(Names::AnyCase), m_root(fd), m_rootIdentity(identity)
{
}

FolderBoundary::~FolderBoundary()
{
    if (m_last >= 0)
        ::close(m_last);
    if (m_root >= 0)
        ::close(m_root);
}

Status FolderBoundary::open() const
{
    const Result<int> opened = root();
    if (!opened)
        return opened.error();
    return {};
}

Result<int> FolderBoundary::root() const
{
    if (m_root >= 0)
        return m_root;
    if (m_folder.isEmpty())
        return errors::pathNotFound();
    const int fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? errors::pathNotFound() : errorFromSystem(errno);
    struct stat held = {};
    if (::fstat(fd, &held) != 0) {
        const int code = errno;
        ::close(fd);
        return errorFromSystem(code);
    }
    m_root = fd;
    m_rootIdentity = Identity{quint64(held.st_dev), quint64(held.st_ino)};
    return fd;
}

Result<QString> FolderBoundary::where() const
{
    const Result<int> top = root();
    if (!top)
        return top.error();
    // The identity of what is held never changes: only the path is looked at again.
    struct stat named = {};
    if (::stat(QFile::encodeName(m_folder).constData(), &named) == 0 &&
        Identity{quint64(named.st_dev), quint64(named.st_ino)} == m_rootIdentity)
        return m_folder;
    struct stat held = {};
    if (::fstat(top.value(), &held) != 0)
        return errorFromSystem(errno);
    const QString real = realPathOf(top.value());
    // A folder deleted while held keeps no links to it: what its name says tells nothing.
    if (held.st_nlink == 0 || real.isEmpty()) {
        Error gone = errors::pathNotFound();
        gone.reason = QStringLiteral("%1 was deleted").arg(m_what);
        return gone;
    }
    return real;
}

Result<FolderBoundary::Identity> FolderBoundary::identity() const
{
    const Result<int> top = root();
    if (!top)
        return top.error();
    return m_rootIdentity;
}

bool FolderBoundary::holds(int fd) const
{
    // Both where they are now: a boundary moved as a whole still holds what it held.
    const QString real = realPathOf(fd);
    return !real.isEmpty() && isWithinFolder(real, realPathOf(m_root));
}

QString FolderBoundary::matched(int folder, const QString &name, bool *missing) const
{
    struct stat st = {};
    if (m_names == Names::Exact ||
        ::fstatat(folder, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return name;
    // Only a name the folder lacks is known to be missing; one it cannot be asked about is tried.
    const bool absent = errno == ENOENT;
    bool kept = false;
    if (const std::optional<QString> found = keptMatch(folder, name, kept); kept) {
        if (!found && absent && missing)
            *missing = true;
        return found.value_or(name);
    }
    const std::optional<QStringList> names = folderNames(folder);
    return names ? matchAnyCase(*names, name).value_or(name) : name;
}

Error FolderBoundary::notThere() const
{
    if (root()) {
        if (const Result<QString> now = where(); !now)
            return now.error();
    }
    return errors::pathNotFound();
}

Error FolderBoundary::linkError(const QStringList &walked, int folder, const QString &name, int reached) const
{
    const QString shown = QDir::toNativeSeparators(walked.join(QLatin1Char('/')));
    Error error = errors::pathFileAccess();
    if (!isLinkAt(folder, QFile::encodeName(name))) {
        // Only a folder mounted there lies elsewhere without a link.
        error.reason = QStringLiteral("\"%1\" lies outside %2").arg(shown, m_what);
        return error;
    }
    const QString does = reached == ELOOP    ? QStringLiteral("to itself")
                         : reached == ENOENT ? QStringLiteral("nowhere")
                                             : QStringLiteral("outside %1").arg(m_what);
    error.reason = QStringLiteral("the link \"%1\" leads %2").arg(shown, does);
    return error;
}

Result<FolderBoundary::Walk> FolderBoundary::walk(const QStringList &names, bool make) const
{
    const Result<int> top = root();
    if (!top) {
        // The folder itself is not there yet, so nothing below it is either.
        if (make || top.error().number != errors::pathNotFound().number || m_folder.isEmpty())
            return top.error();
        return Walk{-1, joinPath(m_folder, names.join(QLatin1Char('/'))), names};
    }
    const QString key = names.join(QLatin1Char('/'));
    if (m_last >= 0 && key == m_lastKey) {
        // Only while it is still where it was found, inside: once moved, the names lead elsewhere.
        const QString now = realPathOf(m_last);
        if (now == m_lastReal && isWithinFolder(now, realPathOf(m_root)))
            return Walk{m_last, m_lastPath, m_lastWalked};
    }
    int folder = top.value();
    bool owned = false;
    const auto release = [&] {
        if (owned)
            ::close(folder);
    };
    // Named where the folder is now: the path given while it still leads there.
    QString path = where().valueOr(m_folder);
    QStringList walked;
    for (qsizetype i = 0; i < names.size(); ++i) {
        bool missing = false;
        const QString name = matched(folder, names[i], &missing);
        const QByteArray native = QFile::encodeName(name);
        walked << name;
        path = joinPath(path, name);
        if (missing && !make) {
            // Nothing of that name there: neither what lies below it, nor a link leading anywhere.
            release();
            return Walk{-1, joinPath(path, names.mid(i + 1).join(QLatin1Char('/'))),
                        walked + names.mid(i + 1)};
        }
        int next = ::openat(folder, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // A link there is followed, and what it leads to checked once it is open.
        bool followed = false;
        if (next < 0 && (errno == ELOOP || errno == ENOTDIR) && isLinkAt(folder, native)) {
            next = ::openat(folder, native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            followed = true;
        }
        if (next < 0 && errno == ENOENT && make && !isLinkAt(folder, native)) {
            if (::mkdirat(folder, native.constData(), 0777) != 0 && errno != EEXIST) {
                const int code = errno;
                release();
                return errorFromSystem(code);
            }
            next = ::openat(folder, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0) {
            const int code = errno;
            const bool link = isLinkAt(folder, native);
            Error error = errorFromSystem(code);
            if (code == ENOENT && !link) {
                // Not there: what would lie below it is not there either, and no link leads anywhere.
                release();
                return Walk{-1, joinPath(path, names.mid(i + 1).join(QLatin1Char('/'))),
                            walked + names.mid(i + 1)};
            }
            if (code == ENOTDIR)
                error = noFolder(walked);
            else if (link && (code == ENOENT || code == ELOOP))
                error = linkError(walked, folder, name, code);
            release();
            return error;
        }
        // A folder opened without following a link is one of the folder's own, wherever the whole is
        // moved meanwhile (asking where both lie would race a rename of the whole); one a link led to is
        // checked where it lies once open, not where its name said.
        if (followed && !holds(next)) {
            const Error error = linkError(walked, folder, name, 0);
            ::close(next);
            release();
            return error;
        }
        release();
        folder = next;
        owned = true;
    }
    if (owned) {
        if (m_last >= 0)
            ::close(m_last);
        m_last = folder;
        m_lastKey = key;
        m_lastPath = path;
        m_lastWalked = walked;
        m_lastReal = realPathOf(folder);
    }
    return Walk{folder, path, walked};
}

Result<QStringList> FolderBoundary::split(const QString &relative) const
{
    if (m_names == Names::Exact) {
        // A name of a folder copied may hold a backslash.
        QStringList names = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        names.removeAll(QStringLiteral("."));
        if (names.contains(QStringLiteral("..")))
            return errors::badFileName();
        return names;
    }
    // ".." steps back a name, as the stored path says; never above the folder.
    QStringList names;
    for (const QString &name : splitStoredPath(relative)) {
        if (name != QLatin1String("..")) {
            names << name;
        } else if (names.isEmpty()) {
            return errors::badFileName();
        } else {
            names.removeLast();
        }
    }
    // Whatever case a stored path gives the chosen folder's name, it means that folder.
    if (!m_chosen.isEmpty() && !names.isEmpty() && names.first() != m_chosen &&
        names.first().compare(m_chosen, Qt::CaseInsensitive) == 0)
        names.first() = m_chosen;
    return names;
}

Result<FolderBoundary::Place> FolderBoundary::place(const QString &relative) const
{
    Result<QStringList> split = this->split(relative);
    if (!split)
        return split.error();
    QStringList &names = split.value();
    if (names.isEmpty())
        return errors::badFileName();
    const QString last = names.takeLast();
    const Result<Walk> way = walk(names, false);
    if (!way)
        return way.error();
    const Walk &at = way.value();
    bool missing = false;
    const QString name = at.folder < 0 ? last : matched(at.folder, last, &missing);
    return Place{at.folder, name, joinPath(at.path, name), at.walked + QStringList{name}, missing};
}

Result<FolderBoundary::Place> FolderBoundary::placeToWrite(const QString &relative) const
{
    Result<Place> found = place(relative);
    if (found && found.value().folder < 0)
        return errors::pathNotFound();
    return found;
}

Result<QString> FolderBoundary::path(const QString &relative) const
{
    const Result<QStringList> names = split(relative);
    if (!names)
        return names.error();
    // Handed to another program, the path must lead to the folder held: a folder deleted meanwhile
    // has none, and whatever stands at its old path is not it.
    if (root()) {
        if (const Result<QString> now = where(); !now)
            return now.error();
    }
    if (names.value().isEmpty())
        return where().valueOr(m_folder);
    const Result<Place> found = place(relative);
    if (!found)
        return found.error();
    const Place &at = found.value();
    const QByteArray native = QFile::encodeName(at.name);
    if (at.folder >= 0 && isLinkAt(at.folder, native)) {
        const int target = ::openat(at.folder, native.constData(), O_PATH | O_CLOEXEC);
        if (target < 0)
            return linkError(at.walked, at.folder, at.name, errno == ELOOP ? ELOOP : ENOENT);
        const bool inside = holds(target);
        ::close(target);
        if (!inside)
            return linkError(at.walked, at.folder, at.name, 0);
    }
    return at.path;
}

Result<FolderBoundary::Item> FolderBoundary::item(const QString &relative) const
{
    const Result<QStringList> names = split(relative);
    if (!names)
        return names.error();
    int fd = -1;
    if (names.value().isEmpty()) {
        const Result<int> top = root();
        if (!top)
            return top.error().number == errors::pathNotFound().number ? Result<Item>(Item{})
                                                                       : Result<Item>(top.error());
        fd = ::fcntl(top.value(), F_DUPFD_CLOEXEC, 0);
    } else {
        const Result<Place> found = place(relative);
        if (!found)
            return found.error();
        const Place &at = found.value();
        if (at.folder < 0)
            return Item{};
        const QByteArray native = QFile::encodeName(at.name);
        fd = ::openat(at.folder, native.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return errno == ENOENT ? Result<Item>(Item{}) : Result<Item>(errorFromSystem(errno));
        struct stat st = {};
        if (::fstat(fd, &st) == 0 && S_ISLNK(st.st_mode)) {
            ::close(fd);
            fd = ::openat(at.folder, native.constData(), O_PATH | O_CLOEXEC);
            if (fd < 0)
                return linkError(at.walked, at.folder, at.name, errno == ELOOP ? ELOOP : ENOENT);
            if (!holds(fd)) {
                ::close(fd);
                return linkError(at.walked, at.folder, at.name, 0);
            }
        }
    }
    struct stat st = {};
    const bool known = fd >= 0 && ::fstat(fd, &st) == 0;
    const int code = errno;
    const QString real = known ? realPathOf(fd) : QString();
    if (fd >= 0)
        ::close(fd);
    if (!known)
        return errorFromSystem(code);
    return Item{kindOf(st.st_mode), real, Identity{quint64(st.st_dev), quint64(st.st_ino)}};
}

Result<FolderBoundary::Walk> FolderBoundary::walkTo(const QString &relative, bool make) const
{
    const Result<QStringList> names = split(relative);
    if (!names)
        return names.error();
    return walk(names.value(), make);
}

Result<QList<FolderBoundary::Entry>> FolderBoundary::entries(const QString &relative) const
{
    const Result<Walk> way = walkTo(relative, false);
    if (!way)
        return way.error();
    const int folder = way.value().folder;
    if (folder < 0)
        return notThere();
    const std::optional<QStringList> listed = folderNames(folder);
    if (!listed)
        return errorFromSystem(errno);
    QList<Entry> entries;
    entries.reserve(listed->size());
    for (const QString &name : *listed) {
        struct stat st = {};
        if (::fstatat(folder, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            entries.append({name, kindOf(st.st_mode)});
    }
    return entries;
}

Result<int> FolderBoundary::openFile(const QString &relative, struct stat &st) const
{
    const Result<Place> found = place(relative);
    if (!found)
        return found.error();
    const Place &at = found.value();
    if (at.folder < 0 || at.missing)
        return errors::fileNotFound();
    const QByteArray native = QFile::encodeName(at.name);
    // Opened as a place first, which does nothing to what it opens (a device, a FIFO), and read only
    // once it is known to be a regular file.
    int place = ::openat(at.folder, native.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (place < 0)
        return errno == ENOENT ? errors::fileNotFound() : errorFromSystem(errno);
    const auto closePlace = qScopeGuard([&place] { ::close(place); });
    if (::fstat(place, &st) != 0)
        return errorFromSystem(errno);
    if (S_ISLNK(st.st_mode)) {
        ::close(place);
        place = ::openat(at.folder, native.constData(), O_PATH | O_CLOEXEC);
        if (place < 0)
            return linkError(at.walked, at.folder, at.name, errno == ELOOP ? ELOOP : ENOENT);
        if (!holds(place))
            return linkError(at.walked, at.folder, at.name, 0);
        if (::fstat(place, &st) != 0)
            return errorFromSystem(errno);
    }
    return openRegularFile(place, st);
}

Result<QByteArray> FolderBoundary::readFile(const QString &relative, qint64 limit) const
{
    struct stat st = {};
    const Result<int> opened = openFile(relative, st);
    if (!opened)
        return opened.error();
    const int fd = opened.value();
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    return readOpenFile(fd, qint64(st.st_size), limit);
}

Status FolderBoundary::reaches(const QString &relative) const
{
    if (const Result<Walk> way = walkTo(relative, false); !way)
        return way.error();
    return {};
}

Status FolderBoundary::makeFolders(const QString &relative) const
{
    const auto written = qScopeGuard([this] { forgetNames(); });
    if (const Result<Walk> made = walkTo(relative, true); !made)
        return made.error();
    return {};
}

Status FolderBoundary::makeFolder(const QString &relative) const
{
    const auto written = qScopeGuard([this] { forgetNames(); });
    const Result<Place> found = placeToWrite(relative);
    if (!found)
        return found.error();
    const Place &at = found.value();
    if (::mkdirat(at.folder, QFile::encodeName(at.name).constData(), 0777) != 0)
        return errno == EEXIST ? errors::pathFileAccess() : errorFromSystem(errno);
    return {};
}

Status FolderBoundary::copyOpenFile(int in, const struct stat &source, const Place &at,
                                    FileBatch *batch) const
{
    const auto written = qScopeGuard([this] { forgetNames(); });
    struct stat there = {};
    const bool exists =
        ::fstatat(at.folder, QFile::encodeName(at.name).constData(), &there, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists) {
        if (S_ISLNK(there.st_mode))
            return linkAtName(at.path);
        if (S_ISDIR(there.st_mode))
            return errors::pathFileAccess();
        if (there.st_dev == source.st_dev && there.st_ino == source.st_ino)
            return {};
    }
    return copyInto(in, source, at.folder, at.name, at.path, !exists, batch);
}

Status FolderBoundary::copyFile(const QString &from, const QString &relative, FileBatch *batch) const
{
    // Where it goes is known before anything is read.
    const Result<Place> found = placeToWrite(relative);
    if (!found)
        return found.error();
    struct stat source = {};
    const Result<int> opened = openUserDescriptor(from, source);
    if (!opened)
        return opened.error();
    const int in = opened.value();
    const auto closeIn = qScopeGuard([in] { ::close(in); });
    return copyOpenFile(in, source, found.value(), batch);
}

Status FolderBoundary::copyFile(const FolderBoundary &source, const QString &from, const QString &relative,
                                bool *sourceFailed, FileBatch *batch) const
{
    if (sourceFailed)
        *sourceFailed = false;
    Result<Place> found = placeToWrite(relative);
    if (!found)
        return found.error();
    struct stat st = {};
    const Result<int> opened = source.openFile(from, st);
    if (!opened) {
        // Out of descriptors, the copy itself can go no further: no failure of the file read.
        if (sourceFailed)
            *sourceFailed = !outOfDescriptors(opened.error());
        return opened.error();
    }
    const int in = opened.value();
    const auto closeIn = qScopeGuard([in] { ::close(in); });
    // A read in this very folder walked elsewhere since, and the folder found may be closed: found again.
    if (&source == this)
        found = placeToWrite(relative);
    if (!found)
        return found.error();
    return copyOpenFile(in, st, found.value(), batch);
}

Status FolderBoundary::replaceFile(const QString &relative, const QByteArray &bytes) const
{
    const auto written = qScopeGuard([this] { forgetNames(); });
    const Result<Place> found = placeToWrite(relative);
    if (!found)
        return found.error();
    const Place &at = found.value();
    FileReplacement out(at.folder, at.name, at.path);
    if (Status opened = out.open(); !opened)
        return opened;
    if (Status written = out.write(bytes.constData(), bytes.size()); !written)
        return written;
    return out.commit();
}

Status FolderBoundary::removeFile(const QString &relative) const
{
    const auto written = qScopeGuard([this] { forgetNames(); });
    const Result<Place> found = place(relative);
    if (!found)
        return found.error();
    const Place &at = found.value();
    const QByteArray native = QFile::encodeName(at.name);
    struct stat st = {};
    if (at.folder < 0 || ::fstatat(at.folder, native.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        S_ISDIR(st.st_mode))
        return errors::fileNotFound();
    // A link that leads out, to itself or nowhere is named as such and left where it is, as every other
    // use of the name refuses it.
    if (S_ISLNK(st.st_mode)) {
        if (const Result<Item> target = item(relative); !target)
            return target.error();
    }
    if (::unlinkat(at.folder, native.constData(), 0) != 0)
        return errors::pathFileAccess();
    return {};
}

int FolderBoundary::removeStaleTemporaries(const QString &relative) const
{
    const auto written = qScopeGuard([this] { forgetNames(); });
    const Result<Walk> way = walkTo(relative, false);
    if (!way || way.value().folder < 0)
        return 0;
    return FileReplacement::removeStaleTemporaries(way.value().folder);
}

Result<bool> FolderBoundary::liesWithin(const QString &relative, const Identity &folder) const
{
    Result<QStringList> names = split(relative);
    if (!names)
        return names.error();
    if (const Result<int> top = root(); !top)
        return top.error();
    for (;;) {
        const Result<Walk> way = walk(names.value(), false);
        if (!way)
            return way.error();
        if (way.value().folder >= 0)
            return folderLiesWithin(way.value().folder, folder);
        if (names.value().isEmpty())
            return false;
        names.value().removeLast();
    }
}

int FolderBoundary::removeStaleTemporariesEverywhere(const std::function<bool()> &stop) const
{
    const auto written = qScopeGuard([this] { forgetNames(); });
    const Result<int> top = root();
    if (!top)
        return 0;
    int folders = 0;
    return sweepBelow(top.value(), 0, folders, stop);
}

} // namespace plendra
