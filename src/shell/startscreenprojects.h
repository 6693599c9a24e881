// The start screen's project commands: New Project with its worker, Open, and the project opened at
// once when the program starts in a project's Data folder.
#pragma once

#include "system/result.h"

#include <QString>
#include <optional>

namespace plendra {

class App;
class FolderBoundary;
class Form4;

class StartScreenProjects
{
public:
    StartScreenProjects(App &app, Form4 &form);

    // New Project: asks for the name's parent folder, then runs the worker on the target folder.
    void StyleButton5_Click();
    // The worker, on the folder `Form4.t` names: makes the folders, opens the project, copies the player
    // files and sounds, sets the blank page's settings and brings up the main window.
    void Command1_Click();
    // Open: a page file in a project's Data folder opens its project.
    void StyleButton8_Click();
    // Opens the project whose Data folder (holding the first page) is the working folder, and closes
    // the start screen; otherwise does nothing.
    void openAtStart();
    // The project whose Data folder, holding the first page, is the working folder.
    static std::optional<QString> projectOfStartFolder();

    // The project folder of a page file: the folder above its "Data" folder (any letter case); nothing
    // when the file does not lie in such a folder.
    static std::optional<QString> projectOfPageFile(const QString &pageFile);
    // After an open: tells the user, naming the folder and the reason, when the designer could not
    // read the project's data folder; whether the project is open.
    static bool reportFailedOpen(App &app, const QString &folder);
    // The same for an open that came to `opened`.
    static bool reportFailedOpen(App &app, const QString &folder, const Status &opened);

private:
    // The worker on the project `name` in the folder `parent`.
    void makeProject(const QString &parent, const QString &name);
    Status makeBlankProject(const FolderBoundary &chosen, const QString &name, const QString &target);
    // Opens `folder`, reached through its data folder `dataFolder` (the page file's, the working one).
    bool openChosenProject(const QString &folder, const QString &dataFolder);

    App &m_app;
    Form4 &m_form;
};

} // namespace plendra
