#include "system/filereplacement.h"

#include "system/fileops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plendra {

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// A temporary file that could not be made: the folder is missing, cannot be written in (a project on
// a disc, a share mounted read-only), or the system says why.
Error openError(int code, const QString &path)
{
    if (code == ENOENT || code == ENOTDIR)
        return errors::pathNotFound();
    Error error = errorFromSystem(code);
    if (code == EACCES || code == EROFS || code == EPERM) {
        error.reason = QStringLiteral("the folder %1 is read-only")
                           .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    }
    return error;
}

} // namespace

FileReplacement::FileReplacement(const QString &path) : m_path(path) {}

FileReplacement::~FileReplacement()
{
    cancel();
}

Status FileReplacement::open()
{
    cancel();
    struct stat old = {};
    const bool exists = ::lstat(encoded(m_path).constData(), &old) == 0;
    if (exists) {
        if (S_ISLNK(old.st_mode))
            return linkAtName(m_path);
        if (S_ISDIR(old.st_mode))
            return errors::pathFileAccess();
        // A folder that cannot be written in is named first: it is why the file cannot be replaced.
        const QString folder = QFileInfo(m_path).absolutePath();
        if (::access(encoded(folder).constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
            return openError(errno, m_path);
        if (::access(encoded(m_path).constData(), W_OK) != 0) {
            Error error = errors::pathFileAccess();
            error.reason = QStringLiteral("the file %1 is read-only").arg(QDir::toNativeSeparators(m_path));
            return error;
        }
    }
    // A name of its own beside the file: the rename stays in one folder, so it cannot fail half way.
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix = QStringLiteral(".");
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        const QString temporary = m_path + suffix;
        // Until the old file's permissions are given to it, nobody else may read what is written.
        const int fd = ::open(encoded(temporary).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, exists ? 0600 : 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            return openError(errno, m_path);
        }
        m_fd = fd;
        m_temporary = temporary;
        if (exists)
            ::fchmod(m_fd, old.st_mode & 0777);
        return {};
    }
    return errors::pathFileAccess();
}

Status FileReplacement::write(const char *data, qint64 size)
{
    if (m_fd < 0)
        return errors::pathFileAccess();
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errorFromSystem(errno);
        }
        data += n;
        size -= n;
    }
    return {};
}

void FileReplacement::setPermissions(mode_t permissions)
{
    if (m_fd >= 0)
        ::fchmod(m_fd, permissions);
}

Status FileReplacement::commit()
{
    if (m_fd < 0)
        return errors::pathFileAccess();
    Status done;
    if (::fdatasync(m_fd) != 0 && errno != EINVAL)
        done = errorFromSystem(errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && done && errno != EINTR)
        done = errorFromSystem(errno);
    // rename() replaces whatever stands at the name, a link put there meanwhile included, and never
    // follows it.
    if (done && ::rename(encoded(m_temporary).constData(), encoded(m_path).constData()) != 0)
        done = errorFromSystem(errno);
    if (done)
        m_temporary.clear();
    else
        cancel();
    return done;
}

void FileReplacement::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(encoded(m_temporary).constData());
        m_temporary.clear();
    }
}

} // namespace plendra
