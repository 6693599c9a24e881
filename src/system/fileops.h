// File operations with the program's semantics. Every path goes through resolveChosenPath first,
// so names are matched without regard to letter case ("DATA/A.PIC" is "data/a.pic" when that
// exists), as on the program's home platform.
#pragma once

#include "system/result.h"

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace plendra {

// True when both paths name one existing file or folder (also through different spelling, case,
// links).
bool isSameFile(const QString &a, const QString &b);

// Copies a file over `target`, replacing it. An existing target gets the new content through a
// temporary file renamed over it, so a failed copy leaves the old target as it was; a new target is
// written in place and removed again when the copy fails. Copying a file onto itself succeeds and
// leaves it untouched. Errors: 53 no such source file (or it is a folder), 76 the target's folder is
// missing, 61 the disk is full, 75 any other failure (the target is a folder or a link, no access).
Status copyFile(const QString &source, const QString &target);

// The bytes and permissions of the file at `from` copied to `to`, as copyFile does, without its checks
// of the paths. The source is opened as openUserFile opens it: only a regular file is read (errors as
// openUserFile); a failure to write has the system's own words as its reason. A link at `to` is left
// as it is (linkAtName).
Status copyUserFile(const QString &from, const QString &to);

// No file of a project is written through a link standing at the name written, wherever it leads (to
// itself, to nothing, inside the project or out): error 75, its reason naming the link.
Error linkAtName(const QString &path);
// That error when a link stands at `path` itself; the folders on the way are not looked at.
Status noLinkAt(const QString &path);

// The error of a failed system call: 61 for a full disk (or quota), 75 otherwise, the system's words
// as the reason.
Error errorFromSystem(int code);

// Makes the last level of `path` only. Errors: 75 it exists already (as a folder or a file),
// 76 its parent folder is missing, 75 any other failure.
Status makeFolder(const QString &path);

// Deletes one file. Errors: 53 no such file (or it is a folder), 75 it cannot be deleted.
Status removeFile(const QString &path);

// Replaces a file's whole content through a temporary file renamed over it (FileReplacement), so a
// crash or a full disk never leaves it half written. Errors: 76 the folder is missing, 61 the disk is
// full, 75 any other failure (the path is a folder or a link, no access).
Status replaceFileContent(const QString &path, const QByteArray &bytes);

// Ends a replacement written into an open QSaveFile (the user's own settings and data, not a
// project's files, which go through FileReplacement): its bytes are written out and on the disk before the
// rename, so a file system that fills up leaves the old file whole and the call fails. On failure the
// temporary file is taken away. Errors: 61 the disk is full, 75 any other failure, with the system's
// words as the reason.
Status commitReplacement(QSaveFile &file);

// The most readFileContent reads unless told otherwise: far more than any file of a project.
inline constexpr qint64 kLargestReadFile = qint64(64) << 20;

// What a read of a file larger than `limit` bytes, the most it reads, fails with: 75, saying so.
Error tooLargeToRead(qint64 limit);

// A file's whole content. Only a regular file (after links) is read, as with readUserFile.
// Errors: 53 no such file (or it is a folder), 75 it is no regular file (a FIFO, a device), it
// cannot be read, or it is larger than `limit` bytes (the reason says so).
Result<QByteArray> readFileContent(const QString &path, qint64 limit = kLargestReadFile);

} // namespace plendra
