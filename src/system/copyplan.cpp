#include "system/copyplan.h"

#include "system/fileops.h"
#include "system/filereplacement.h"
#include "system/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <optional>

namespace plendra {

// Folders counted by what they are (found by the hash's lookup in this namespace).
static size_t qHash(const FolderBoundary::Identity &identity, size_t seed = 0)
{
    return qHashMulti(seed, identity.device, identity.inode);
}

namespace {

using Kind = FolderBoundary::Kind;
using Identity = FolderBoundary::Identity;

// A folder of the copy: where it lies once links are followed (to tell one that holds another) and what it
// is, wherever it is moved meanwhile (to count its copies).
struct RealFolder
{
    QString path;
    Identity identity;
};

// A link to a folder met in the walk, followed once the folders themselves are planned.
struct FolderLink
{
    RealFolder target;         // the folder it leads to
    QString relative;          // where its copy lands, and the way to it through the link
    QList<RealFolder> entered; // the folders the link lies in, the copy's root first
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
        const RealFolder top{root.value().realPath, root.value().identity};
        m_copies[top.identity] = 1;
        planEntries({}, entries.value(), {top});
        // Links met while a link's folder is copied join the queue.
        for (std::size_t i = 0; i < m_links.size(); ++i) {
            const FolderLink link = m_links[i];
            if (m_copies.value(link.target.identity) >= kMostCopies) {
                leaveOut(link.relative, QStringLiteral("it leads to a folder copied already"));
                continue;
            }
            ++m_copies[link.target.identity];
            QList<RealFolder> entered = link.entered;
            entered << link.target;
            planFolder(link.relative, entered);
        }
        if (m_failed)
            return *m_failed;
        return {};
    }

private:
    static constexpr int kMostCopies = 2;

    void leaveOut(const QString &relative, const QString &why)
    {
        m_plan.leftOut << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(relative), why);
    }

    // The folder at `relative` and what it holds, unless it cannot be read: then it is left out whole.
    void planFolder(const QString &relative, const QList<RealFolder> &entered)
    {
        const Result<QList<FolderBoundary::Entry>> entries = m_source.entries(relative);
        // Out of descriptors, the copy could read no folder more: it stops with that reason.
        if (!entries && outOfDescriptors(entries.error())) {
            m_failed = entries.error();
            return;
        }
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
                     const QList<RealFolder> &entered)
    {
        for (const FolderBoundary::Entry &entry : entries) {
            const QString at = relative.isEmpty() ? entry.name : relative + QLatin1Char('/') + entry.name;
            switch (entry.kind) {
            case Kind::File:
                // What a program killed while it wrote left behind is no file of the folder.
                if (!FileReplacement::isTemporaryName(entry.name))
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

    void planSubfolder(const QString &at, const QList<RealFolder> &entered)
    {
        const Result<FolderBoundary::Item> folder = m_source.item(at);
        if (!folder || folder.value().kind != Kind::Folder) {
            leaveOut(at, folder ? QStringLiteral("it changed while it was copied") : folder.error().why());
            return;
        }
        const RealFolder real{folder.value().realPath, folder.value().identity};
        if (m_copies.value(real.identity) >= kMostCopies) {
            // Only in a folder copied through a link: where it is, it is met first.
            leaveOut(at, QStringLiteral("it is a folder copied already"));
            return;
        }
        ++m_copies[real.identity];
        planFolder(at, entered + QList<RealFolder>{real});
    }

    void planLink(const QString &at, const QList<RealFolder> &entered)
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
        const RealFolder real{target.value().realPath, target.value().identity};
        // A link to a folder the walk is inside (or to one holding it) would copy without end.
        if (std::any_of(entered.cbegin(), entered.cend(), [&](const RealFolder &inside) {
                return inside.identity == real.identity || isWithinFolder(inside.path, real.path);
            })) {
            leaveOut(at, QStringLiteral("it leads back into a folder that holds it"));
            return;
        }
        m_links.push_back({real, at, entered});
    }

    const FolderBoundary &m_source;
    CopyPlan &m_plan;
    std::vector<FolderLink> m_links;
    QHash<Identity, int> m_copies; // by folder, the times its content is planned
    std::optional<Error> m_failed; // what stopped the plan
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
