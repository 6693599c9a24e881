// OpenProject: the project the designer edits, as one object: its folder held open, the lock that keeps
// other editors from it (by the folder's identity) and the sweep of what a killed save left in it, which
// runs beside the designer.
#pragma once

#include <memory>
#include <thread>

namespace plendra {

class FolderBoundary;
class ProjectLock;

// Only an open that succeeded replaces it, and then whole; nothing of it is ever taken from a path's
// text again.
class OpenProject
{
public:
    explicit OpenProject(ProjectLock &lock);
    ~OpenProject();
    OpenProject(const OpenProject &) = delete;
    OpenProject &operator=(const OpenProject &) = delete;

    // The folder held; while no project is open, a boundary with no folder (everything in it fails).
    const FolderBoundary &folder() const { return *m_folder; }
    // Shared with whoever holds it across a dialog: it stays the folder it was though another project
    // opens meanwhile.
    const std::shared_ptr<const FolderBoundary> &shared() const { return m_folder; }
    bool isOpen() const { return m_open; }

    // `opened`, held open and its pages read, is the project now: its lock is kept and every other one
    // released, and the temporaries a killed save left beside its files go, swept on a thread of its own
    // through a descriptor of its own (a project of many folders takes a while); the open does not wait
    // for it, and a save going on meanwhile keeps its own temporary locked. Another open or a close stops
    // the sweep between two folders without waiting for it; the end of this waits for it to stop.
    void replace(std::shared_ptr<const FolderBoundary> opened);
    // No project is open any more, and no lock is held for one.
    void close();

private:
    void stopSweep();

    ProjectLock &m_lock;
    std::shared_ptr<const FolderBoundary> m_folder;
    bool m_open = false;
    std::jthread m_sweep; // last: stopped and waited for first
};

} // namespace plendra
