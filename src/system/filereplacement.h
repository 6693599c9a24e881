// A file written anew under its name through a temporary file beside it, renamed over the name only
// once every byte is on the disk, so a crash or a full disk never leaves it half written.
#pragma once

#include "system/result.h"

#include <QString>
#include <sys/types.h>

namespace plendra {

// Unlike QSaveFile, which writes to the file a link at the name leads to, a link standing at the name
// (wherever it leads, to itself or to nothing included) is refused when the writing begins, and one
// put there while the file is written is replaced by the rename, never written through.
class FileReplacement
{
public:
    explicit FileReplacement(const QString &path);
    ~FileReplacement(); // an uncommitted temporary file is taken away
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;

    // Makes the temporary file, with the permissions of the file it replaces. Errors: 75 a link at the
    // name, a folder, a file or folder that cannot be written (the reason says which); 76 the folder
    // is missing; 61 the disk is full.
    Status open();
    // Errors: 61 the disk is full, 75 any other failure, the system's words as the reason.
    Status write(const char *data, qint64 size);
    // The permissions the file takes in place of the old file's.
    void setPermissions(mode_t permissions);
    // The bytes on the disk, then the rename. On failure the temporary file is taken away and the old
    // file is as it was. Errors as write.
    Status commit();
    void cancel();

private:
    QString m_path;
    QString m_temporary;
    int m_fd = -1;
};

} // namespace plendra
