#include "designer/openproject.h"

#include "system/folderboundary.h"
#include "system/projectlock.h"

#include <QString>
#include <sys/resource.h>
#include <unistd.h>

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
    auto swept = std::make_shared<const FolderBoundary>(*m_folder, FolderBoundary::Names::Exact);
    stopSweep();
    m_sweep = std::jthread([swept = std::move(swept)](const std::stop_token &stop) {
        // Housekeeping: it yields to the designer wherever both want the processor.
        (void)::setpriority(PRIO_PROCESS, ::gettid(), 19);
        (void)swept->removeStaleTemporariesEverywhere([&stop] { return stop.stop_requested(); });
    });
}

void OpenProject::stopSweep()
{
    // A sweep holds nothing but its own descriptor of the folder: told to stop, it ends between two
    // folders by itself, and the open never waits for it.
    if (m_sweep.joinable()) {
        m_sweep.request_stop();
        m_sweep.detach();
    }
}

void OpenProject::close()
{
    stopSweep();
    m_folder = noFolder();
    m_open = false;
    m_lock.keepOnly(QString());
}

} // namespace plendra
