/*
 * Reads the names in a folder, finds one of them without regard to case, and asks the kernel where
 * an open file lies once links are followed. The overloads that take a path open a descriptor,
 * pass it to the overload that takes one, and close it themselves. A failed step comes back as an
 * empty optional, list or string. Where callers are promised the reason in errno, it is carried
 * across the closing calls. The two ways of matching a name settle ties alike, by taking the
 * smallest spelling in string order.
 */
#include "system/foldernames.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plendra {

std::optional<QStringList> folderNames(int fd)
{
    // A copy of the descriptor for the listing, which closes it; the copy shares its place in the
    // listing, so the listing starts from the beginning again.
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    DIR *listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        // close() may set errno itself, and callers read the reason from there, so it is kept over
        // the cleanup.
        const int code = errno;
        if (copy >= 0)
            ::close(copy);
        errno = code;
        return std::nullopt;
    }
    ::rewinddir(listing);
    QStringList names;
    // readdir() returns null both at the end and on an error, and only errno tells them apart, so
    // it must be zero before the loop.
    errno = 0;
    while (const dirent *entry = ::readdir(listing)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        names << QFile::decodeName(name);
    }
    const int code = errno;
    ::closedir(listing);
    // A listing that broke off midway is dropped whole, so a caller never takes part of the names
    // for all of them.
    if (code != 0) {
        errno = code;
        return std::nullopt;
    }
    return names;
}

std::optional<QStringList> folderNames(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QStringList> names = folderNames(fd);
    const int code = errno;
    ::close(fd);
    errno = code;
    return names;
}

QStringList folderFiles(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QStringList files;
    // The inner call closes only its own copy, so `fd` still serves fstatat(), which keeps looking
    // in this same folder even if its path is renamed meanwhile. An unreadable listing counts as
    // empty.
    for (const QString &name : folderNames(fd).value_or(QStringList())) {
        struct stat st = {};
        if (!name.startsWith(QLatin1Char('.')) &&
            ::fstatat(fd, QFile::encodeName(name).constData(), &st, 0) == 0 && S_ISREG(st.st_mode))
            files << name;
    }
    ::close(fd);
    return files;
}

std::optional<QString> matchAnyCase(const QStringList &names, const QString &name)
{
    const QString folded = name.toCaseFolded();
    const QString *found = nullptr;
    // An exact match ends the search at once; otherwise the smallest match wins. With "readme" and
    // "README" listed, "Readme" gives "README", as capitals sort first.
    for (const QString &candidate : names) {
        if (candidate == name)
            return name;
        // Comparing first is cheaper than folding every name of a large folder.
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 && candidate.toCaseFolded() == folded &&
            (!found || candidate < *found))
            found = &candidate;
    }
    if (!found)
        return std::nullopt;
    return *found;
}

CaseMatch::CaseMatch(const QStringList &names)
{
    m_exact.reserve(names.size());
    m_folded.reserve(names.size());
    for (const QString &name : names) {
        m_exact.insert(name);
        const QString folded = name.toCaseFolded();
        const auto known = m_folded.find(folded);
        if (known == m_folded.end())
            m_folded.insert(folded, name);
        else if (name < *known)
            *known = name;
    }
}

std::optional<QString> CaseMatch::find(const QString &name) const
{
    if (m_exact.contains(name))
        return name;
    const auto folded = m_folded.constFind(name.toCaseFolded());
    if (folded == m_folded.constEnd())
        return std::nullopt;
    return *folded;
}

QString realPathOf(int fd)
{
    char buffer[PATH_MAX];
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t n = ::readlink(proc.constData(), buffer, sizeof buffer);
    // readlink() cuts a long path without saying so, so a completely filled buffer counts as
    // failure.
    if (n <= 0 || n == ssize_t(sizeof buffer))
        return {};
    return QFile::decodeName(QByteArray(buffer, n));
}

std::optional<QString> realPathOf(const QString &path)
{
    // Climbs until something opens, moving each missing name to the front of `rest`. If only /a
    // exists and is a link to /x, then /a/b/c leaves "b/c" and gives /x/b/c.
    QString existing = path;
    QString rest;
    for (;;) {
        const QByteArray native = QFile::encodeName(existing);
        // O_PATH needs no read permission on the file itself, and a link at the end is still
        // followed.
        const int fd = ::open(native.constData(), O_PATH | O_CLOEXEC);
        if (fd >= 0) {
            const QString real = realPathOf(fd);
            ::close(fd);
            if (real.isEmpty())
                return std::nullopt;
            if (rest.isEmpty())
                return real;
            return real.endsWith(QLatin1Char('/')) ? real + rest : real + QLatin1Char('/') + rest;
        }
        struct stat st = {};
        if (::lstat(native.constData(), &st) == 0)
            return std::nullopt; // a link leading nowhere, or to itself
        const qsizetype cut = existing.lastIndexOf(QLatin1Char('/'));
        if (cut < 0)
            return std::nullopt;
        const QString name = existing.mid(cut + 1);
        rest = rest.isEmpty() ? name : name + QLatin1Char('/') + rest;
        existing = cut == 0 ? QStringLiteral("/") : existing.left(cut);
    }
}

} // namespace plendra
