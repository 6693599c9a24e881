#include "system/userfile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plendra {

namespace {

Error openError(int error)
{
    if (error == ENOENT || error == ENOTDIR || error == ELOOP)
        return errors::fileNotFound();
    Error refused = errors::pathFileAccess();
    refused.reason = QString::fromLocal8Bit(std::strerror(error));
    return refused;
}

Error noRegularFile()
{
    Error refused = errors::pathFileAccess();
    refused.reason = QStringLiteral("it is no regular file");
    return refused;
}

} // namespace

Result<int> openUserDescriptor(const QString &path, struct stat &st)
{
    if (path.isEmpty())
        return errors::fileNotFound();
    const QByteArray native = QFile::encodeName(path);
    // Checked before opening as well: opening some devices has effects of its own.
    if (::stat(native.constData(), &st) != 0)
        return openError(errno);
    if (!S_ISREG(st.st_mode))
        return noRegularFile();
    // Non-blocking, so that a FIFO put there since the check cannot hold the open.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return openError(errno);
    // Clearing the status flags leaves only the access mode: reads block again as usual.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        return noRegularFile();
    }
    return fd;
}

Status openUserFile(QFile &file, const QString &path)
{
    struct stat st = {};
    const Result<int> fd = openUserDescriptor(path, st);
    if (!fd)
        return fd.error();
    if (!file.open(fd.value(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd.value());
        return errors::pathFileAccess();
    }
    return {};
}

Result<QByteArray> readUserFile(const QString &path, qint64 limit)
{
    struct stat st = {};
    const Result<int> fd = openUserDescriptor(path, st);
    if (!fd)
        return fd.error();
    Result<QByteArray> bytes = readOpenFile(fd.value(), qint64(st.st_size), limit);
    ::close(fd.value());
    return bytes;
}

Result<QByteArray> readOpenFile(int fd, qint64 size, qint64 limit)
{
    const qint64 wanted = std::max<qint64>(limit, 0) + 1;
    QByteArray bytes;
    // The size is only a hint (the file may grow while it is read); the limit is what bounds it.
    bytes.reserve(qsizetype(std::min(wanted, std::max<qint64>(size, 0))));
    char buffer[64 * 1024];
    while (bytes.size() < wanted) {
        const ssize_t n =
            ::read(fd, buffer, size_t(std::min<qint64>(qint64(sizeof buffer), wanted - bytes.size())));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errors::pathFileAccess();
        }
        if (n == 0)
            break;
        bytes.append(buffer, qsizetype(n));
    }
    return bytes;
}

} // namespace plendra
