#include "system/desktopshell.h"

#include "system/fileops.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace plendra {

namespace {

const QString replaceTitle = QStringLiteral("Confirm File Replace");
const QString errorTitle = QStringLiteral("Error Copying File or Folder");

bool isInside(const QString &path, const QString &folder)
{
    return path == folder ||
           path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

struct CopyPlan
{
    QStringList folders; // relative to the copy's root, parents first
    QStringList files;
    QSet<QString> existing; // files of `files` already present in the target
};

CopyPlan planCopy(const QString &source, const QString &target)
{
    CopyPlan plan;
    // Into a folder not there yet nothing can be replaced: no file needs looking for.
    const bool targetExists = QFileInfo::exists(target);
    QDirIterator it(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    // Every path found starts with the source and a separator.
    const qsizetype prefix = source.size() + (source.endsWith(QLatin1Char('/')) ? 0 : 1);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(prefix);
        if (it.fileInfo().isDir()) {
            plan.folders << relative;
        } else {
            plan.files << relative;
            if (targetExists && QFileInfo::exists(target + QLatin1Char('/') + relative))
                plan.existing << relative;
        }
    }
    std::sort(plan.folders.begin(), plan.folders.end());
    std::sort(plan.files.begin(), plan.files.end());
    return plan;
}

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
    return url && QDesktopServices::openUrl(*url);
}

bool DesktopShell::start(const QString &program, const QStringList &arguments, const QString &workingDir)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, workingDir);
}

bool DesktopShell::copyFolder(const QString &from, const QString &to)
{
    const QFileInfo source(QDir::cleanPath(from));
    if (from.isEmpty() || to.isEmpty() || !source.exists()) {
        m_prompts.message(QStringLiteral("Cannot copy \"%1\": the file or folder does not exist.").arg(from),
                          MsgButtons::OK, MsgIcon::Critical, errorTitle);
        return false;
    }
    const QString sourcePath = source.canonicalFilePath();
    const QString targetFolder = QDir::cleanPath(QDir(to).absolutePath());
    const QString target = targetFolder + QLatin1Char('/') + source.fileName();
    // The copy of a folder into itself would never end; the copy onto itself replaces nothing.
    const QString resolvedTarget =
        QFileInfo(targetFolder).exists()
            ? QFileInfo(targetFolder).canonicalFilePath() + QLatin1Char('/') + source.fileName()
            : target;
    if (source.isDir() && isInside(resolvedTarget, sourcePath)) {
        m_prompts.message(QStringLiteral("Cannot copy \"%1\": the destination folder is the source folder or "
                                         "lies inside it.")
                              .arg(source.fileName()),
                          MsgButtons::OK, MsgIcon::Critical, errorTitle);
        return false;
    }
    if (!source.isDir() && resolvedTarget == sourcePath)
        return true;

    CopyPlan plan;
    if (source.isDir()) {
        plan = planCopy(sourcePath, target);
    } else {
        plan.files << QString();
        if (QFileInfo::exists(target))
            plan.existing << QString();
    }
    const auto sourceOf = [&](const QString &relative) {
        return relative.isEmpty() ? sourcePath : sourcePath + QLatin1Char('/') + relative;
    };
    const auto targetOf = [&](const QString &relative) {
        return relative.isEmpty() ? target : target + QLatin1Char('/') + relative;
    };

    bool replace = true;
    if (!plan.existing.isEmpty()) {
        const QString firstExisting =
            *std::find_if(plan.files.cbegin(), plan.files.cend(),
                          [&](const QString &f) { return plan.existing.contains(f); });
        const QString first = QFileInfo(targetOf(firstExisting)).fileName();
        const QString text =
            plan.existing.size() == 1
                ? QStringLiteral("The file \"%1\" already exists in \"%2\".\n\nDo you want to replace it?")
                      .arg(first, QDir::toNativeSeparators(QFileInfo(targetOf(firstExisting)).absolutePath()))
                : QStringLiteral(
                      "%1 files already exist in \"%2\", such as \"%3\".\n\nDo you want to replace them?")
                      .arg(plan.existing.size())
                      .arg(QDir::toNativeSeparators(target), first);
        switch (m_prompts.message(text, MsgButtons::YesNoCancel, MsgIcon::Question, replaceTitle)) {
        case MsgResult::Yes:
            break;
        case MsgResult::No:
            replace = false;
            break;
        default:
            return false;
        }
    }

    if (!QDir().mkpath(source.isDir() ? target : targetFolder)) {
        m_prompts.message(
            QStringLiteral("Cannot create the folder \"%1\".").arg(QDir::toNativeSeparators(target)),
            MsgButtons::OK, MsgIcon::Critical, errorTitle);
        return false;
    }
    for (const QString &folder : std::as_const(plan.folders))
        QDir().mkpath(targetOf(folder));

    QProgressDialog progress(QStringLiteral("Copying..."), QStringLiteral("Cancel"), 0,
                             int(plan.files.size()), QApplication::activeWindow());
    progress.setWindowTitle(QStringLiteral("Copying..."));
    progress.setWindowModality(Qt::ApplicationModal);
    // Once the window shows, each update of it also handles the pending events (a click on Cancel
    // among them), which cost several times a small file's copy: it is updated a few dozen times a
    // second. The name shows only once the window does (it may come up in setValue): a copy too
    // short to show it formats no name at all.
    QElapsedTimer sinceUpdate;
    sinceUpdate.start();
    int done = 0;
    for (const QString &file : std::as_const(plan.files)) {
        const int value = done++;
        if (!progress.isVisible() || sinceUpdate.hasExpired(30)) {
            progress.setValue(value);
            if (progress.isVisible()) {
                progress.setLabelText(
                    QStringLiteral("Copying \"%1\"").arg(QFileInfo(sourceOf(file)).fileName()));
                sinceUpdate.start();
            }
        }
        if (progress.wasCanceled())
            return false;
        if (!replace && plan.existing.contains(file))
            continue;
        // A folder given to copy may hold FIFOs or links to devices: only regular files are read. An
        // existing target is replaced only once the new file is complete.
        QString error;
        if (!copyUserFile(sourceOf(file), targetOf(file), &error)) {
            progress.cancel();
            m_prompts.message(
                QStringLiteral("Cannot copy \"%1\": %2").arg(QDir::toNativeSeparators(sourceOf(file)), error),
                MsgButtons::OK, MsgIcon::Critical, errorTitle);
            return false;
        }
    }
    progress.setValue(int(plan.files.size()));
    return true;
}

} // namespace plendra
