/*
 * Makes folders and replaces whole files at paths the user names, and turns failed system calls
 * into the program's errors. Paths are resolved and checked first, then a FileReplacement does the
 * writing; a QSaveFile opened elsewhere is ended by commitReplacement(). Both ways get the new
 * bytes onto the disk before the old file is replaced.
 */
#include "system/fileops.h"

#include "system/filereplacement.h"
#include "system/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace plendra {

namespace {

// A path that cannot be resolved is used as given, so the checks after it name the error.
QString resolved(const QString &path)
{
    return resolveChosenPath(path).value_or(path);
}

Status folderOfTargetReady(const QString &path)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return errors::pathNotFound();
    // isDir() follows links, so a link to a folder is refused here as well.
    if (info.isDir())
        return errors::pathFileAccess();
    return {};
}

Error writeError(const QFileDevice &file)
{
    Error error = file.error() == QFileDevice::ResourceError ? errors::diskFull() : errors::pathFileAccess();
    error.reason = file.errorString();
    return error;
}

// "64 MB" for a limit of whole megabytes, else the bytes.
QString sizeText(qint64 bytes)
{
    // Zero is left out because it divides evenly and would read "0 MB"; 1500000 reads "1500000
    // bytes".
    if (bytes > 0 && bytes % (qint64(1) << 20) == 0)
        return QStringLiteral("%1 MB").arg(bytes >> 20);
    return QStringLiteral("%1 bytes").arg(bytes);
}

} // namespace

Error linkAtName(const QString &path)
{
    Error error = errors::pathFileAccess();
    error.reason = QStringLiteral("%1 is a link, and no file is written through a link")
                       .arg(QDir::toNativeSeparators(path));
    return error;
}

Error errorFromSystem(int code)
{
    Error error = code == ENOSPC || code == EDQUOT ? errors::diskFull() : errors::pathFileAccess();
    error.reason = QString::fromLocal8Bit(std::strerror(code));
    return error;
}

bool outOfDescriptors(const Error &error)
{
    // An Error is compared by its reason, so this knows only errors that kept the text
    // errorFromSystem() gave them.
    return error.reason == errorFromSystem(EMFILE).reason || error.reason == errorFromSystem(ENFILE).reason;
}

Status makeFolder(const QString &path)
{
    if (path.isEmpty())
        return errors::badFileName();
    const QString folder = resolved(path);
    const QFileInfo info(folder);
    // exists() follows a link and is false for one leading nowhere; isSymLink() catches that case.
    if (info.exists() || info.isSymLink())
        return errors::pathFileAccess();
    if (!info.absoluteDir().exists())
        return errors::pathNotFound();
    if (!QDir().mkdir(folder))
        return errors::pathFileAccess();
    return {};
}

Status replaceFileContent(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return errors::badFileName();
    const QString file = resolved(path);
    if (Status ready = folderOfTargetReady(file); !ready)
        return ready;
    // On an early return its destructor removes the temporary, and the old file stays as it was.
    FileReplacement out(file);
    if (Status opened = out.open(); !opened)
        return opened;
    if (Status written = out.write(bytes.constData(), bytes.size()); !written)
        return written;
    return out.commit();
}

Status commitReplacement(QSaveFile &file)
{
    // QSaveFile keeps small writes in its buffer and renames in commit() even when writing that buffer
    // out fails there, which is where a full disk shows: the bytes are written out and on the disk
    // first, and only then is the old file replaced.
    Status done;
    // fdatasync() sees only bytes already handed to the system, so Qt's buffer goes out first.
    if (!file.flush())
        done = writeError(file);
    else if (::fdatasync(file.handle()) != 0 && errno != EINVAL)
        done = errorFromSystem(errno);
    if (!done) {
        // After cancelWriting(), commit() discards instead of renaming. The error was taken
        // before, while the file still held it.
        file.cancelWriting();
        (void)file.commit(); // takes the temporary file away
        return done;
    }
    if (!file.commit())
        return writeError(file);
    return {};
}

Error tooLargeToRead(qint64 limit)
{
    Error tooLarge = errors::pathFileAccess();
    tooLarge.reason =
        QStringLiteral("the file is larger than %1, the most that is read").arg(sizeText(limit));
    return tooLarge;
}

} // namespace plendra
