#include "system/paths.h"

#include "system/codepage.h"
#include "system/foldernames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <sys/stat.h>

namespace plendra {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

QString joinWith(const QString &folder, const QString &name, QChar separator)
{
    if (folder.isEmpty())
        return name;
    if (name.isEmpty())
        return folder;
    qsizetype end = folder.size();
    while (end > 0 && isSeparator(folder[end - 1]))
        --end;
    qsizetype begin = 0;
    while (begin < name.size() && isSeparator(name[begin]))
        ++begin;
    return folder.left(end) + separator + name.mid(begin);
}

bool hasDriveLetter(const QString &path)
{
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].unicode() < 128 && path[0].isLetter();
}

} // namespace

// The files a file list shows by folder, the names of each folder to match in, and the real paths of
// the paths asked about.
struct FolderIndex::Kept
{
    QHash<QString, QStringList> listings;
    QHash<QString, CaseMatch> names;
    QHash<QString, std::optional<QString>> realPaths;
};

namespace {

using Kept = FolderIndex::Kept;

// Whether anything, a link leading nowhere included, stands at `path`.
bool entryAt(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The names in `folder`, read once into `kept`.
const CaseMatch &namesIn(Kept &kept, const QString &folder)
{
    auto names = kept.names.constFind(folder);
    if (names == kept.names.constEnd())
        names = kept.names.insert(folder, CaseMatch(folderNames(folder).value_or(QStringList())));
    return *names;
}

// The entry of `folder` named `name` without regard to case (matchAnyCase).
std::optional<QString> matchEntry(Kept *kept, const QString &folder, const QString &name)
{
    if (kept)
        return namesIn(*kept, folder).find(name);
    if (entryAt(joinPath(folder, name)))
        return name;
    const std::optional<QStringList> names = folderNames(folder);
    return names ? matchAnyCase(*names, name) : std::nullopt;
}

// Walks `components` down from `root`, matching existing ones without regard to case. ".." climbs
// back; climbing above the root gives nothing unless `stayAtRoot` (then it stays at the root).
std::optional<QString> walk(Kept *kept, const QString &root, const QStringList &components, bool stayAtRoot)
{
    QStringList taken;
    int matched = 0; // how many of `taken` exist on disk; the rest are kept as given
    for (const QString &component : components) {
        if (component == QLatin1String("..")) {
            if (taken.isEmpty()) {
                if (stayAtRoot)
                    continue;
                return std::nullopt;
            }
            taken.removeLast();
            matched = std::min<int>(matched, taken.size());
            continue;
        }
        if (matched == taken.size()) {
            const QString folder = joinPath(root, taken.join(QLatin1Char('/')));
            if (const auto entry = matchEntry(kept, folder, component)) {
                taken.append(*entry);
                ++matched;
                continue;
            }
        }
        taken.append(component);
    }
    return joinPath(root, taken.join(QLatin1Char('/')));
}

std::optional<QString> knownRealPath(Kept *kept, const QString &path)
{
    if (!kept)
        return realPathOf(path);
    const auto known = kept->realPaths.constFind(path);
    if (known != kept->realPaths.constEnd())
        return *known;
    std::optional<QString> real;
    // A name its folder does not hold is neither an entry nor a link: its real path is its folder's
    // with the name appended, and the folder's is found once for all the names asked about in it.
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(cut + 1);
    if (cut > 0 && !name.isEmpty() && !namesIn(*kept, path.left(cut)).contains(name)) {
        const std::optional<QString> folder = knownRealPath(kept, path.left(cut));
        if (folder)
            real = joinPath(*folder, name);
    } else {
        real = realPathOf(path);
    }
    kept->realPaths.insert(path, real);
    return real;
}

} // namespace

bool isWithinFolder(const QString &path, const QString &folder)
{
    if (path == folder)
        return true;
    return !folder.isEmpty() &&
           path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

QString joinPath(const QString &folder, const QString &name)
{
    return joinWith(folder, name, QLatin1Char('/'));
}

QString joinStoredPath(const QString &folder, const QString &name)
{
    return joinWith(folder, name, QLatin1Char('\\'));
}

QStringList splitStoredPath(const QString &path)
{
    QStringList components;
    qsizetype begin = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !isSeparator(path[i]))
            continue;
        const QStringView part = QStringView(path).sliced(begin, i - begin);
        if (!part.isEmpty() && part != u".")
            components.append(part.toString());
        begin = i + 1;
    }
    return components;
}

std::optional<QString> resolveStoredPath(const QString &projectFolder, const QString &stored,
                                         FolderIndex *index)
{
    Kept *kept = index ? &index->kept() : nullptr;
    if (projectFolder.isEmpty() || hasDriveLetter(stored) || (!stored.isEmpty() && isSeparator(stored[0])))
        return std::nullopt;
    const QString root = QDir::cleanPath(projectFolder);
    const std::optional<QString> path = walk(kept, root, splitStoredPath(stored), false);
    if (!path)
        return std::nullopt;
    // The text stays inside, but a link on the way may lead out: a project folder from someone else
    // must not make the program read or write elsewhere. The folder itself may be a link.
    const std::optional<QString> realRoot = knownRealPath(kept, QDir::cleanPath(QDir(root).absolutePath()));
    const std::optional<QString> realPath = knownRealPath(kept, QDir::cleanPath(QDir(*path).absolutePath()));
    if (!realRoot || !realPath || !isWithinFolder(*realPath, *realRoot))
        return std::nullopt;
    return path;
}

FolderIndex::FolderIndex() : m_kept(std::make_unique<Kept>()) {}

FolderIndex::~FolderIndex() = default;

QStringList listFiles(const QString &folder, FolderIndex *index)
{
    if (!index)
        return folderFiles(folder);
    Kept &kept = index->kept();
    const auto known = kept.listings.constFind(folder);
    if (known != kept.listings.constEnd())
        return *known;
    return *kept.listings.insert(folder, folderFiles(folder));
}

std::optional<QString> resolveChosenPath(const QString &path, const QString &baseFolder, FolderIndex *index)
{
    if (path.isEmpty() || hasDriveLetter(path))
        return std::nullopt;
    // A backslash in a path that names something as it stands is part of a name, not a separator.
    if (path.startsWith(QLatin1Char('/')) && path.contains(QLatin1Char('\\')) && QFileInfo::exists(path))
        return QDir::cleanPath(path);
    QString absolute = toDiskSeparators(path);
    if (!absolute.startsWith(QLatin1Char('/'))) {
        const QString base = baseFolder.isEmpty() ? QDir::currentPath() : toDiskSeparators(baseFolder);
        if (hasDriveLetter(base))
            return std::nullopt;
        absolute = joinPath(QDir(base).absolutePath(), absolute);
    }
    return walk(index ? &index->kept() : nullptr, QStringLiteral("/"), splitStoredPath(absolute), true);
}

QString shownStoredPath(const QString &projectFolder, const QString &stored)
{
    const QString root = QDir::cleanPath(projectFolder);
    return walk(nullptr, root, splitStoredPath(stored), true).value_or(root);
}

std::optional<QString> relativeToProject(const QString &projectFolder, const QString &path)
{
    if (projectFolder.isEmpty() || path.isEmpty())
        return std::nullopt;
    const QString folder = QDir::cleanPath(projectFolder);
    const QString full = QDir::cleanPath(path);
    if (!full.startsWith(folder, Qt::CaseInsensitive))
        return std::nullopt;
    if (full.size() == folder.size())
        return QString();
    if (folder.endsWith(QLatin1Char('/')))
        return toStoredSeparators(full.mid(folder.size()));
    if (full[folder.size()] != QLatin1Char('/'))
        return std::nullopt;
    return toStoredSeparators(full.mid(folder.size() + 1));
}

QString toStoredSeparators(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

QString toDiskSeparators(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

Result<QString> storableFileName(const QString &name)
{
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype length = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString character = name.mid(i, length);
        const char16_t code = character.at(0).unicode();
        // The code page has these characters, but the player's system allows none of them in a name.
        if (code >= 0x01 && code <= 0x1F) {
            return Error{errors::badFileName().number,
                         QStringLiteral("The file name cannot be used: it holds a control character (U+%1), "
                                        "which the menu's machine does not allow in a file name. Rename the "
                                        "file and choose it again.")
                             .arg(QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'))),
                         {}};
        }
        // A page reads it as the step into a folder: the name would lead to another file.
        if (code == u'\\') {
            return Error{
                errors::badFileName().number,
                QStringLiteral("The file name \"%1\" cannot be used: a page keeps \"\\\" between the "
                               "names of folders, so it would name another file. Rename the file and "
                               "choose it again.")
                    .arg(name),
                {}};
        }
        if (QStringView(u":*?<>|").contains(QChar(code))) {
            return Error{
                errors::badFileName().number,
                QStringLiteral("The file name \"%1\" cannot be used: it holds \"%2\", which the menu's "
                               "machine and the disc's file system do not allow in a file name. Rename "
                               "the file and choose it again.")
                    .arg(name, character),
                {}};
        }
        if (!fitsCp1252(character)) {
            return Error{errors::badFileName().number,
                         QStringLiteral("The file name \"%1\" cannot be used: a page keeps file names in the "
                                        "Windows-1252 code page, which has no \"%2\". Rename the file and "
                                        "choose it again.")
                             .arg(name, character),
                         {}};
        }
        i += length;
    }
    QString stored = name;
    return stored.replace(QLatin1Char('"'), QLatin1String("''"));
}

Status storableAsItIs(const QString &projectFolder, const QString &path)
{
    // Only the names below the project folder are kept in a page; the folders above it are the user's.
    const qsizetype above = QDir::cleanPath(projectFolder).split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
    const QStringList names = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts).mid(above);
    for (const QString &name : names) {
        const Result<QString> stored = storableFileName(name);
        if (!stored)
            return stored.error();
        if (stored.value() != name) {
            return Error{
                errors::badFileName().number,
                QStringLiteral("The file name \"%1\" cannot be used where it is: a page keeps a double quote "
                               "as two apostrophes, so it would name another file. Rename the file and "
                               "choose it again.")
                    .arg(name),
                {}};
        }
    }
    return {};
}

} // namespace plendra
