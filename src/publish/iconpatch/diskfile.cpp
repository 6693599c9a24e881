#include "publish/iconpatch/diskfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plendra {

DiskFile::DiskFile(const std::string &path, Mode mode)
{
    // Opened without waiting: a FIFO would wait for a writer that never comes, a terminal would become
    // the program's. Only a regular file is kept, and read and written as one that waits again.
    const int fd =
        ::open(path.c_str(), (mode == Mode::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info
    {
    };
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_size = info.st_size;
}

DiskFile::~DiskFile()
{
    close();
}

void DiskFile::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool DiskFile::readRaw(std::int64_t offset, void *buffer, std::int64_t count)
{
    auto *out = static_cast<char *>(buffer);
    while (count > 0) {
        const ssize_t got = ::pread(m_fd, out, static_cast<size_t>(count), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        out += got;
        offset += got;
        count -= got;
    }
    return true;
}

bool DiskFile::writeRaw(std::int64_t offset, const void *buffer, std::int64_t count)
{
    const auto *in = static_cast<const char *>(buffer);
    while (count > 0) {
        const ssize_t put = ::pwrite(m_fd, in, static_cast<size_t>(count), offset);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        in += put;
        offset += put;
        count -= put;
    }
    return true;
}

} // namespace plendra
