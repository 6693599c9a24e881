#include "system/fileops.h"

#include "system/filereplacement.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "system/userfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace plendra {

namespace {

QString resolved(const QString &path)
{
    return resolveChosenPath(path).value_or(path);
}

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

Status folderOfTargetReady(const QString &path)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return errors::pathNotFound();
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

Status noLinkAt(const QString &path)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return linkAtName(path);
    return {};
}

Error errorFromSystem(int code)
{
    Error error = code == ENOSPC || code == EDQUOT ? errors::diskFull() : errors::pathFileAccess();
    error.reason = QString::fromLocal8Bit(std::strerror(code));
    return error;
}

bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    std::error_code ec;
    return std::filesystem::equivalent(fsPath(resolved(a)), fsPath(resolved(b)), ec) && !ec;
}

Status copyFile(const QString &source, const QString &target)
{
    if (source.isEmpty() || target.isEmpty())
        return errors::badFileName();
    const QString from = resolved(source);
    const QString to = resolved(target);
    if (!QFileInfo(from).isFile())
        return errors::fileNotFound();
    // The file onto itself by its own name: nothing is written, whatever the name is. Another name
    // that is a link to it is a link at the target like any other.
    if (from == to)
        return {};
    if (Status noLink = noLinkAt(to); !noLink)
        return noLink;
    if (isSameFile(from, to))
        return {};
    if (Status ready = folderOfTargetReady(to); !ready)
        return ready;
    return copyUserFile(from, to);
}

Status copyUserFile(const QString &from, const QString &to)
{
    const QFileInfo target(to);
    return FolderBoundary(target.absolutePath(), {}, FolderBoundary::Names::Exact)
        .copyFile(from, target.fileName());
}

Status makeFolder(const QString &path)
{
    if (path.isEmpty())
        return errors::badFileName();
    const QString folder = resolved(path);
    const QFileInfo info(folder);
    if (info.exists() || info.isSymLink())
        return errors::pathFileAccess();
    if (!info.absoluteDir().exists())
        return errors::pathNotFound();
    if (!QDir().mkdir(folder))
        return errors::pathFileAccess();
    return {};
}

Status removeFile(const QString &path)
{
    if (path.isEmpty())
        return errors::badFileName();
    const QString file = resolved(path);
    const QFileInfo info(file);
    if (!info.isFile() && !info.isSymLink())
        return errors::fileNotFound();
    if (!QFile::remove(file))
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
    if (!file.flush())
        done = writeError(file);
    else if (::fdatasync(file.handle()) != 0 && errno != EINVAL)
        done = errorFromSystem(errno);
    if (!done) {
        file.cancelWriting();
        (void)file.commit(); // takes the temporary file away
        return done;
    }
    if (!file.commit())
        return writeError(file);
    return {};
}

Result<QByteArray> readFileContent(const QString &path, qint64 limit)
{
    if (path.isEmpty())
        return errors::badFileName();
    const QString file = resolved(path);
    if (QFileInfo(file).isDir()) {
        Error folder = errors::fileNotFound();
        folder.reason = QStringLiteral("it is a folder");
        return folder;
    }
    Result<QByteArray> bytes = readUserFile(file, limit);
    if (bytes && bytes.value().size() > limit)
        return tooLargeToRead(limit);
    return bytes;
}

Error tooLargeToRead(qint64 limit)
{
    Error tooLarge = errors::pathFileAccess();
    tooLarge.reason =
        QStringLiteral("the file is larger than %1, the most that is read").arg(sizeText(limit));
    return tooLarge;
}

} // namespace plendra
