// File operations with the program's semantics, for files the user names by path (text files, the
// user's settings, a new project's folder): every path goes through resolveChosenPath first, so names
// are matched without regard to letter case ("DATA/A.PIC" is "data/a.pic" when that exists), as on the
// program's home platform. A project's own files go through its FolderBoundary.
#pragma once

#include "system/result.h"

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace plendra {

// No file of a project is written through a link standing at the name written, wherever it leads (to
// itself, to nothing, inside the project or out): error 75, its reason naming the link.
Error linkAtName(const QString &path);

// The error of a failed system call: 61 for a full disk (or quota), 75 otherwise, the system's words
// as the reason.
Error errorFromSystem(int code);
// Whether `error` says the process, or the system, has no more files it may open: the failure of what
// opens them, never of the file it opens.
bool outOfDescriptors(const Error &error);

// Makes the last level of `path` only. Errors: 75 it exists already (as a folder or a file),
// 76 its parent folder is missing, 75 any other failure.
Status makeFolder(const QString &path);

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

// The most a read of a project's file takes unless told otherwise: far more than any file of a project.
inline constexpr qint64 kLargestReadFile = qint64(64) << 20;

// What a read of a file larger than `limit` bytes, the most it reads, fails with: 75, saying so.
Error tooLargeToRead(qint64 limit);

} // namespace plendra
