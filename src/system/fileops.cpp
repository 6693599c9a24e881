#include "system/fileops.h"

#include "system/paths.h"
#include "system/userfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <system_error>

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
    if (file.error() == QFileDevice::ResourceError)
        return errors::diskFull();
    return errors::pathFileAccess();
}

} // namespace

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
    if (isSameFile(from, to))
        return {};
    if (Status ready = folderOfTargetReady(to); !ready)
        return ready;
    QFile in;
    if (Status opened = openUserFile(in, from); !opened)
        return opened;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return errors::pathFileAccess();
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            return errors::pathFileAccess();
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            const Error error = writeError(out);
            out.cancelWriting();
            return error;
        }
    }
    if (!out.commit())
        return writeError(out);
    return {};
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
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return errors::pathFileAccess();
    if (out.write(bytes) != bytes.size()) {
        const Error error = writeError(out);
        out.cancelWriting();
        return error;
    }
    if (!out.commit())
        return writeError(out);
    return {};
}

Result<QByteArray> readFileContent(const QString &path, qint64 limit)
{
    if (path.isEmpty())
        return errors::badFileName();
    const QString file = resolved(path);
    if (QFileInfo(file).isDir())
        return errors::fileNotFound();
    Result<QByteArray> bytes = readUserFile(file, limit);
    if (bytes && bytes.value().size() > limit)
        return errors::pathFileAccess();
    return bytes;
}

} // namespace plendra
