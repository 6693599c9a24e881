// OwnedWindow: a free window that belongs to the main window while that is shown. Shown then, it is a
// dialog-type window (Qt's X11 backend names an owner only for those) owned by the main window: the
// window manager keeps it above the main window and minimises it with it. Shown before the main window
// (the start screen, the wizard), it is an ordinary window of its own. It stays modeless either way.
#pragma once

#include <QWidget>

namespace plendra {

class App;

class OwnedWindow : public QWidget
{
    Q_OBJECT
public:
    void setVisible(bool visible) override;

protected:
    OwnedWindow(App &app, QWidget *parent, Qt::WindowFlags flags = Qt::Window);

private:
    App &m_ownerApp;
};

} // namespace plendra
