#include "shell/ownedwindow.h"

#include "app/app.h"

namespace plendra {

OwnedWindow::OwnedWindow(App &app, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_ownerApp(app)
{
}

void OwnedWindow::setVisible(bool visible)
{
    // The window's type is settled before it shows: changing it later would hide it again.
    if (visible && isHidden())
        m_ownerApp.prepareOwnedWindow(*this);
    QWidget::setVisible(visible);
}

} // namespace plendra
