#include "toolkit/pageaccessible.h"

#include "toolkit/objectlayers.h"

#include <QFocusFrame>
#include <QMenu>

namespace plendra {

PageAccessible::PageAccessible(QWidget *page) : QAccessibleWidget(page, QAccessible::Client) {}

// The widgets Qt lists as a widget's children, the layers' objects in the layers' place.
QWidgetList PageAccessible::shownChildren() const
{
    QWidgetList children;
    for (QWidget *w : ObjectLayers::stacked(*widget()))
        if (!w->isWindow() && !qobject_cast<QFocusFrame *>(w) && !qobject_cast<QMenu *>(w))
            children.append(w);
    return children;
}

int PageAccessible::childCount() const
{
    return int(shownChildren().size());
}

QAccessibleInterface *PageAccessible::child(int index) const
{
    const QWidgetList children = shownChildren();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                 : nullptr;
}

int PageAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return int(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
}

} // namespace plendra
