// Form12: the page manager, a list of the project's pages with previous, next and "Clone".
#pragma once

#include "controls/stylebutton.h"
#include "toolkit/frame.h"
#include "toolkit/listbox.h"

#include <QWidget>

namespace plendra {

class App;

class Form12 : public QWidget
{
    Q_OBJECT
public:
    explicit Form12(App &app, QWidget *parent = nullptr);

    Frame *Frame1;               // "Page No."
    ListBox *l;                  // "Page1", "Page2", ...
    StyleButton *ActiveButton14; // previous page
    StyleButton *ActiveButton13; // next page
    StyleButton *StyleButton4;   // "Clone"

    void ActiveButton14_Click();
    void ActiveButton13_Click();
    void StyleButton4_Click();
    // A pick in the list (also a ListIndex set by code): saves the page, shows the picked one and parks
    // the page's mover/resizer. After a failed save the user may stay; the list then shows the page again.
    void l_Click();
    // Puts the list's selection on the page shown, without running the list's click.
    void followPage();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Refills the three page lists from the data folder.
    void refillPageLists();

    App &m_app;
    bool m_showingPageAgain = false;
};

} // namespace plendra
