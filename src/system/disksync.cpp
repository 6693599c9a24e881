/*
 * Each sync is one system call whose errno is read straight after a failure; system() hands out
 * one shared instance without state.
 */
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
