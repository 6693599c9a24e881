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

void PageAccessible::keepUpWithStack(const ObjectStack &stack) const
{
    if (stack.changes() == m_seen)
        return;
    m_handed.clear();
    m_placeOf.clear();
    m_seen = stack.changes();
}

QAccessibleInterface *PageAccessible::child(int index) const
{
    const ObjectStack *s = stack();
    if (!s)
        return QAccessibleWidget::child(index);
    keepUpWithStack(*s);
    if (size_t(index) < m_handed.size() && m_handed[size_t(index)])
        return m_handed[size_t(index)];
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(s->pageWidget(index));
    if (face) {
        if (size_t(index) >= m_handed.size())
            m_handed.resize(size_t(s->pageWidgetCount()), nullptr);
        m_handed[size_t(index)] = face;
        m_placeOf.insert(face, index);
    }
    return face;
}

int PageAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const ObjectStack *s = stack();
    if (!s)
        return QAccessibleWidget::indexOfChild(child);
    if (!child)
        return -1;
    keepUpWithStack(*s);
    if (const auto known = m_placeOf.constFind(child); known != m_placeOf.cend())
        return known.value();
    if (!child->object() || !child->object()->isWidgetType())
        return -1;
    return s->pageWidgetIndex(*static_cast<const QWidget *>(child->object()));
}

} // namespace plendra
