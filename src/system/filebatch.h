// Files written anew together, as a folder copy writes them: each through a temporary file of its own,
// all of them on the disk with one wait before any takes its name.
#pragma once

#include "system/disksync.h"
#include "system/filereplacement.h"
#include "system/result.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <sys/types.h>
#include <vector>

namespace plendra {

// A sync of each of many small files would wait for the disk once for every file: the batch waits once
// for each file system, then gives every file its name; each folder written in has its entries synced once,
// when the batch is finished. The wait for the files placed goes on beside the writing of the next ones (on a
// thread of its own, which does nothing but that wait): they take their names when the next are placed, or at
// the finish. Every wait for the disk, the folders' included, is on such a thread with descriptors of its
// own, and the pulse runs while the caller waits for it: a pulse that says stop leaves the wait to end by
// itself, and the files not named go. Until named, each file is only a temporary, locked and known to the
// stale sweep, so a program killed meanwhile leaves no cut file under a file's name.
class FileBatch
{
public:
    explicit FileBatch(const DiskSync &sync = DiskSync::system());
    ~FileBatch(); // files not placed are taken away, at once: a wait for the disk ends by itself
    FileBatch(const FileBatch &) = delete;
    FileBatch &operator=(const FileBatch &) = delete;

    // Run every few milliseconds while the batch waits for the disk (with nothing copied of a file: 0, 0),
    // and between the steps of each file's copy; false ends that copy, or that wait with the error
    // FileReplacement::canceled().
    void setPulse(FileReplacement::Pulse pulse) { m_pulse = std::move(pulse); }

    // A replacement of `name` in the folder open as `folder` (`path` naming it in messages) to be
    // written, then added; the batch lends it the folder.
    std::unique_ptr<FileReplacement> file(int folder, const QString &name, const QString &path);
    // Takes `file`, one of its own, written whole and not committed.
    void add(std::unique_ptr<FileReplacement> file);
    // Whether it holds as many files as it keeps open at once: time to place them.
    bool full() const;
    // The files placed before now named, once on the disk; then the wait for the bytes of every file
    // added begun. Errors: the first file that could not take its name, or a sync's (the files not named
    // are taken away); `failed` gets the path of the file that failed.
    Status place(QString *failed = nullptr);
    // Every file added on the disk and named, then the entries of every folder written in on the disk.
    // Errors as place.
    Status finish(QString *failed = nullptr);

private:
    struct Folder
    {
        dev_t device;
        ino_t inode;
        int fd;
    };
    struct Wait;
    Status syncFolders();
    // `work` run on a thread of its own, which closes `fds` once it has ended.
    static std::shared_ptr<Wait> startWaiting(std::function<int(const std::vector<int> &)> work,
                                              std::vector<int> fds);
    // The result of `wait`, the pulse run until it is there; ECANCELED once the pulse says stop.
    int waitFor(const std::shared_ptr<Wait> &wait) const;
    // The wait for the files of m_files begun, and they kept as waiting.
    void startWait();
    // The files waiting named once their wait has ended.
    Status nameWaiting(QString *failed);

    // One descriptor for each folder written in, lent to its files: the first made, the last closed.
    std::vector<Folder> m_folders;
    std::vector<std::unique_ptr<FileReplacement>> m_files;
    // The files whose wait for the disk goes on, and that wait: 0 or the first sync's error number.
    std::vector<std::unique_ptr<FileReplacement>> m_waiting;
    std::shared_ptr<Wait> m_wait;
    FileReplacement::Pulse m_pulse;
    std::size_t m_mostFiles;
    std::size_t m_mostFolders;
    const DiskSync &m_sync;
};

} // namespace plendra
