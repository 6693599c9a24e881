// Form16: the objects window, listing the page's objects with duplicate and delete buttons.
#pragma once

#include "toolkit/listbox.h"

#include <QWidget>

class QPushButton;

namespace plendra {

class App;

class Form16 : public QWidget
{
    Q_OBJECT
public:
    explicit Form16(App &app, QWidget *parent = nullptr);

    QPushButton *cop; // duplicate: writes 4 into the designer's command box
    QPushButton *del; // delete: writes 5
    ListBox *l;       // the page's objects

private:
    App &m_app;
};

} // namespace plendra
