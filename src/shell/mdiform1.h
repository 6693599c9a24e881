// MDIForm1: the main window, a frame for the designer, the properties panel and the tool windows, with
// the menus, the three button bars, the status bar and auto-save.
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/statusbar.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"

#include <QMainWindow>
#include <QMap>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace plendra {

class App;
class AutoSave;
class MainCommands;
class ProjectSteps;
class ViewSteps;

class MDIForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIForm1(App &app, QWidget *parent = nullptr);
    ~MDIForm1() override;

    QMdiArea *mdiArea() const { return m_mdiArea; }

    // Lays out the child windows and shows the tip of the day; run once, after App holds the window.
    void MDIForm_Load();

    ComboBox *page;   // page numbers, "1", "2", ...; tool tip "Page No"
    StatusBar *st;    // panels from 1: 2 the hint, 4 the auto-save count, 5 the pointer position
    CheckBox *Check2; // "Auto Save"
    TextBox *Text1;   // ticks left to the next auto-save
    Timer *Timer1;    // one countdown tick every 799 ms

    // The bars: main bar at the top, tools bar below it, tools box at the left edge.
    QToolBar *Picture1;
    QToolBar *Picture2;
    QToolBar *Picture3;
    QMenu *filee, *Objectt, *ve, *tols, *proj, *hlp;

    // Main bar buttons that other windows write.
    StyleButton *ActiveButton21; // duplicate
    StyleButton *ActiveButton22; // delete
    StyleButton *ActiveButton7;  // "Change Control Cursor"

    // Every bar button and menu item by its name (for the windows and tests that reach them by name).
    StyleButton *button(const QString &name) const { return m_buttons.value(name); }
    QAction *item(const QString &name) const { return m_items.value(name); }
    const QMap<QString, StyleButton *> &buttons() const { return m_buttons; }
    const QMap<QString, QAction *> &items() const { return m_items; }

    // The password lock takes away, and the unlock gives back, every menu command that edits the project:
    // the five top menus with their shortcuts, and the Tools menu's menu bar editor.
    void setProjectCommandsEnabled(bool on);

    // The main window's own steps, for the windows that run them (Exit on a close request).
    ProjectSteps &projectSteps() { return *m_project; }
    ViewSteps &viewSteps() { return *m_view; }
    AutoSave &autoSave() { return *m_autoSave; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class MainCommands;
    void buildStatusBar();
    QToolBar *makeBar(const QString &name, const QString &readerName, Qt::ToolBarArea area);

    App &m_app;
    QMdiArea *m_mdiArea;
    QMap<QString, StyleButton *> m_buttons;
    QMap<QString, QAction *> m_items;
    std::unique_ptr<ProjectSteps> m_project;
    std::unique_ptr<ViewSteps> m_view;
    std::unique_ptr<AutoSave> m_autoSave;
    std::unique_ptr<MainCommands> m_commands;
    bool m_loaded = false;
    // The tip of the day waits for the main window to be on screen, then comes up over it.
    bool m_tipPending = false;
};

} // namespace plendra
