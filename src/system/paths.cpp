/*
 * Converts path text between its stored and disk forms, finds on disk the path a user gives, and
 * decides which file names a page can hold. Both joins share one helper and differ in the
 * separator they pass; splitting feeds both the walk down the disk and the name checks. A chosen
 * path is first made absolute as text, then split, then walked from the root, so each name matched
 * decides where the next is looked up. No state is kept between calls.
 */
#include "system/paths.h"

#include "system/codepage.h"
#include "system/foldernames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // walk relies on this: with no component taken yet, its root joined with an empty text must
    // give the root itself.
    if (name.isEmpty())
        return folder;
    // Whole runs of separators are cut on both sides: "/a//" and "/b" give "/a/b". The root "/" is
    // cut to nothing and gets its slash back from the separator, so "/" and "a" give "/a".
    qsizetype end = folder.size();
    while (end > 0 && isSeparator(folder[end - 1]))
        --end;
    qsizetype begin = 0;
    while (begin < name.size() && isSeparator(name[begin]))
        ++begin;
    return folder.left(end) + separator + name.mid(begin);
}

// Judged by the text alone: "C:" and "C:data" count as well as "C:/data".
bool hasDriveLetter(const QString &path)
{
    return path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].unicode() < 128 && path[0].isLetter();
}

} // namespace

namespace {

// Whether anything, a link leading nowhere included, stands at `path`.
bool entryAt(const QString &path)
{
    // lstat looks at the link itself, where stat would follow it and fail on a broken one.
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The entry of `folder` named `name` without regard to case (matchAnyCase).
std::optional<QString> matchEntry(const QString &folder, const QString &name)
{
    // The exact spelling wins before the folder is listed, so where "Data" and "DATA" both exist
    // each is still reached by its own name.
    if (entryAt(joinPath(folder, name)))
        return name;
    const std::optional<QStringList> names = folderNames(folder);
    return names ? matchAnyCase(*names, name) : std::nullopt;
}

// Walks `components` down from `root`, matching existing ones without regard to case. ".." climbs
// back; above the root it stays at the root.
QString walk(const QString &root, const QStringList &components)
{
    QStringList taken;
    int matched = 0; // how many of `taken` exist on disk; the rest are kept as given
    for (const QString &component : components) {
        if (component == QLatin1String("..")) {
            // The step back is made on the list of names: after a link to a folder it leads to the
            // folder holding the link, not to the parent of the link's target.
            if (!taken.isEmpty()) {
                taken.removeLast();
                // Climbing out of a missing name lets lookups resume. With "a" on disk and "x"
                // not, "a/x/../b" goes from two taken and one matched back to one and one, so "b"
                // is looked up in "a".
                matched = std::min<int>(matched, taken.size());
            }
            continue;
        }
        // Nothing can exist below a name that was not found, so the disk is asked only while all
        // names taken so far were matched.
        if (matched == taken.size()) {
            const QString folder = joinPath(root, taken.join(QLatin1Char('/')));
            if (const auto entry = matchEntry(folder, component)) {
                taken.append(*entry);
                ++matched;
                continue;
            }
        }
        taken.append(component);
    }
    return joinPath(root, taken.join(QLatin1Char('/')));
}

} // namespace

bool isWithinFolder(const QString &path, const QString &folder)
{
    if (path == folder)
        return true;
    // The added slash keeps "/a/bc" from passing as below "/a/b". Without the test for empty, an
    // empty folder would become "/" and hold every absolute path.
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
    // The step at path.size() acts as a closing separator, so the last name is added too.
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !isSeparator(path[i]))
            continue;
        const QStringView part = QStringView(path).sliced(begin, i - begin);
        // ".." is kept as a component; walk applies it.
        if (!part.isEmpty() && part != u".")
            components.append(part.toString());
        begin = i + 1;
    }
    return components;
}

std::optional<QString> resolveChosenPath(const QString &path, const QString &baseFolder)
{
    if (path.isEmpty() || hasDriveLetter(path))
        return std::nullopt;
    // A backslash in a path that names something as it stands is part of a name, not a separator.
    if (path.startsWith(QLatin1Char('/')) && path.contains(QLatin1Char('\\')) && QFileInfo::exists(path))
        return QDir::cleanPath(path);
    QString absolute = toDiskSeparators(path);
    if (!absolute.startsWith(QLatin1Char('/'))) {
        const QString base = baseFolder.isEmpty() ? QDir::currentPath() : toDiskSeparators(baseFolder);
        // Tested before absolutePath, which would take "C:/x" for a folder below the current one.
        if (hasDriveLetter(base))
            return std::nullopt;
        absolute = joinPath(QDir(base).absolutePath(), absolute);
    }
    // The base folder is walked along with the rest, so its names are matched too and ".." can
    // climb out of it.
    return walk(QStringLiteral("/"), splitStoredPath(absolute));
}

QString toStoredSeparators(QString path)
{
    return path.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

// Afterwards a backslash inside a name cannot be told from a separator, so resolveChosenPath looks
// for such a name first.
QString toDiskSeparators(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

Result<QString> storableFileName(const QString &name)
{
    for (qsizetype i = 0; i < name.size();) {
        // A high surrogate is taken with the unit after it, so the code page test and the message
        // get the whole character, not half.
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
    // Done after the checks, on a copy, as the messages show the name unchanged: a"b becomes a''b,
    // one character longer.
    return stored.replace(QLatin1Char('"'), QLatin1String("''"));
}

Status storableAsItIs(const QString &stored)
{
    // Only the names below the project folder are kept in a page; the folders above it are the user's.
    for (const QString &name : splitStoredPath(stored)) {
        const Result<QString> stored = storableFileName(name);
        if (!stored)
            return stored.error();
        // The double quote is all that storableFileName changes, so a difference can have no other
        // cause than the one the message gives.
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
