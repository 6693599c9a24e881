// Form12: the page manager, a child window of the main window with the project's page list.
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

    ListBox *l; // one item per page

private:
    App &m_app;
};

} // namespace plendra
