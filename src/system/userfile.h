// Reading a file that a user or a project names. Such a name may lead anywhere: to a FIFO that
// blocks the open until someone writes, to a device that never ends, to a folder. Only regular
// files (after following links) are read, and never more than the caller's limit.
#pragma once

#include "system/result.h"

#include <QByteArray>
#include <QString>

class QFile;
struct stat;

namespace plendra {

// Opens `path` into `file` for reading when it is a regular file once links are followed; the check
// is made on the open file itself, so a file swapped for something else meanwhile is refused too.
// Errors: 53 nothing there (or a dangling link), 75 a folder, a FIFO, a device, a socket, or no
// access.
Status openUserFile(QFile &file, const QString &path);

// The same open as a bare descriptor, which the caller closes; `st` gets what the open file is.
Result<int> openUserDescriptor(const QString &path, struct stat &st);

// The one way a file is opened for reading, by path or below a folder held open: the file `place`
// stands for (opened with O_PATH, which does nothing to what it opens: a FIFO, a device) opened for
// reading once fstat says it is a regular file, through the place itself, so no name is looked up
// again. `place` stays open; the caller closes what is returned. `st` gets what was opened. Errors: 53
// with the reason "it is a folder" for a folder, 75 "it is no regular file" for anything else, 75 with
// the system's reason when it cannot be opened.
Result<int> openRegularFile(int place, struct stat &st);

// The first `limit` + 1 bytes at most of the file at `path`, opened as openUserFile does: a result
// longer than `limit` tells the caller the file is too large without reading it all. Errors as
// openUserFile, and 75 when reading fails.
Result<QByteArray> readUserFile(const QString &path, qint64 limit);
// The same from the regular file open as `fd`, of `size` bytes when it was opened (only a hint: the
// limit is what bounds the read). The file stays open.
Result<QByteArray> readOpenFile(int fd, qint64 size, qint64 limit);

} // namespace plendra
