/*
 * Ties a project's lock to an object's lifetime: construction claims it and reports a refusal,
 * destruction releases the keys unless the project is open.
 */
#include "shell/projectclaim.h"

#include "app/app.h"
#include "system/folderboundary.h"

namespace plendra {

// The claim fills m_keys while m_taken is being initialised, so m_keys must stay declared before
// m_taken; otherwise it would not yet be constructed.
ProjectClaim::ProjectClaim(App &app, const FolderBoundary &folder)
    : m_app(app), m_taken(app.projectLock().claim(folder, false, &m_keys) == ProjectLock::Claim::Taken)
{
    report();
}

ProjectClaim::ProjectClaim(App &app, const FolderBoundary &parent, const QString &name)
    : m_app(app), m_taken(app.projectLock().claimToMake(parent, name, &m_keys) == ProjectLock::Claim::Taken)
{
    report();
}

void ProjectClaim::report()
{
    if (!m_taken)
        reportHeldElsewhere(m_app.prompts());
}

ProjectClaim::~ProjectClaim()
{
    // Opened, the project is the designer's: its lock stays (see OpenProject).
    m_app.projectLock().releaseUnlessOpen(m_keys);
}

void ProjectClaim::reportHeldElsewhere(Prompts &prompts)
{
    prompts.message(QStringLiteral("The project is open in another Plendra window."), MsgButtons::OK,
                    MsgIcon::Exclamation);
}

} // namespace plendra
