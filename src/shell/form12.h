// Form12: the page manager, a list of the project's pages.
#pragma once

#include "toolkit/listbox.h"

#include <QWidget>

namespace plendra {

class App;

class Form12 : public QWidget
{
    Q_OBJECT
public:
    explicit Form12(App &app, QWidget *parent = nullptr);

    ListBox *l; // "Page1", "Page2", ...

    // A pick in the list (also a ListIndex set by code): saves the page, shows the picked one and parks
    // the page's mover/resizer. After a failed save the user may stay; the list then shows the page again.
    void l_Click();

private:
    App &m_app;
    bool m_showingPageAgain = false;
};

} // namespace plendra
