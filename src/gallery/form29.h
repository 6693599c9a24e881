// Form29: the menu bar editor. The action editor hands a menu item's action list over through `tot`.
#pragma once

#include "toolkit/hiddenbox.h"

#include <QWidget>

namespace plendra {

class App;

class Form29 : public QWidget
{
    Q_OBJECT
public:
    explicit Form29(App &app, QWidget *parent = nullptr);

    HiddenBox tot{QStringLiteral("tot")}; // the selected menu item's action list

private:
    App &m_app;
};

} // namespace plendra
