#include "system/copyplan.h"

#include "system/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace plendra {

namespace {

using Kind = FolderBoundary::Kind;

// A link to a folder met in the walk, followed once the folders themselves are planned.
struct FolderLink
{
    QString target;      // the real folder it leads to
    QString relative;    // where its copy lands, and the way to it through the link
    QStringList entered; // the real folders the link lies in, the copy's root first
};

class CopyPlanner
{
public:
    CopyPlanner(const FolderBoundary &source, CopyPlan &plan) : m_source(source), m_plan(plan) {}

    Status plan()
    {
        const Result<FolderBoundary::Item> root = m_source.item({});
        if (!root)
            return root.error();
        const Result<QList<FolderBoundary::Entry>> entries = m_source.entries({});
        if (!entries)
            return entries.error();
        m_copies[root.value().realPath] = 1;
        planEntries({}, entries.value(), {root.value().realPath});
        // Links met while a link's folder is copied join the queue.
        for (std::size_t i = 0; i < m_links.size(); ++i) {
            const FolderLink link = m_links[i];
            if (m_copies.value(link.target) >= kMostCopies) {
                leaveOut(link.relative, QStringLiteral("it leads to a folder copied already"));
                continue;
            }
            ++m_copies[link.target];
            QStringList entered = link.entered;
            entered << link.target;
            planFolder(link.relative, entered);
        }
        return {};
    }

private:
    static constexpr int kMostCopies = 2;

    void leaveOut(const QString &relative, const QString &why)
    {
        m_plan.leftOut << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(relative), why);
    }

    // The folder at `relative` and what it holds, unless it cannot be read: then it is left out whole.
    void planFolder(const QString &relative, const QStringList &entered)
    {
        const Result<QList<FolderBoundary::Entry>> entries = m_source.entries(relative);
        if (!entries) {
            leaveOut(relative, QStringLiteral("it cannot be read (%1)").arg(entries.error().why()));
            return;
        }
        m_plan.folders << relative;
        planEntries(relative, entries.value(), entered);
    }

    // What the folder at `relative` holds. `entered` holds the real folders the walk is inside, the
    // copy's root first.
    void planEntries(const QString &relative, const QList<FolderBoundary::Entry> &entries,
                     const QStringList &entered)
    {
        for (const FolderBoundary::Entry &entry : entries) {
            const QString at = relative.isEmpty() ? entry.name : relative + QLatin1Char('/') + entry.name;
            switch (entry.kind) {
            case Kind::File:
                m_plan.files.push_back({at, at});
                break;
            case Kind::Folder:
                planSubfolder(at, entered);
                break;
            case Kind::Link:
                planLink(at, entered);
                break;
            case Kind::Other:
                leaveOut(at, QStringLiteral("it is no regular file"));
                break;
            case Kind::Missing: // gone since the folder was read
                break;
            }
        }
    }

    void planSubfolder(const QString &at, const QStringList &entered)
    {
        const Result<FolderBoundary::Item> folder = m_source.item(at);
        if (!folder || folder.value().kind != Kind::Folder) {
            leaveOut(at, folder ? QStringLiteral("it changed while it was copied") : folder.error().why());
            return;
        }
        const QString real = folder.value().realPath;
        if (m_copies.value(real) >= kMostCopies) {
            // Only in a folder copied through a link: where it is, it is met first.
            leaveOut(at, QStringLiteral("it is a folder copied already"));
            return;
        }
        ++m_copies[real];
        planFolder(at, entered + QStringList{real});
    }

    void planLink(const QString &at, const QStringList &entered)
    {
        const Result<FolderBoundary::Item> target = m_source.item(at);
        if (!target || target.value().kind == Kind::Missing) {
            // Only the words come from its path: a link to itself, or to a loop of links, leads to
            // nothing that exists.
            leaveOut(at, QFileInfo::exists(joinPath(m_source.folder(), at))
                             ? QStringLiteral("it leads outside the folder")
                             : QStringLiteral("it leads nowhere"));
            return;
        }
        if (target.value().kind == Kind::File) {
            m_plan.files.push_back({at, at});
            return;
        }
        if (target.value().kind != Kind::Folder) {
            leaveOut(at, QStringLiteral("it is no regular file"));
            return;
        }
        const QString real = target.value().realPath;
        // A link to a folder the walk is inside (or to one holding it) would copy without end.
        if (std::any_of(entered.cbegin(), entered.cend(),
                        [&](const QString &inside) { return isWithinFolder(inside, real); })) {
            leaveOut(at, QStringLiteral("it leads back into a folder that holds it"));
            return;
        }
        m_links.push_back({real, at, entered});
    }

    const FolderBoundary &m_source;
    CopyPlan &m_plan;
    std::vector<FolderLink> m_links;
    QHash<QString, int> m_copies; // by real folder, the times its content is planned
};

} // namespace

Result<CopyPlan> planCopy(const FolderBoundary &source)
{
    CopyPlan plan;
    if (Status planned = CopyPlanner(source, plan).plan(); !planned)
        return planned.error();
    std::sort(plan.folders.begin(), plan.folders.end());
    std::sort(plan.files.begin(), plan.files.end(),
              [](const PlannedFile &a, const PlannedFile &b) { return a.relative < b.relative; });
    return plan;
}

} // namespace plendra
