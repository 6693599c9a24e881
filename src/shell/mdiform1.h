// MDIForm1: the main window, a frame for the designer, the properties panel and the tool windows.
#pragma once

#include "toolkit/combobox.h"
#include "toolkit/statusbar.h"

#include <QMainWindow>

class QMdiArea;
class QMenu;
class QToolBar;
class QToolButton;

namespace plendra {

class App;

class MDIForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIForm1(App &app, QWidget *parent = nullptr);

    QMdiArea *mdiArea() const { return m_mdiArea; }

    ComboBox *page;              // page numbers, "1", "2", ...
    StatusBar *st;               // panels from 1: 2 the hint, 5 the pointer position
    QToolButton *ActiveButton21; // duplicate
    QToolButton *ActiveButton22; // delete
    QToolButton *ActiveButton7;  // "Change Control Cursor"
    QToolBar *Picture1;          // the button panel
    QToolBar *Picture2;          // the second toolbar
    QToolBar *Picture3;          // the top bar
    QMenu *filee, *Objectt, *ve, *proj, *hlp;

private:
    App &m_app;
    QMdiArea *m_mdiArea;
};

} // namespace plendra
