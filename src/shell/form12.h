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

private:
    App &m_app;
};

} // namespace plendra
