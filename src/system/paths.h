// Paths as the program stores them (backslashes, relative to the project folder, any letter case)
// turned into real paths on disk, and back.
#pragma once

#include "system/result.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace plendra {

class FolderIndex;

// Joins a folder and a name with "/" (joinStoredPath: with "\"), never doubling the separator at
// the seam; either separator is taken at the seam. An empty side gives the other side.
QString joinPath(const QString &folder, const QString &name);
QString joinStoredPath(const QString &folder, const QString &name);

// Whether the disk path `path` is `folder` or lies below it (compared as text, on a separator boundary).
bool isWithinFolder(const QString &path, const QString &folder);

// "\" and "/" both separate; empty and "." components drop out.
QStringList splitStoredPath(const QString &path);

// The disk path of a path stored in a page or action (relative to the project folder, separators
// "\" or "/"), each existing component matched without regard to case ("DATA\SYS1 .ESR" finds
// "Data/sys1 .esr"). From the first component that does not exist on, the rest is kept as given,
// so the result also serves for a file about to be written. Nothing for a path that leaves the
// project folder: an absolute path, a drive letter ("C:\x", "C:x"), ".." climbing above it, or a
// link on the way whose target lies outside the project folder's real path (or leads nowhere);
// links staying inside are followed. An empty stored path is the project folder itself.
// With `index`, what it has found is used and kept.
std::optional<QString> resolveStoredPath(const QString &projectFolder, const QString &stored,
                                         FolderIndex *index = nullptr);

// The folders read during one span in which the program itself writes no file (a page load): each
// folder is listed once for each filter and order, a name is matched once in its folder, and the check
// that a path stays inside the project finds each real path once, since a page load lists the same
// folders and checks the same paths for thousands of objects. Only the lookups given the index use it;
// every other lookup meanwhile (a save while the load's message is up) reads the disk as always.
class FolderIndex
{
public:
    FolderIndex();
    ~FolderIndex();
    FolderIndex(const FolderIndex &) = delete;
    FolderIndex &operator=(const FolderIndex &) = delete;

    // What it holds, known only where paths are resolved.
    struct Kept;
    Kept &kept() { return *m_kept; }

private:
    std::unique_ptr<Kept> m_kept;
};

// folderFiles(folder): the files a file list shows, in no order; read once in `index` when one is given.
QStringList listFiles(const QString &folder, FolderIndex *index = nullptr);

// The disk path of a path the user picked or typed: absolute paths are allowed, relative ones
// are taken from `baseFolder` (the current folder when empty); components are matched without
// regard to case as above, and ".." is applied; "\" separates too, except in an absolute path that
// names something as it stands. Nothing for an empty path or a drive letter. With
// `index`, as resolveStoredPath.
std::optional<QString> resolveChosenPath(const QString &path, const QString &baseFolder = {},
                                         FolderIndex *index = nullptr);

// The disk path a path stored relative to the project folder names, for telling the user which file is
// meant: each existing component matched as resolveStoredPath matches it ("data\Menu.mnu" names
// "Data/Menu.mnu"), given also where a link on the way leads out of the project. Never read or write
// through it.
QString shownStoredPath(const QString &projectFolder, const QString &stored);

// The stored form (with "\") of a disk path inside the project folder: "Data/x.pic" under the
// project gives "Data\x.pic". The folder is a prefix only on a separator boundary and is compared
// without regard to case; the folder itself gives "". Nothing for a path outside it.
std::optional<QString> relativeToProject(const QString &projectFolder, const QString &path);

// The name a file copied into the project under its own name must take for a page to name it: a
// double quote becomes two apostrophes, as a page's text fields keep it. A name with a character the
// pages' code page (Windows-1252) lacks cannot be kept at all (a page would store "?" for it): error 52
// with a text that says so. So is a name holding a control character (U+0001 to U+001F) or one of
// : * ? < > |, which the player's system and the disc's file system allow in no file name, with a text
// naming it, and one holding "\", which a page reads as the step into a folder.
Result<QString> storableFileName(const QString &name);
// Whether a page names a file already in the project (`path`, on disk, below `projectFolder`) by its own
// path: not when storableFileName refuses one of the names below the project folder or changes it (a
// double quote would be kept as two apostrophes). The error says why.
Status storableAsItIs(const QString &projectFolder, const QString &path);

// Separators turned into the stored "\" form or the disk "/" form.
QString toStoredSeparators(QString path);
QString toDiskSeparators(QString path);

} // namespace plendra
