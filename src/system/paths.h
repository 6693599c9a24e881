// Paths as the program stores them (backslashes, relative to the project folder, any letter case):
// joined, split and turned between separators, and the names a page can keep; and a path the user
// picked found on disk. The project's own places are reached only through its FolderBoundary.
#pragma once

#include "system/result.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <optional>

namespace plendra {

// Joins a folder and a name with "/" (joinStoredPath: with "\"), never doubling the separator at
// the seam; either separator is taken at the seam. An empty side gives the other side.
QString joinPath(const QString &folder, const QString &name);
QString joinStoredPath(const QString &folder, const QString &name);

// Whether the disk path `path` is `folder` or lies below it (compared as text, on a separator boundary).
bool isWithinFolder(const QString &path, const QString &folder);

// "\" and "/" both separate; empty and "." components drop out.
QStringList splitStoredPath(const QString &path);

// The disk path of a path the user picked or typed: absolute paths are allowed, relative ones
// are taken from `baseFolder` (the current folder when empty); each existing component is matched
// without regard to case ("DATA" finds "Data"), and ".." is applied; "\" separates too, except in an absolute
// path that names something as it stands. Nothing for an empty path or a drive letter.
std::optional<QString> resolveChosenPath(const QString &path, const QString &baseFolder = {});

// The name a file copied into the project under its own name must take for a page to name it: a
// double quote becomes two apostrophes, as a page's text fields keep it. A name with a character the
// pages' code page (Windows-1252) lacks cannot be kept at all (a page would store "?" for it): error 52
// with a text that says so. So is a name holding a control character (U+0001 to U+001F) or one of
// : * ? < > |, which the player's system and the disc's file system allow in no file name, with a text
// naming it, and one holding "\", which a page reads as the step into a folder.
Result<QString> storableFileName(const QString &name);
// Whether a page names a file already in the project by its own stored path (`stored`, the names below
// the project folder, as FolderBoundary::storedPathOf gives them): not when storableFileName refuses one
// of them or changes it (a double quote would be kept as two apostrophes). The error says why.
Status storableAsItIs(const QString &stored);

// Separators turned into the stored "\" form or the disk "/" form.
QString toStoredSeparators(QString path);
QString toDiskSeparators(QString path);

} // namespace plendra
