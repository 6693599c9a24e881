#include "designer/openproject.h"

#include "system/folderboundary.h"
#include "system/projectlock.h"

#include <QString>

namespace plendra {

namespace {

std::shared_ptr<const FolderBoundary> noFolder()
{
    return std::make_shared<const FolderBoundary>(QString(), QStringLiteral("the project folder"));
}

} // namespace

OpenProject::OpenProject(ProjectLock &lock) : m_lock(lock), m_folder(noFolder()) {}

OpenProject::~OpenProject() = default;

void OpenProject::replace(std::shared_ptr<const FolderBoundary> opened)
{
    m_folder = std::move(opened);
    m_open = true;
    m_lock.keepOnly(*m_folder);
    // What a save or a copy killed half way left beside its file goes, from every folder of the project,
    // unless a save is writing it still.
    (void)m_folder->removeStaleTemporariesEverywhere();
}

void OpenProject::close()
{
    m_folder = noFolder();
    m_open = false;
    m_lock.keepOnly(QString());
}

} // namespace plendra
