// A file written anew under its name through a temporary file beside it, renamed over the name only
// once every byte is on the disk, so a crash or a full disk never leaves it half written: a file that
// replaces another, or a new one.
#pragma once

#include "system/disksync.h"
#include "system/result.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <sys/types.h>

namespace plendra {

// Unlike QSaveFile, which writes to the file a link at the name leads to, a link standing at the name
// (wherever it leads, to itself or to nothing included) is refused when the writing begins, and one
// put there while the file is written is replaced by the rename, never followed. The folder is opened
// once: everything after that happens in it, whatever is put on the way to it meanwhile.
class FileReplacement
{
public:
    explicit FileReplacement(const QString &path, const DiskSync &sync = DiskSync::system());
    // The file `name` of the folder open as `folder` (the replacement keeps a descriptor of its own),
    // `path` naming it in messages.
    FileReplacement(int folder, const QString &name, const QString &path,
                    const DiskSync &sync = DiskSync::system());
    ~FileReplacement(); // an uncommitted temporary file is taken away
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Makes the temporary file, with the permissions of the file it replaces. Errors: 75 a link at the
    // name, a folder, a file or folder that cannot be written (the reason says which); 76 the folder
    // is missing; 61 the disk is full.
    Status open();
    // Makes the temporary file of a new file: the name is taken only while nothing stands there, so a
    // file put there meanwhile is never replaced (commit fails with 58). Errors as open().
    Status openNew();
    // Errors: 61 the disk is full, 75 any other failure, the system's words as the reason.
    Status write(const char *data, qint64 size);
    // Run between the steps of a copy (a few megabytes each), with the bytes copied so far and the size
    // the file was found with: the caller lets its window live there. False ends the copy.
    using Pulse = std::function<bool(qint64 copied, qint64 size)>;
    void setPulse(Pulse pulse) { m_pulse = std::move(pulse); }
    // The bytes of the open file `in` from where it stands to its end, or until `size` bytes are
    // written (the size it was found with), the pulse run between steps. Errors as write; 75 with
    // reason canceledReason() when the pulse ended it.
    Status copyFrom(int in, qint64 size);
    static QString canceledReason();
    // The error of a copy the pulse ended.
    static Error canceled();
    // The permissions the file takes in place of the old file's. Errors as write.
    Status setPermissions(mode_t permissions);
    // The bytes on the disk, the rename, then the folder's new entry on the disk. On failure before
    // the rename the temporary file is taken away and the old file is as it was. Errors as write.
    Status commit();
    void cancel();

    // A temporary file's name: a leading dot and a length of its own, whatever the file's name, so no
    // list of the program shows it and a file of the longest name the file system holds can still be
    // replaced.
    static bool isTemporaryName(const QString &name);
    // Takes away the temporary files in the folder open as `folder` that no replacement is writing
    // (each running one holds a lock on its own): those left by a program killed while it wrote. How
    // many were taken.
    static int removeStaleTemporaries(int folder);
    // The same, of the names `names` read from it.
    static int removeStaleTemporaries(int folder, const QStringList &names);
    // The same for the folder at `folder`.
    static int removeStaleTemporaries(const QString &folder);

private:
    friend class FileBatch;
    explicit FileReplacement(const DiskSync &sync) : m_sync(sync) {}
    Status openFolder();
    Status openTemporary(bool replacing);
    // The rename (without a sync): the temporary takes the name. On failure it is taken away.
    Status takeName();

    QString m_path;
    QString m_name;
    QString m_temporary; // its name in the folder
    int m_folder = -1;
    bool m_ownsFolder = true; // false while a batch lends it the folder
    int m_fd = -1;
    bool m_new = false;
    Pulse m_pulse;
    const DiskSync &m_sync;
};

// Gives the open file `fd` the permissions `permissions`. A file system that keeps no permissions (a
// memory stick's) is no failure; any other refusal is, with the system's words as the reason.
Status setFilePermissions(int fd, mode_t permissions);

// Writes all of `data` to the open file `fd`, going on after an interrupted write. Errors: 61 the disk
// is full, 75 any other failure, the system's words as the reason.
Status writeAll(int fd, const char *data, qint64 size);

} // namespace plendra
