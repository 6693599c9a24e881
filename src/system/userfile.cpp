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

Result<int> openRegularFile(int place, struct stat &st)
{
    if (::fstat(place, &st) != 0)
        return openError(errno);
    if (S_ISDIR(st.st_mode)) {
        Error folder = errors::fileNotFound();
        folder.reason = QStringLiteral("it is a folder");
        return folder;
    }
    if (!S_ISREG(st.st_mode))
        return noRegularFile();
    // The very file checked: the place holds it, whatever now stands at its name.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(place);
    const int fd = ::open(self.constData(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return openError(errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return noRegularFile();
    }
    return fd;
}

Result<int> openUserDescriptor(const QString &path, struct stat &st)
{
    if (path.isEmpty())
        return errors::fileNotFound();
    // Opened as a place first, links followed: nothing is done to a FIFO or a device by that.
    const int place = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (place < 0)
        return openError(errno);
    Result<int> fd = openRegularFile(place, st);
    ::close(place);
    // A folder the user names is no file to read.
    if (!fd && S_ISDIR(st.st_mode))
        return noRegularFile();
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
