// A start screen command's hold on the project it is about to make or open: taken before anything is
// written, given back when the command ends without the designer showing that project.
#pragma once

#include <QString>

namespace plendra {

class App;
class Prompts;

class ProjectClaim
{
public:
    // Where another instance edits the project, the user is told so and the claim fails.
    ProjectClaim(App &app, const QString &project);
    ~ProjectClaim();
    ProjectClaim(const ProjectClaim &) = delete;
    ProjectClaim &operator=(const ProjectClaim &) = delete;

    explicit operator bool() const { return m_taken; }

    static void reportHeldElsewhere(Prompts &prompts);

private:
    App &m_app;
    QString m_project;
    bool m_taken;
};

} // namespace plendra
