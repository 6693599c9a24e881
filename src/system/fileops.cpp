#include "system/fileops.h"

#include "system/filereplacement.h"
#include "system/paths.h"
#include "system/userfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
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
    struct stat st = {};
    const Result<int> opened = openUserDescriptor(from, st);
    if (!opened)
        return opened.error();
    const int in = opened.value();
    const auto closeIn = qScopeGuard([in] { ::close(in); });
    const mode_t permissions = st.st_mode & 0777;
    // A new file has no old content to keep: it is written in place (and taken away again when the
    // copy fails), which spares a folder of many files the wait for each one to reach the disk. The
    // open itself tells whether the file is new; it makes the file or fails, and follows no link.
    QFile fresh(to);
    const bool isNew = fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    FileReplacement replacing(to);
    if (!isNew) {
        if (Status ready = replacing.open(); !ready)
            return ready;
    }
    const auto fail = [&](const Error &error) {
        if (isNew) {
            fresh.close();
            fresh.remove();
        } else {
            replacing.cancel();
        }
        return Status(error);
    };
    const int out = isNew ? fresh.handle() : -1;
    // A new file's bytes are copied by the kernel, without passing through this program; where the
    // file system cannot, nothing was copied yet and the plain way below does it. The copy ends at
    // the end of the file, or once it holds the size the open found (one call less per small file).
    bool copied = false;
    if (isNew) {
        qint64 total = 0;
        for (;;) {
            const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
            if (n > 0) {
                copied = true;
                total += n;
                if (total == qint64(st.st_size))
                    break;
                continue;
            }
            if (n == 0) {
                copied = true;
            } else if (copied ||
                       (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)) {
                return fail(errorFromSystem(errno));
            }
            break;
        }
    }
    char buffer[64 * 1024];
    while (!copied) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errorFromSystem(errno));
        }
        if (n == 0)
            break;
        if (isNew) {
            if (fresh.write(buffer, n) != n)
                return fail(writeError(fresh));
        } else if (Status written = replacing.write(buffer, n); !written) {
            return fail(written.error());
        }
    }
    if (isNew) {
        if (!fresh.flush())
            return fail(writeError(fresh));
        ::fchmod(out, permissions); // through the open file: no second look-up of the path
        fresh.close();
        return {};
    }
    replacing.setPermissions(permissions);
    return replacing.commit();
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
    if (bytes && bytes.value().size() > limit) {
        Error tooLarge = errors::pathFileAccess();
        tooLarge.reason =
            QStringLiteral("the file is larger than %1, the most that is read").arg(sizeText(limit));
        return tooLarge;
    }
    return bytes;
}

} // namespace plendra
