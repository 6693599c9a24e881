/*
 * Writes many files as one batch: temporaries are collected, a thread syncs the file systems they
 * lie on, and only then do they take their names. A file comes from file() on a folder descriptor
 * the batch lends, is written by the caller and goes back through add(). place() names the
 * previous lot and starts the wait for the new one, so two lots can be open at once; finish() ends
 * both and syncs the folders. Lent descriptors must stay open until the files using them are named
 * or dropped.
 */
#include "system/filebatch.h"

#include "system/fileops.h"

#include <QSet>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace plendra {

namespace {

// One descriptor for each file of two batches (one waiting for the disk, one being written) and for each
// folder, well inside the process's limit on open files, with room left for what else the program holds.
struct Bounds
{
    std::size_t files;
    std::size_t folders;
};

Bounds bounds()
{
    constexpr std::size_t kMostFiles = 256;
    constexpr std::size_t kMostFolders = 64;
    constexpr rlim_t kKept = 128;
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return {kMostFiles, kMostFolders};
    // rlim_t is unsigned, so a limit below kKept would wrap if subtracted; such a limit gets a
    // room of 32, which gives 10 files and 2 folders. A limit of 256 leaves 128: 42 files and 10
    // folders. A limit of 1024 leaves 896, and both results are cut to the most allowed, 256 and
    // 64.
    const rlim_t room = limit.rlim_cur > kKept + 32 ? limit.rlim_cur - kKept : 32;
    return {std::clamp<std::size_t>(std::size_t(room / 3), 8, kMostFiles),
            std::clamp<std::size_t>(std::size_t(room / 12), 2, kMostFolders)};
}

} // namespace

FileBatch::FileBatch(const DiskSync &sync) : m_sync(sync)
{
    const Bounds most = bounds();
    m_mostFiles = most.files;
    m_mostFolders = most.folders;
}

// The end of a wait for the disk, shared by the thread that waits and the batch, which may have gone.
struct FileBatch::Wait
{
    // Guards `done` and `code`, which the waiting thread sets together; `code` means nothing
    // before `done` is true.
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    int code = 0;
};

FileBatch::~FileBatch()
{
    // The files go before the descriptors are closed: dropping one unlinks its temporary through
    // the folder lent to it.
    m_waiting.clear();
    m_files.clear();
    for (const Folder &folder : m_folders)
        ::close(folder.fd);
}

std::unique_ptr<FileReplacement> FileBatch::file(int folder, const QString &name, const QString &path)
{
    struct stat st = {};
    // The fallback when the batch cannot hold the folder: the file keeps a descriptor of its own,
    // and nameWaiting() commits it with its own syncs.
    const auto alone = [&] {
        auto file = std::make_unique<FileReplacement>(folder, name, path, m_sync);
        file->setPulse(m_pulse);
        return file;
    };
    if (::fstat(folder, &st) != 0)
        return alone();
    // Folders are told apart by device and inode, so two paths to one folder share a descriptor
    // and a sync.
    const auto same = [&](const Folder &f) { return f.device == st.st_dev && f.inode == st.st_ino; };
    auto known = std::find_if(m_folders.begin(), m_folders.end(), same);
    if (known == m_folders.end()) {
        const int held = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
        if (held < 0)
            return alone();
        m_folders.push_back({st.st_dev, st.st_ino, held});
        // push_back may have moved the vector's storage, so the iterator is taken again.
        known = std::prev(m_folders.end());
    }
    std::unique_ptr<FileReplacement> lent(new FileReplacement(m_sync));
    lent->m_path = path;
    lent->m_name = name;
    // Only the number is lent. A file must be added or dropped before a place() or finish() that
    // may close the folders.
    lent->m_folder = known->fd;
    lent->m_ownsFolder = false;
    lent->setPulse(m_pulse);
    return lent;
}

void FileBatch::add(std::unique_ptr<FileReplacement> file)
{
    m_files.push_back(std::move(file));
}

bool FileBatch::full() const
{
    // Folders count too, as each stays open until syncFolders() lets it go, however few files it
    // has.
    return m_files.size() >= m_mostFiles || m_folders.size() >= m_mostFolders;
}

void FileBatch::startWait()
{
    // The previous lot must have been through nameWaiting() by now, since its files and its wait
    // are overwritten here.
    m_waiting = std::exchange(m_files, {});
    // Each file system once (a folder copied into may hold another's mount), through a descriptor of the
    // wait's own.
    std::vector<int> systems;
    QSet<dev_t> seen;
    for (const std::unique_ptr<FileReplacement> &file : m_waiting) {
        // Such a file syncs its own data in commit().
        if (file->m_ownsFolder)
            continue;
        const auto folder = std::find_if(m_folders.cbegin(), m_folders.cend(),
                                         [&](const Folder &f) { return f.fd == file->m_folder; });
        if (folder == m_folders.cend() || seen.contains(folder->device))
            continue;
        if (const int held = ::fcntl(folder->fd, F_DUPFD_CLOEXEC, 0); held >= 0) {
            seen.insert(folder->device);
            systems.push_back(held);
        }
    }
    // The reference is to the DiskSync itself, not to the batch, so the thread may outlive the
    // batch but not the DiskSync.
    m_wait = startWaiting(
        [&sync = m_sync](const std::vector<int> &fds) {
            for (const int fd : fds) {
                // EINVAL means the file system offers no such sync, and counts as done.
                if (const int code = sync.syncFileSystem(fd); code != 0 && code != EINVAL)
                    return code;
            }
            return 0;
        },
        std::move(systems));
}

Status FileBatch::nameWaiting(QString *failed)
{
    if (!m_wait)
        return {};
    // Wait and files are moved out first, so that on a failed return the files not yet named are
    // destroyed with the local list and their temporaries removed. Those already named keep their
    // names.
    const int code = waitFor(std::exchange(m_wait, {}));
    std::vector<std::unique_ptr<FileReplacement>> files = std::exchange(m_waiting, {});
    const auto fail = [&](const std::unique_ptr<FileReplacement> &file, const Error &error) {
        if (failed)
            *failed = file->m_path;
        return Status(error);
    };
    // A sync fails for a whole file system, not for one file, so the first file stands for the
    // lot.
    if (code != 0 && !files.empty())
        return fail(files.front(), code == ECANCELED ? FileReplacement::canceled() : errorFromSystem(code));
    for (const std::unique_ptr<FileReplacement> &file : files) {
        // One that could not be lent its folder is committed as it would be alone.
        if (Status named = file->m_ownsFolder ? file->commit() : file->takeName(); !named)
            return fail(file, named.error());
    }
    return {};
}

Status FileBatch::place(QString *failed)
{
    if (Status named = nameWaiting(failed); !named)
        return named;
    if (m_files.empty())
        return {};
    startWait();
    // Below the bound the wait goes on while the caller writes the next files.
    if (m_folders.size() < m_mostFolders)
        return {};
    // Many folders held open are let go: their files named and their entries on the disk first.
    if (Status named = nameWaiting(failed); !named)
        return named;
    return syncFolders();
}

Status FileBatch::finish(QString *failed)
{
    if (Status placed = place(failed); !placed)
        return placed;
    // Does nothing when place() has already named its files because of the folder bound.
    if (Status named = nameWaiting(failed); !named)
        return named;
    return syncFolders();
}

Status FileBatch::syncFolders()
{
    // Called only once the waiting files are named: a rename still to come would need these
    // descriptors, and its entry would miss the sync.
    const std::vector<Folder> folders = std::exchange(m_folders, {});
    if (folders.empty())
        return {};
    // The wait syncs descriptors of its own, so the folders go now whatever it takes.
    std::vector<int> fds;
    for (const Folder &folder : folders) {
        if (const int held = ::fcntl(folder.fd, F_DUPFD_CLOEXEC, 0); held >= 0)
            fds.push_back(held);
        ::close(folder.fd);
    }
    const int code = waitFor(startWaiting(
        [&sync = m_sync](const std::vector<int> &held) {
            int first = 0;
            for (const int fd : held) {
                // One folder's failure does not keep the others from being synced; the first error
                // is the one reported.
                if (const int code = sync.syncFolder(fd); first == 0 && code != 0 && code != EINVAL)
                    first = code;
            }
            return first;
        },
        std::move(fds)));
    if (code == ECANCELED)
        return Status(FileReplacement::canceled());
    return code == 0 ? Status() : Status(errorFromSystem(code));
}

std::shared_ptr<FileBatch::Wait> FileBatch::startWaiting(std::function<int(const std::vector<int> &)> work,
                                                         std::vector<int> fds)
{
    auto wait = std::make_shared<Wait>();
    // Detached, so a canceled caller need not join a slow sync; the shared Wait lives until both
    // sides have let go of it.
    std::thread([wait, work = std::move(work), fds = std::move(fds)] {
        const int code = work(fds);
        for (const int fd : fds)
            ::close(fd);
        {
            const std::lock_guard<std::mutex> lock(wait->mutex);
            wait->code = code;
            wait->done = true;
        }
        wait->ended.notify_all();
    }).detach();
    return wait;
}

int FileBatch::waitFor(const std::shared_ptr<Wait> &wait) const
{
    using namespace std::chrono_literals;
    std::unique_lock<std::mutex> lock(wait->mutex);
    while (!wait->ended.wait_for(lock, 5ms, [&] { return wait->done; })) {
        if (!m_pulse)
            continue;
        // The pulse runs unlocked, so the thread can store its result meanwhile and the pulse may
        // take its time.
        lock.unlock();
        const bool goOn = m_pulse(0, 0);
        lock.lock();
        // A stop that comes after the sync has ended is passed over, and the next turn returns the
        // sync's own result.
        if (!goOn && !wait->done)
            return ECANCELED;
    }
    return wait->code;
}

} // namespace plendra
