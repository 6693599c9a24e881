#include "system/disksync.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace plendra {

int DiskSync::syncData(int fd) const
{
    return ::fdatasync(fd) == 0 ? 0 : errno;
}

int DiskSync::syncFolder(int fd) const
{
    return ::fsync(fd) == 0 ? 0 : errno;
}

void DiskSync::startData(int fd) const
{
    // Only a head start: where the file system cannot, the later sync writes it all.
    (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

int DiskSync::syncFileSystem(int fd) const
{
    return ::syncfs(fd) == 0 ? 0 : errno;
}

const DiskSync &DiskSync::system()
{
    static const DiskSync real;
    return real;
}

} // namespace plendra
