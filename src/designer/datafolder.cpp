/*
 * Chooses the project's subfolder named "data", in whatever case, and returns a boundary made from
 * the project and that name. The folder identified by the caller comes first, then the first one
 * holding an .esr file, then the first in name order. When the entries cannot be read or no such
 * folder exists, the project's own boundary is returned.
 */
#include "designer/datafolder.h"

#include <QStringList>

namespace plendra {

namespace {

const QString kDataFolder = QStringLiteral("data");

bool holdsPages(const FolderBoundary &project, const QString &folder)
{
    const Result<QStringList> files = project.files(folder);
    // A folder that cannot be listed counts as having no pages, so the search moves on to the
    // next.
    if (!files)
        return false;
    for (const QString &name : files.value())
        if (name.endsWith(QLatin1String(".esr"), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

std::shared_ptr<const FolderBoundary> withDataFolder(std::shared_ptr<const FolderBoundary> project,
                                                     const std::optional<FolderBoundary::Identity> &through)
{
    const Result<QList<FolderBoundary::Entry>> entries = project->entries();
    if (!entries)
        return project;
    // Each folder of the name, as it stands (a link followed only where it stays inside), in the order a
    // name is matched: the exact name first, then the others by name.
    QStringList names;
    for (const FolderBoundary::Entry &entry : entries.value())
        if (entry.name.compare(kDataFolder, Qt::CaseInsensitive) == 0)
            names << entry.name;
    names.sort();
    // Sorting puts capitals first, as in DATA, Data, data, so the exact name has to be moved to
    // the front.
    if (names.removeAll(kDataFolder) > 0)
        names.prepend(kDataFolder);
    QList<std::pair<QString, FolderBoundary::Identity>> folders;
    for (const QString &name : names) {
        const Result<FolderBoundary::Item> item = project->item(name);
        // A plain file of that name, or an item that cannot be read, drops out here.
        if (item && item.value().kind == FolderBoundary::Kind::Folder)
            folders.append({name, item.value().identity});
    }
    if (folders.isEmpty())
        return project;
    QString chosen;
    for (const auto &[name, identity] : folders)
        if (through && identity == *through)
            chosen = name;
    // The empty test skips this search after an identity match and ends it at the first folder
    // with pages.
    for (qsizetype i = 0; chosen.isEmpty() && i < folders.size(); ++i)
        if (holdsPages(*project, folders[i].first))
            chosen = folders[i].first;
    if (chosen.isEmpty())
        chosen = folders.first().first;
    return std::make_shared<const FolderBoundary>(*project, chosen);
}

} // namespace plendra
