// A start screen command's hold on the project it is about to make or open: taken before anything is
// written, given back when the command ends without the designer showing that project.
#pragma once

#include <QString>
#include <QStringList>

namespace plendra {

class App;
class FolderBoundary;
class Prompts;

class ProjectClaim
{
public:
    // Where another instance edits the project, the user is told so and the claim fails. The project
    // held open as `folder`, by its identity.
    ProjectClaim(App &app, const FolderBoundary &folder);
    // The project to be made at `name` in the folder `parent` holds open.
    ProjectClaim(App &app, const FolderBoundary &parent, const QString &name);
    ~ProjectClaim();
    ProjectClaim(const ProjectClaim &) = delete;
    ProjectClaim &operator=(const ProjectClaim &) = delete;

    explicit operator bool() const { return m_taken; }

    static void reportHeldElsewhere(Prompts &prompts);

private:
    void report();

    App &m_app;
    QStringList m_keys; // the locks it took
    bool m_taken;
};

} // namespace plendra
