// Files written anew together, as a folder copy writes them: each through a temporary file of its own,
// all of them on the disk with one wait before any takes its name.
#pragma once

#include "system/disksync.h"
#include "system/filereplacement.h"
#include "system/result.h"

#include <memory>
#include <sys/types.h>
#include <vector>

namespace plendra {

// A sync of each of many small files would wait for the disk once for every file: the batch sets each
// file's bytes on their way to the disk as it comes, waits once for each file system when it is placed,
// then gives every file its name; each folder written in has its entries synced once, when the batch
// is finished. Until placed, each file is only a temporary, locked and known to the stale sweep, so a
// program killed meanwhile leaves no cut file under a file's name.
class FileBatch
{
public:
    explicit FileBatch(const DiskSync &sync = DiskSync::system());
    ~FileBatch(); // files not placed are taken away
    FileBatch(const FileBatch &) = delete;
    FileBatch &operator=(const FileBatch &) = delete;

    // A replacement of `name` in the folder open as `folder` (`path` naming it in messages) to be
    // written, then added; the batch lends it the folder.
    std::unique_ptr<FileReplacement> file(int folder, const QString &name, const QString &path);
    // Takes `file`, one of its own, written whole and not committed.
    void add(std::unique_ptr<FileReplacement> file);
    // Whether it holds as many files as it keeps open at once: time to place them.
    bool full() const;
    // The bytes of every file added on the disk, then their names. Errors: the first file that could
    // not take its name, or a sync's (the files not placed are taken away); `failed` gets the path of
    // the file that failed.
    Status place(QString *failed = nullptr);
    // What is added placed, then the entries of every folder written in on the disk. Errors as place.
    Status finish(QString *failed = nullptr);

private:
    struct Folder
    {
        dev_t device;
        ino_t inode;
        int fd;
    };
    Status syncFolders();

    // One descriptor for each folder written in, lent to its files: the first made, the last closed.
    std::vector<Folder> m_folders;
    std::vector<std::unique_ptr<FileReplacement>> m_files;
    const DiskSync &m_sync;
};

} // namespace plendra
