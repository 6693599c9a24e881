// Form29: the menu bar editor, a child window of the main window. Menu-bar mode shows it in place of
// the page.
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

    // Whether the editor can hand the page back (leave menu-bar mode). Until it can, no window offers
    // the way into that mode.
    static constexpr bool leavesMenuBarMode = false;

    HiddenBox tot{QStringLiteral("tot")}; // the selected menu item's action list

private:
    App &m_app;
};

} // namespace plendra
