#include "system/foldercopy.h"

#include "system/copyplan.h"
#include "system/filebatch.h"
#include "system/fileops.h"
#include "system/folderboundary.h"
#include "system/paths.h"

#include <QDir>
#include <QFileInfo>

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

// One copy, step by step; each step that fails has said why.
class FolderCopy
{
public:
    FolderCopy(const CopyOrder &order, CopyTalk &talk)
        : m_order(order), m_talk(talk), m_isFolder(order.file.isEmpty()),
          m_sourcePath(m_isFolder ? order.origin.folder() : joinPath(order.origin.folder(), order.file)),
          m_target(order.targetFolder + QLatin1Char('/') + order.name),
          m_root(order.below.isEmpty() ? order.name : order.below + QLatin1Char('/') + order.name)
    {
    }

    bool run()
    {
        bool same = false;
        if (!mayCopy(same))
            return false;
        if (same)
            return true;
        if (!plan() || !askReplace() || !makeFolders())
            return false;
        if (!copyFiles())
            return false;
        if (!m_plan.leftOut.isEmpty() || !m_notWritten.isEmpty())
            (void)m_talk.ask(leftOutText(m_plan.leftOut, m_sourcePath, m_notWritten, m_order.targetFolder),
                             MsgButtons::OK, MsgIcon::Exclamation, QString(), true);
        return true;
    }

private:
    bool refuse(const QString &text)
    {
        (void)m_talk.ask(text, MsgButtons::OK, MsgIcon::Critical, errorTitle, true);
        return false;
    }

    // The copy of a folder into itself would never end; the copy of a file onto itself (`same`) replaces
    // nothing. Both are told by what the folders and files are, wherever they are now and whatever path
    // names them.
    bool mayCopy(bool &same)
    {
        const CopyOrder &o = m_order;
        if (m_isFolder && landsWithin(o.origin, o.into, o.below, o.targetFolder))
            return refuse(QStringLiteral("Cannot copy \"%1\": the destination folder is the source folder or "
                                         "lies inside it.")
                              .arg(o.name));
        if (!m_isFolder) {
            const Result<FolderBoundary::Item> read = o.origin.item(o.file);
            const Result<FolderBoundary::Item> there = o.into.item(m_root);
            same = read && there && there.value().kind == FolderBoundary::Kind::File &&
                   there.value().identity == read.value().identity;
            if (same)
                return true;
        }
        if (const Result<QString> rootPlace = o.into.path(m_root); !rootPlace)
            return refuse(QStringLiteral("Cannot copy \"%1\": %2").arg(o.name, rootPlace.error().reason));
        return true;
    }

    bool plan()
    {
        if (!m_isFolder) {
            m_plan.files.push_back({m_order.file, QString()});
            if (standsThere(m_order.into, m_root))
                m_plan.existing << QString();
            return true;
        }
        Result<CopyPlan> planned = planCopy(m_order.origin);
        if (!planned)
            return refuse(QStringLiteral("Cannot copy \"%1\": %2").arg(m_order.name, planned.error().why()));
        m_plan = std::move(planned.value());
        findExisting(m_plan, m_order.into, m_root);
        return true;
    }

    QString targetOf(const QString &relative) const
    {
        return relative.isEmpty() ? m_target : m_target + QLatin1Char('/') + relative;
    }

    // Once before replacing files that exist: Yes replaces them, No keeps them, Cancel copies nothing.
    bool askReplace()
    {
        if (m_plan.existing.isEmpty())
            return true;
        const QString firstExisting =
            std::find_if(m_plan.files.cbegin(), m_plan.files.cend(), [&](const PlannedFile &f) {
                return m_plan.existing.contains(f.relative);
            })->relative;
        const QString first = QFileInfo(targetOf(firstExisting)).fileName();
        const QString text =
            m_plan.existing.size() == 1
                ? QStringLiteral("The file \"%1\" already exists in \"%2\".\n\nDo you want to replace it?")
                      .arg(first, QDir::toNativeSeparators(QFileInfo(targetOf(firstExisting)).absolutePath()))
                : QStringLiteral(
                      "%1 files already exist in \"%2\", such as \"%3\".\n\nDo you want to replace them?")
                      .arg(m_plan.existing.size())
                      .arg(QDir::toNativeSeparators(m_target), first);
        switch (m_talk.ask(text, MsgButtons::YesNoCancel, MsgIcon::Question, replaceTitle, false)) {
        case MsgResult::Yes:
            return true;
        case MsgResult::No:
            m_replace = false;
            return true;
        default:
            return false;
        }
    }

    // The folders written in, made and swept of what a copy killed before left there, before any file
    // takes its name there (unless a running copy writes it still). The way to the chosen folder is the
    // user's, links and all.
    bool makeFolders()
    {
        const CopyOrder &o = m_order;
        m_madeWay = m_isFolder ? m_root : o.below;
        if ((!o.usersWay.isEmpty() && !QDir().mkpath(o.usersWay)) ||
            (!m_madeWay.isEmpty() && !o.into.makeFolders(m_madeWay)))
            return refuse(
                QStringLiteral("Cannot create the folder \"%1\".").arg(QDir::toNativeSeparators(m_target)));
        (void)o.into.removeStaleTemporaries(m_madeWay);
        for (const QString &folder : std::as_const(m_plan.folders)) {
            if (!leaveOut(folder, true) && o.into.makeFolders(landing(m_root, folder)))
                (void)o.into.removeStaleTemporaries(landing(m_root, folder));
        }
        return true;
    }

    // Whether the way to a place in the target passes a link that leads out, to itself or nowhere: such
    // a place is named and left out; a link at a file's own name is refused by the copy itself, like any
    // write through a link. The files of one folder come one after another: its way is looked at once for
    // them all (the copy of each file walks it again, and refuses a link put on it meanwhile).
    bool leaveOut(const QString &relative, bool folder)
    {
        const QString place = landing(m_root, relative);
        const qsizetype cut = place.lastIndexOf(QLatin1Char('/'));
        const QString way = folder ? place : cut < 0 ? QString() : place.left(cut);
        if (!folder && way == m_reached)
            return false;
        const Status reaches = m_order.into.reaches(way);
        // Out of descriptors, the copy itself can go no further: it stops with that reason.
        if (!reaches && outOfDescriptors(reaches.error()))
            m_stopped = reaches.error();
        else if (!reaches)
            m_notWritten << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(place),
                                                         reaches.error().reason);
        m_reached = reaches && !folder ? std::optional<QString>(way) : std::nullopt;
        return !reaches;
    }

    // What fails in the target ends the copy; a cancel needs no word.
    bool failure(const QString &relative, const Error &error)
    {
        if (m_talk.canceled())
            return false;
        return refuse(QStringLiteral("Cannot copy \"%1\": %2")
                          .arg(QDir::toNativeSeparators(relative.isEmpty()
                                                            ? m_sourcePath
                                                            : m_sourcePath + QLatin1Char('/') + relative),
                               error.why()));
    }

    // The files copied take their names a batch at a time, all of a batch on the disk first.
    bool place(FileBatch &batch, bool last)
    {
        QString failed;
        const Status placed = last ? batch.finish(&failed) : batch.place(&failed);
        if (placed && !m_talk.canceled())
            return true;
        return failure(failed.startsWith(m_target + QLatin1Char('/')) ? failed.mid(m_target.size() + 1)
                                                                      : QString(),
                       placed ? Error() : placed.error());
    }

    bool copyFiles()
    {
        // Each file counts as many steps of the bar as the files leave room for: the bar moves within a
        // large file, short of the end (the copy ends after its last file is named).
        const int steps = int(std::clamp<qsizetype>(INT_MAX / (m_plan.files.size() + 1), 1, 1000));
        const int maximum = int(m_plan.files.size()) * steps;
        int done = 0;
        const PlannedFile *current = nullptr;
        const auto report = [&](int within) {
            m_talk.progress(std::min(done * steps + within, std::max(maximum - 1, 0)), maximum,
                            !current                      ? QString()
                            : current->relative.isEmpty() ? m_order.name
                                                          : current->relative);
        };
        FileBatch batch(m_order.sync);
        batch.setPulse([&](qint64 copied, qint64 size) {
            report(size > 0 ? int(std::min(copied, size) * steps / size) : 0);
            return !m_talk.canceled();
        });
        for (const PlannedFile &file : m_plan.files) {
            current = &file;
            report(0);
            if (m_talk.canceled())
                return false;
            const bool skipped =
                (!m_replace && m_plan.existing.contains(file.relative)) || leaveOut(file.relative, false);
            if (m_stopped)
                return failure(file.relative, *m_stopped);
            // A folder given to copy may hold FIFOs or links to devices: only regular files are read. A
            // file takes its name only once it is complete. What fails in the source is left out and
            // named.
            bool sourceFailed = false;
            if (const Status copied =
                    skipped ? Status()
                            : m_order.into.copyFile(m_order.origin, file.from, landing(m_root, file.relative),
                                                    &sourceFailed, &batch);
                !copied) {
                if (!sourceFailed)
                    return failure(file.relative, copied.error());
                m_plan.leftOut << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.from),
                                                               copied.error().why());
            }
            ++done;
            if (batch.full() && !place(batch, false))
                return false;
        }
        return place(batch, true);
    }

    const CopyOrder &m_order;
    CopyTalk &m_talk;
    const bool m_isFolder;
    const QString m_sourcePath;
    const QString m_target; // shown
    const QString m_root;   // where it lands below the target's boundary
    CopyPlan m_plan;
    bool m_replace = true;
    QString m_madeWay;
    QStringList m_notWritten;
    std::optional<QString> m_reached;
    std::optional<Error> m_stopped;
};

} // namespace

bool runFolderCopy(const CopyOrder &order, CopyTalk &talk)
{
    return FolderCopy(order, talk).run();
}

} // namespace plendra
