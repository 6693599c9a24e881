#include "system/desktopshell.h"

#include "system/copyplan.h"
#include "system/filebatch.h"
#include "system/fileops.h"
#include "system/folderboundary.h"
#include "system/paths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <optional>

namespace plendra {

namespace {

const QString replaceTitle = QStringLiteral("Confirm File Replace");
const QString errorTitle = QStringLiteral("Error Copying File or Folder");

// The place of a planned file or folder in the folder the copy lands in: under the copy's own name.
QString landing(const QString &root, const QString &relative)
{
    return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
}

// Which planned files the target holds already. Into a folder not there yet nothing can be replaced: no
// file needs looking for. A file behind a link that leads out is not there for the copy: it is left out.
bool standsThere(const FolderBoundary &into, const QString &relative)
{
    const Result<FolderBoundary::Item> at = into.item(relative);
    return at && at.value().kind != FolderBoundary::Kind::Missing;
}

void findExisting(CopyPlan &plan, const FolderBoundary &into, const QString &root)
{
    if (!standsThere(into, root))
        return;
    for (const PlannedFile &file : plan.files) {
        if (standsThere(into, landing(root, file.relative)))
            plan.existing << file.relative;
    }
}

// Whether the folder `below` of `into` (shown as `targetFolder`), where a copy lands, is the folder held as
// `origin` or lies inside it. A target not made yet is looked for from the deepest folder of its way there.
bool landsWithin(const FolderBoundary &origin, const FolderBoundary &into, const QString &below,
                 const QString &targetFolder)
{
    // What stands at the folder held itself, looked at now.
    const Result<FolderBoundary::Item> held = origin.item(QString());
    if (!held || held.value().kind != FolderBoundary::Kind::Folder)
        return false;
    const FolderBoundary::Identity source = held.value().identity;
    if (into.open())
        return into.liesWithin(below, source).valueOr(false);
    QString made = targetFolder;
    while (!made.isEmpty() && !QFileInfo(made).isDir()) {
        const QString up = QFileInfo(made).path();
        made = up == made ? QString() : up;
    }
    return !made.isEmpty() && FolderBoundary(made).liesWithin({}, source).valueOr(false);
}

// At most a screenful of names.
QString screenful(const QStringList &names)
{
    constexpr qsizetype kShown = 20;
    QString text = names.mid(0, kShown).join(QLatin1Char('\n'));
    if (names.size() > kShown)
        text += QStringLiteral("\n... and %1 more").arg(names.size() - kShown);
    return text;
}

// What of the source a copy left out, and what it wrote nothing to in the target.
QString leftOutText(const QStringList &leftOut, const QString &source, const QStringList &notWritten,
                    const QString &target)
{
    QStringList parts;
    if (!leftOut.isEmpty()) {
        parts << QStringLiteral("These in \"%1\" were not copied:\n\n%2")
                     .arg(QDir::toNativeSeparators(source), screenful(leftOut));
    }
    if (!notWritten.isEmpty()) {
        parts << QStringLiteral("Nothing was written to these in \"%1\", for a link on the way leads out of "
                                "it, to itself or nowhere:\n\n%2")
                     .arg(QDir::toNativeSeparators(target), screenful(notWritten));
    }
    return parts.join(QStringLiteral("\n\n"));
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
    const bool isFolder = file.isEmpty();
    const QString sourcePath = isFolder ? origin.folder() : joinPath(origin.folder(), file);
    const QString target = targetFolder + QLatin1Char('/') + name;
    // The copy of a folder into itself would never end; the copy onto itself replaces nothing. Both are
    // told by what the folders and files are, wherever they are now and whatever path names them.
    if (isFolder && landsWithin(origin, into, below, targetFolder)) {
        m_prompts.message(QStringLiteral("Cannot copy \"%1\": the destination folder is the source folder or "
                                         "lies inside it.")
                              .arg(name),
                          MsgButtons::OK, MsgIcon::Critical, errorTitle);
        return false;
    }
    const QString root = below.isEmpty() ? name : below + QLatin1Char('/') + name;
    if (!isFolder) {
        const Result<FolderBoundary::Item> read = origin.item(file);
        const Result<FolderBoundary::Item> there = into.item(root);
        if (read && there && there.value().kind == FolderBoundary::Kind::File &&
            there.value().identity == read.value().identity)
            return true;
    }
    if (const Result<QString> rootPlace = into.path(root); !rootPlace) {
        m_prompts.message(QStringLiteral("Cannot copy \"%1\": %2").arg(name, rootPlace.error().reason),
                          MsgButtons::OK, MsgIcon::Critical, errorTitle);
        return false;
    }
    CopyPlan plan;
    if (isFolder) {
        Result<CopyPlan> planned = planCopy(origin);
        if (!planned) {
            m_prompts.message(QStringLiteral("Cannot copy \"%1\": %2").arg(name, planned.error().why()),
                              MsgButtons::OK, MsgIcon::Critical, errorTitle);
            return false;
        }
        plan = std::move(planned.value());
        findExisting(plan, into, root);
    } else {
        plan.files.push_back({file, QString()});
        if (standsThere(into, root))
            plan.existing << QString();
    }
    const auto targetOf = [&](const QString &relative) {
        return relative.isEmpty() ? target : target + QLatin1Char('/') + relative;
    };

    bool replace = true;
    if (!plan.existing.isEmpty()) {
        const QString firstExisting =
            std::find_if(plan.files.cbegin(), plan.files.cend(), [&](const PlannedFile &f) {
                return plan.existing.contains(f.relative);
            })->relative;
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

    // The way to the chosen folder is the user's, links and all.
    const QString madeWay = isFolder ? root : below;
    if ((!usersWay.isEmpty() && !QDir().mkpath(usersWay)) ||
        (!madeWay.isEmpty() && !into.makeFolders(madeWay))) {
        m_prompts.message(
            QStringLiteral("Cannot create the folder \"%1\".").arg(QDir::toNativeSeparators(target)),
            MsgButtons::OK, MsgIcon::Critical, errorTitle);
        return false;
    }
    // A file or folder whose way there passes such a link is named; a link at a file's own name is
    // refused by the copy itself, like any write through a link.
    QStringList notWritten;
    // The files of one folder come one after another: its way is looked at once for them all (the copy
    // of each file walks it again, and refuses a link put on it meanwhile).
    std::optional<QString> reached;
    std::optional<Error> stopped;
    const auto leaveOut = [&](const QString &relative, bool folder) {
        const QString place = landing(root, relative);
        const qsizetype cut = place.lastIndexOf(QLatin1Char('/'));
        const QString way = folder ? place : cut < 0 ? QString() : place.left(cut);
        if (!folder && way == reached)
            return false;
        const Status reaches = into.reaches(way);
        // Out of descriptors, the copy itself can go no further: it stops with that reason.
        if (!reaches && outOfDescriptors(reaches.error()))
            stopped = reaches.error();
        else if (!reaches)
            notWritten << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(place),
                                                       reaches.error().reason);
        reached = reaches && !folder ? std::optional<QString>(way) : std::nullopt;
        return !reaches;
    };
    // What a copy killed before left in the folders written into goes before any file takes its name
    // there, unless a running copy writes it still.
    (void)into.removeStaleTemporaries(madeWay);
    for (const QString &folder : std::as_const(plan.folders)) {
        if (!leaveOut(folder, true) && into.makeFolders(landing(root, folder)))
            (void)into.removeStaleTemporaries(landing(root, folder));
    }

    // Each file counts as many steps of the bar as the files leave room for: the bar moves within a
    // large file.
    const int steps = int(std::clamp<qsizetype>(INT_MAX / (plan.files.size() + 1), 1, 1000));
    QProgressDialog progress(QStringLiteral("Copying..."), QStringLiteral("Cancel"), 0,
                             int(plan.files.size()) * steps, QApplication::activeWindow());
    progress.setWindowTitle(QStringLiteral("Copying..."));
    const ModalLoops::Progress shown(m_loops, progress);
    // Once the window shows, each update of it also handles the pending events (a click on Cancel
    // among them), which cost several times a small file's copy: it is updated a few dozen times a
    // second. The name shows only once the window does (it may come up in setValue): a copy too
    // short to show it formats no name at all.
    QElapsedTimer sinceUpdate;
    sinceUpdate.start();
    const PlannedFile *current = nullptr;
    const PlannedFile *named = nullptr;
    int done = 0;
    // Up once the copy has run a second, whatever the window would estimate by itself.
    QElapsedTimer running;
    running.start();
    const auto update = [&](int value) {
        progress.setValue(value);
        if (!progress.isVisible() && running.hasExpired(1000))
            progress.show();
        else if (progress.isVisible())
            QCoreApplication::processEvents();
        if (progress.isVisible() && current && named != current) {
            progress.setLabelText(
                QStringLiteral("Copying \"%1\"").arg(QFileInfo(targetOf(current->relative)).fileName()));
            named = current;
        }
        sinceUpdate.start();
    };
    // Within a large file and while the disk is waited for, the window lives: its timers and paint, and
    // once it shows the click on Cancel. Until then no input is taken: the main window is blocked
    // throughout.
    const auto live = [&](qint64 copied, qint64 size) {
        if (sinceUpdate.hasExpired(30)) {
            // Short of the end: the bar at its maximum would close the window before the copy ends.
            const int within = size > 0 ? int(std::min(copied, size) * steps / size) : 0;
            if (progress.maximum() > 0)
                update(std::min(done * steps + within, progress.maximum() - 1));
            else
                sinceUpdate.start();
            QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents
                                                                 : QEventLoop::ExcludeUserInputEvents);
        }
        return !progress.wasCanceled();
    };
    // What fails in the target ends the copy; a cancel needs no word.
    const auto failure = [&](const QString &relative, const Error &error) {
        if (progress.wasCanceled())
            return false;
        progress.cancel();
        m_prompts.message(
            QStringLiteral("Cannot copy \"%1\": %2")
                .arg(QDir::toNativeSeparators(relative.isEmpty() ? sourcePath
                                                                 : sourcePath + QLatin1Char('/') + relative),
                     error.why()),
            MsgButtons::OK, MsgIcon::Critical, errorTitle);
        return false;
    };
    // The files copied take their names a batch at a time, all of a batch on the disk first.
    FileBatch batch;
    batch.setPulse(live);
    const auto place = [&](bool last) {
        QString failed;
        const Status placed = last ? batch.finish(&failed) : batch.place(&failed);
        return (placed && !progress.wasCanceled()) ||
               failure(failed.startsWith(target + QLatin1Char('/')) ? failed.mid(target.size() + 1)
                                                                    : QString(),
                       placed ? Error() : placed.error());
    };
    for (const PlannedFile &file : plan.files) {
        current = &file;
        if (!progress.isVisible() || sinceUpdate.hasExpired(30))
            update(done * steps);
        if (progress.wasCanceled())
            return false;
        const bool skipped =
            (!replace && plan.existing.contains(file.relative)) || leaveOut(file.relative, false);
        if (stopped)
            return failure(file.relative, *stopped);
        // A folder given to copy may hold FIFOs or links to devices: only regular files are read. A
        // file takes its name only once it is complete. What fails in the source is left out and
        // named.
        bool sourceFailed = false;
        if (const Status copied = skipped ? Status()
                                          : into.copyFile(origin, file.from, landing(root, file.relative),
                                                          &sourceFailed, &batch);
            !copied) {
            if (!sourceFailed)
                return failure(file.relative, copied.error());
            plan.leftOut << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.from),
                                                         copied.error().why());
        }
        ++done;
        if (batch.full() && !place(false))
            return false;
    }
    if (!place(true))
        return false;
    progress.setValue(progress.maximum());
    if (!plan.leftOut.isEmpty() || !notWritten.isEmpty())
        m_prompts.message(leftOutText(plan.leftOut, sourcePath, notWritten, targetFolder), MsgButtons::OK,
                          MsgIcon::Exclamation);
    return true;
}

} // namespace plendra
