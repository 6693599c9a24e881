// The main window's menu items and bar buttons: their texts, shortcuts, tool tips, pictures and hints,
// and what each click runs.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QMenu;
class QToolBar;

namespace plendra {

class App;
class MDIForm1;

class MainCommands
{
public:
    MainCommands(App &app, MDIForm1 &main);

    // Builds the menus and the three bars of the main window and wires every item.
    void build();

private:
    using Step = std::function<void()>;
    struct Item
    {
        const char *name; // null: a separator
        const char *text;
        const char *shortcut;
        Step run;
    };
    struct Button
    {
        const char *name; // "page": the page list; "autosave": the Auto Save box and its countdown
        const char *tip;
        Step run;
        const char *hint; // null: no hint
    };

    Step code(const char *text) const;
    void addMenu(QMenu *&menu, const char *name, const char *title, const std::vector<Item> &items);
    void addBar(QToolBar *bar, const std::vector<Button> &buttons);

    App &m_app;
    MDIForm1 &m_main;
};

} // namespace plendra
