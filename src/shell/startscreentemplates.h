// The start screen's 23 sample templates: their buttons with previews and the labels under them,
// and the command all of them run: copy the template folder into a chosen folder, bring the player
// files and stock sounds up to date in the copy, and open it.
#pragma once

#include <QString>
#include <vector>

namespace plendra {

class App;
class FolderBoundary;
class Form4;
class Label;
class StyleButton;

class StartScreenTemplates
{
public:
    struct Entry
    {
        StyleButton *button;
        Label *label;
        QString folder; // the template's folder under "smp", and the new project folder's name
    };

    StartScreenTemplates(App &app, Form4 &form);

    // Makes the buttons and labels in the start screen's panes and wires the buttons' clicks.
    void build();
    const std::vector<Entry> &entries() const { return m_entries; }

    // The command of a template button: asks for a folder, copies the template into it, refreshes
    // the player files and sounds in the copy, opens it and closes the start screen. A cancelled
    // dialog empties `Form4.t`; a cancelled or failed copy stops before anything is opened.
    void copyTemplate(const QString &folder);

private:
    // The player files and sounds into the project folder `project` of the folder chosen, held as `into`.
    void copyProgramFiles(const FolderBoundary &into, const QString &project);

    App &m_app;
    Form4 &m_form;
    std::vector<Entry> m_entries;
};

} // namespace plendra
