// The accessible face of a child window's frame in the main window's work area: named by its title, as
// Qt's own face is, and by the child's name while the title is empty (a page without a caption), so a
// screen reader never meets a nameless window.
#pragma once

#include "toolkit/widgetaccessible.h"

class QMdiSubWindow;

namespace plendra {

class ChildFrameAccessible : public WidgetAccessible
{
public:
    explicit ChildFrameAccessible(QMdiSubWindow *frame);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

private:
    QMdiSubWindow *frame() const;
};

} // namespace plendra
