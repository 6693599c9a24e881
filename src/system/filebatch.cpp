#include "system/filebatch.h"

#include "system/fileops.h"

#include <QSet>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace plendra {

namespace {

// One descriptor for each file and for each folder, well inside the smallest usual limit of a process.
constexpr std::size_t kMostFiles = 256;
constexpr std::size_t kMostFolders = 64;

} // namespace

FileBatch::FileBatch(const DiskSync &sync) : m_sync(sync) {}

FileBatch::~FileBatch()
{
    m_files.clear();
    for (const Folder &folder : m_folders)
        ::close(folder.fd);
}

std::unique_ptr<FileReplacement> FileBatch::file(int folder, const QString &name, const QString &path)
{
    struct stat st = {};
    if (::fstat(folder, &st) != 0)
        return std::make_unique<FileReplacement>(folder, name, path, m_sync);
    const auto same = [&](const Folder &f) { return f.device == st.st_dev && f.inode == st.st_ino; };
    auto known = std::find_if(m_folders.begin(), m_folders.end(), same);
    if (known == m_folders.end()) {
        const int held = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
        if (held < 0)
            return std::make_unique<FileReplacement>(folder, name, path, m_sync);
        m_folders.push_back({st.st_dev, st.st_ino, held});
        known = std::prev(m_folders.end());
    }
    std::unique_ptr<FileReplacement> lent(new FileReplacement(m_sync));
    lent->m_path = path;
    lent->m_name = name;
    lent->m_folder = known->fd;
    lent->m_ownsFolder = false;
    return lent;
}

void FileBatch::add(std::unique_ptr<FileReplacement> file)
{
    m_sync.startData(file->m_fd);
    m_files.push_back(std::move(file));
}

bool FileBatch::full() const
{
    return m_files.size() >= kMostFiles || m_folders.size() >= kMostFolders;
}

Status FileBatch::place(QString *failed)
{
    std::vector<std::unique_ptr<FileReplacement>> files = std::exchange(m_files, {});
    const auto fail = [&](const std::unique_ptr<FileReplacement> &file, const Error &error) {
        if (failed)
            *failed = file->m_path;
        return Status(error);
    };
    // Each file system once (a folder copied into may hold another's mount).
    QSet<dev_t> synced;
    for (const std::unique_ptr<FileReplacement> &file : files) {
        if (file->m_ownsFolder)
            continue;
        const auto folder = std::find_if(m_folders.cbegin(), m_folders.cend(),
                                         [&](const Folder &f) { return f.fd == file->m_folder; });
        if (folder == m_folders.cend() || synced.contains(folder->device))
            continue;
        synced.insert(folder->device);
        if (const int code = m_sync.syncFileSystem(folder->fd); code != 0 && code != EINVAL)
            return fail(file, errorFromSystem(code));
    }
    for (const std::unique_ptr<FileReplacement> &file : files) {
        // One that could not be lent its folder is committed as it would be alone.
        if (Status named = file->m_ownsFolder ? file->commit() : file->takeName(); !named)
            return fail(file, named.error());
    }
    files.clear();
    // Many folders held open are let go: their entries on the disk first.
    return m_folders.size() >= kMostFolders ? syncFolders() : Status();
}

Status FileBatch::finish(QString *failed)
{
    if (Status placed = place(failed); !placed)
        return placed;
    return syncFolders();
}

Status FileBatch::syncFolders()
{
    Status done;
    for (const Folder &folder : std::exchange(m_folders, {})) {
        if (const int code = m_sync.syncFolder(folder.fd); done && code != 0 && code != EINVAL)
            done = errorFromSystem(code);
        ::close(folder.fd);
    }
    return done;
}

} // namespace plendra
