#include "system/desktopshell.h"

#include "system/copyprogress.h"
#include "system/folderboundary.h"
#include "system/foldercopy.h"
#include "system/openfilelimit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <optional>

namespace plendra {

namespace {

const QString errorTitle = QStringLiteral("Error Copying File or Folder");

} // namespace

std::optional<QUrl> urlForTarget(const QString &target, const QString &currentDir)
{
    const QString t = target.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QDir base(currentDir.isEmpty() ? QDir::currentPath() : currentDir);
    const QFileInfo local(base, t);
    if (local.exists())
        return QUrl::fromLocalFile(local.absoluteFilePath());
    // A scheme of two letters or more: one letter is a drive, never an address.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(t).hasMatch()) {
        const QUrl url(t, QUrl::TolerantMode);
        if (url.isValid())
            return url;
        return std::nullopt;
    }
    if (t.startsWith(QStringLiteral("www."), Qt::CaseInsensitive) && !t.contains(QLatin1Char(' '))) {
        const QUrl url(QStringLiteral("http://") + t, QUrl::TolerantMode);
        if (url.isValid() && !url.host().isEmpty())
            return url;
    }
    return std::nullopt;
}

bool DesktopShell::open(const QString &target)
{
    const std::optional<QUrl> url = urlForTarget(target);
    return url && startingAProgram([&] { return QDesktopServices::openUrl(*url); });
}

bool DesktopShell::start(const QString &program, const QStringList &arguments, const QString &workingDir)
{
    if (program.isEmpty())
        return false;
    return startingAProgram([&] { return QProcess::startDetached(program, arguments, workingDir); });
}

bool DesktopShell::copyFolder(const QString &from, const QString &to)
{
    const QString targetFolder = to.isEmpty() ? QString() : QDir::cleanPath(QDir(to).absolutePath());
    // Everything lands in `to`, the folder the user chose: below it a link that leads out of it, to
    // itself or nowhere is not followed, and what would go behind it is left out and named.
    const FolderBoundary into(targetFolder, QStringLiteral("the folder"), FolderBoundary::Names::Exact);
    return copyPath(from, into, QString(), targetFolder, targetFolder);
}

bool DesktopShell::copyFolder(const QString &from, const FolderBoundary &project, const QString &below)
{
    // Written through the folder held open, wherever it is now; the names below it as found there.
    const FolderBoundary into(project, FolderBoundary::Names::Exact);
    QString way = below;
    way.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return copyPath(from, into, way, into.shown(way), QString());
}

bool DesktopShell::copyPath(const QString &from, const FolderBoundary &into, const QString &below,
                            const QString &targetFolder, const QString &usersWay)
{
    const QFileInfo source(QDir::cleanPath(from));
    if (targetFolder.isEmpty() && !from.isEmpty()) {
        noTarget(from);
        return false;
    }
    if (from.isEmpty() || !source.exists()) {
        m_prompts.message(QStringLiteral("Cannot copy \"%1\": the file or folder does not exist.").arg(from),
                          MsgButtons::OK, MsgIcon::Critical, errorTitle);
        return false;
    }
    const QString sourcePath = source.canonicalFilePath();
    // What is copied is read from the folder copied, held open from here on: a file is read only where
    // it lies inside, and only once it is known to be a regular file.
    const FolderBoundary origin(source.isDir() ? sourcePath : QFileInfo(sourcePath).absolutePath(),
                                QStringLiteral("the folder"), FolderBoundary::Names::Exact);
    return copyFrom(origin, source.isDir() ? QString() : QFileInfo(sourcePath).fileName(), source.fileName(),
                    into, below, targetFolder, usersWay);
}

bool DesktopShell::copyFolder(const FolderBoundary &from, const QString &to)
{
    if (to.isEmpty()) {
        noTarget(QDir::toNativeSeparators(from.where().valueOr(from.folder())));
        return false;
    }
    // Every name as it is in the folder held, a backslash in it included. It lands under the name it
    // has now; a folder deleted meanwhile is no folder to copy.
    const FolderBoundary origin(from, FolderBoundary::Names::Exact);
    if (const Result<QString> now = origin.where(); !now) {
        m_prompts.message(QStringLiteral("Cannot copy \"%1\": %2")
                              .arg(QDir::toNativeSeparators(from.folder()), now.error().why()),
                          MsgButtons::OK, MsgIcon::Critical, errorTitle);
        return false;
    }
    const QString targetFolder = QDir::cleanPath(QDir(to).absolutePath());
    const FolderBoundary into(targetFolder, QStringLiteral("the folder"), FolderBoundary::Names::Exact);
    return copyFrom(origin, QString(), QFileInfo(origin.folder()).fileName(), into, QString(), targetFolder,
                    targetFolder);
}

void DesktopShell::noTarget(const QString &from)
{
    m_prompts.message(QStringLiteral("Cannot copy \"%1\": no folder to copy into was given.").arg(from),
                      MsgButtons::OK, MsgIcon::Critical, errorTitle);
}

bool DesktopShell::copyFrom(const FolderBoundary &origin, const QString &file, const QString &name,
                            const FolderBoundary &into, const QString &below, const QString &targetFolder,
                            const QString &usersWay)
{
    // The boundaries are the worker's alone until it ends: this thread only waits.
    const CopyOrder order{origin, file, name, into, below, targetFolder, usersWay, m_sync};
    CopyProgress copy(m_loops);
    return copy.run([&order](CopyTalk &talk) { return runFolderCopy(order, talk); });
}

} // namespace plendra
