/*
 * Gives assistive tools the name and state of a child window's frame, and leaves the other texts
 * to WidgetAccessible.
 */
#include "shell/childframeaccessible.h"

#include <QMdiSubWindow>

namespace plendra {

ChildFrameAccessible::ChildFrameAccessible(QMdiSubWindow *frame)
    : WidgetAccessible(frame, QAccessible::Window)
{
}

QMdiSubWindow *ChildFrameAccessible::frame() const
{
    // The cast holds because the constructor takes nothing but a QMdiSubWindow.
    return static_cast<QMdiSubWindow *>(widget());
}

QString ChildFrameAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return WidgetAccessible::text(t);
    QString title = frame()->windowTitle();
    // Qt's placeholder for the modified mark goes first, so a title of "[*]" alone counts as
    // empty.
    title.remove(QStringLiteral("[*]"));
    if (title.isEmpty() && frame()->widget())
        title = frame()->widget()->accessibleName();
    return title;
}

QAccessible::State ChildFrameAccessible::state() const
{
    QAccessible::State s = WidgetAccessible::state();
    s.movable = true;
    s.sizeable = !frame()->isMaximized();
    return s;
}

} // namespace plendra
