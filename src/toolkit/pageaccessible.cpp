#include "toolkit/pageaccessible.h"

#include "toolkit/objectstack.h"

namespace plendra {

PageAccessible::PageAccessible(QWidget *page)
    : QAccessibleWidget(page, QAccessible::Client), m_stack(ObjectStack::ofPage(*page))
{
}

int PageAccessible::childCount() const
{
    const ObjectStack *s = stack();
    return s ? s->pageWidgetCount() : QAccessibleWidget::childCount();
}

QAccessibleInterface *PageAccessible::child(int index) const
{
    const ObjectStack *s = stack();
    if (!s)
        return QAccessibleWidget::child(index);
    QWidget *w = s->pageWidget(index);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

int PageAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const ObjectStack *s = stack();
    if (!s)
        return QAccessibleWidget::indexOfChild(child);
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return s->pageWidgetIndex(*static_cast<const QWidget *>(child->object()));
}

} // namespace plendra
