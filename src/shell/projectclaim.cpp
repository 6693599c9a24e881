#include "shell/projectclaim.h"

#include "app/app.h"

namespace plendra {

ProjectClaim::ProjectClaim(App &app, const QString &project)
    : m_app(app), m_project(project),
      m_taken(app.projectLock().claim(project) == ProjectLock::Claim::Taken)
{
    if (!m_taken)
        reportHeldElsewhere(app.prompts());
}

ProjectClaim::~ProjectClaim()
{
    // Opened, the project is the designer's: its lock stays (see Form1::Pat_Change).
    if (m_taken)
        m_app.projectLock().releaseUnlessOpen(m_project);
}

void ProjectClaim::reportHeldElsewhere(Prompts &prompts)
{
    prompts.message(QStringLiteral("The project is open in another Plendra window."), MsgButtons::OK,
                    MsgIcon::Exclamation);
}

} // namespace plendra
