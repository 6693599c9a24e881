#include "system/filereplacement.h"

#include "system/fileops.h"
#include "system/foldernames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plendra {

namespace {

const QLatin1String kTemporaryStart(".plendra-");
const QLatin1String kTemporaryEnd(".tmp");
constexpr int kTemporaryLetters = 12;
const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString newTemporaryName()
{
    QString name = kTemporaryStart;
    for (int i = 0; i < kTemporaryLetters; ++i)
        name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return name + kTemporaryEnd;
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

// Whether `name` in `folder` is still the file open as `fd`: between the listing and the lock, the
// temporary may have taken its file's name.
bool stillNamed(int folder, const QByteArray &name, int fd)
{
    struct stat named = {}, open = {};
    return ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Whether the file open as `fd` still has a name: only a cleaner takes a temporary's away.
bool stillLinked(int fd)
{
    struct stat st = {};
    return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

} // namespace

Status setFilePermissions(int fd, mode_t permissions)
{
    if (::fchmod(fd, permissions) == 0 || errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP)
        return {};
    return errorFromSystem(errno);
}

FileReplacement::FileReplacement(const QString &path, const DiskSync &sync)
    : m_path(path), m_name(QFileInfo(path).fileName()), m_sync(sync)
{
}

FileReplacement::FileReplacement(int folder, const QString &name, const QString &path, const DiskSync &sync)
    : m_path(path), m_name(name), m_folder(::fcntl(folder, F_DUPFD_CLOEXEC, 0)), m_sync(sync)
{
}

FileReplacement::~FileReplacement()
{
    cancel();
    if (m_folder >= 0 && m_ownsFolder)
        ::close(m_folder);
}

Status FileReplacement::openFolder()
{
    if (m_folder >= 0)
        return {};
    const QString folder = QFileInfo(m_path).absolutePath();
    m_folder = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        return openError(errno, m_path);
    return {};
}

Status FileReplacement::open()
{
    return openTemporary(true);
}

Status FileReplacement::openNew()
{
    return openTemporary(false);
}

Status FileReplacement::openTemporary(bool replacing)
{
    cancel();
    m_new = !replacing;
    if (m_name.isEmpty())
        return errors::pathFileAccess();
    if (Status folder = openFolder(); !folder)
        return folder;
    const QByteArray name = encoded(m_name);
    struct stat old = {};
    // A new file has no old one to take after: what stands at the name is the rename's to find.
    const bool exists = replacing && ::fstatat(m_folder, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists) {
        if (S_ISLNK(old.st_mode))
            return linkAtName(m_path);
        if (S_ISDIR(old.st_mode))
            return errors::pathFileAccess();
        // A folder that cannot be written in is named first: it is why the file cannot be replaced.
        if (::faccessat(m_folder, ".", W_OK, 0) != 0 && (errno == EACCES || errno == EROFS))
            return openError(errno, m_path);
        if (::faccessat(m_folder, name.constData(), W_OK, 0) != 0) {
            Error error = errors::pathFileAccess();
            error.reason = QStringLiteral("the file %1 is read-only").arg(QDir::toNativeSeparators(m_path));
            return error;
        }
    }
    // A name of its own beside the file: the rename stays in one folder, so it cannot fail half way.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temporary = newTemporaryName();
        const QByteArray temporaryName = encoded(temporary);
        // Until the old file's permissions are given to it, nobody else may read what is written.
        const int fd = ::openat(m_folder, temporaryName.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, exists ? 0600 : 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            return openError(errno, m_path);
        }
        // The lock tells a cleaner that this temporary file is being written; one that took the name
        // first (and so holds it, or has taken it away) leaves it to the cleaner and tries another.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !stillLinked(fd)) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_temporary = temporary;
        if (exists) {
            if (Status given = setFilePermissions(m_fd, old.st_mode & 0777); !given) {
                cancel();
                return given;
            }
        }
        return {};
    }
    return errors::pathFileAccess();
}

Status FileReplacement::write(const char *data, qint64 size)
{
    if (m_fd < 0)
        return errors::pathFileAccess();
    return writeAll(m_fd, data, size);
}

Status writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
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

QString FileReplacement::canceledReason()
{
    return QStringLiteral("the copy was canceled");
}

Error FileReplacement::canceled()
{
    Error error = errors::pathFileAccess();
    error.reason = canceledReason();
    return error;
}

Status FileReplacement::copyFrom(int in, qint64 size)
{
    if (m_fd < 0)
        return errors::pathFileAccess();
    // A step of a few megabytes takes milliseconds: between steps the caller's window lives, however
    // large the file.
    constexpr qint64 kStep = qint64(8) << 20;
    qint64 total = 0;
    qint64 sinceStep = 0;
    const auto stepDone = [&](qint64 n) {
        total += n;
        sinceStep += n;
        if (sinceStep < kStep || !m_pulse)
            return true;
        sinceStep = 0;
        return m_pulse(total, size);
    };
    // Copied by the kernel, without passing through this program; where the file system cannot,
    // nothing was copied yet and the plain way below does it. The copy ends at the end of the file,
    // or once it holds the size found (one call less per small file).
    bool copied = false;
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, m_fd, nullptr, std::size_t(kStep), 0);
        if (n > 0) {
            copied = true;
            if (!stepDone(n))
                return Status(canceled());
            if (total == size)
                return {};
            continue;
        }
        if (n == 0)
            return {};
        if (errno == EINTR)
            continue;
        if (copied || (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP))
            return errorFromSystem(errno);
        break;
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errorFromSystem(errno);
        }
        if (n == 0)
            return {};
        if (Status written = writeAll(m_fd, buffer, n); !written)
            return written;
        if (!stepDone(n))
            return Status(canceled());
    }
}

Status FileReplacement::setPermissions(mode_t permissions)
{
    if (m_fd < 0)
        return errors::pathFileAccess();
    return setFilePermissions(m_fd, permissions);
}

Status FileReplacement::commit()
{
    if (m_fd < 0)
        return errors::pathFileAccess();
    if (const int synced = m_sync.syncData(m_fd); synced != 0 && synced != EINVAL) {
        cancel();
        return errorFromSystem(synced);
    }
    if (Status named = takeName(); !named)
        return named;
    // Without this a power cut could bring the old file back under the name after "saved", or leave
    // a new one out.
    if (const int synced = m_sync.syncFolder(m_folder); synced != 0 && synced != EINVAL)
        return errorFromSystem(synced);
    return {};
}

Status FileReplacement::takeName()
{
    if (m_fd < 0)
        return errors::pathFileAccess();
    const QByteArray temporary = encoded(m_temporary);
    const QByteArray name = encoded(m_name);
    // rename() replaces whatever stands at the name, a link put there meanwhile included, and never
    // follows it. A new file takes the name only while it is free. The temporary file stays open, and
    // so locked, until it has its name.
    int renamed =
        m_new ? ::renameat2(m_folder, temporary.constData(), m_folder, name.constData(), RENAME_NOREPLACE)
              : ::renameat(m_folder, temporary.constData(), m_folder, name.constData());
    // A file system that cannot rename so still links without replacing; the temporary's name goes
    // after.
    if (renamed != 0 && m_new && errno == EINVAL) {
        renamed = ::linkat(m_folder, temporary.constData(), m_folder, name.constData(), 0);
        if (renamed == 0)
            ::unlinkat(m_folder, temporary.constData(), 0);
    }
    if (renamed != 0) {
        const int code = errno;
        cancel();
        if (code != EEXIST)
            return errorFromSystem(code);
        Error taken = errors::fileAlreadyExists();
        taken.reason =
            QStringLiteral("%1 was put there while it was written").arg(QDir::toNativeSeparators(m_path));
        return taken;
    }
    m_temporary.clear();
    ::close(m_fd);
    m_fd = -1;
    return {};
}

void FileReplacement::cancel()
{
    if (!m_temporary.isEmpty()) {
        ::unlinkat(m_folder, encoded(m_temporary).constData(), 0);
        m_temporary.clear();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool FileReplacement::isTemporaryName(const QString &name)
{
    if (name.size() != kTemporaryStart.size() + kTemporaryLetters + kTemporaryEnd.size() ||
        !name.startsWith(kTemporaryStart) || !name.endsWith(kTemporaryEnd))
        return false;
    const QStringView letters = QStringView(name).sliced(kTemporaryStart.size(), kTemporaryLetters);
    return std::all_of(letters.begin(), letters.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
}

int FileReplacement::removeStaleTemporaries(const QString &folder)
{
    const int dir = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return 0;
    const int removed = removeStaleTemporaries(dir);
    ::close(dir);
    return removed;
}

int FileReplacement::removeStaleTemporaries(int dir)
{
    return removeStaleTemporaries(dir, folderNames(dir).value_or(QStringList()));
}

int FileReplacement::removeStaleTemporaries(int dir, const QStringList &names)
{
    int removed = 0;
    for (const QString &found : names) {
        if (!isTemporaryName(found))
            continue;
        const QByteArray name = encoded(found);
        const int fd =
            ::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st = {};
        // Held while the lock is: a replacement cannot take the name meanwhile, and one that has it
        // holds the lock already.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            stillNamed(dir, name, fd) && ::unlinkat(dir, name.constData(), 0) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

} // namespace plendra
