// Getting written bytes, and a folder's names, onto the disk before the program says a file is saved. The
// seam through which a test sees what is synced.
#pragma once

namespace plendra {

class DiskSync
{
public:
    virtual ~DiskSync() = default;

    // The file's bytes on the disk; 0 or the system's error number (EINVAL: the file system keeps no
    // such promise, as on some special file systems, and nothing more can be done).
    virtual int syncData(int fd) const;
    // The folder's entries on the disk, so a rename in it survives a power cut; 0 or the error number.
    virtual int syncFolder(int fd) const;
    // Everything written to the file system that holds `fd` on the disk: one wait for many files, where
    // a sync of each would wait once for every file. 0 or the error number.
    virtual int syncFileSystem(int fd) const;

    // The system's own.
    static const DiskSync &system();
};

} // namespace plendra
