/*
 * Answers questions about a page's accessible children from its ObjectStack, or from
 * WidgetAccessible when there is no stack. child() gets a face from Qt through handOut(), which
 * remembers it by place and by pointer, and childAt() ends in child() too. indexOfChild() tries
 * those memories before it asks the stack. Both child() and indexOfChild() call keepUpWithStack()
 * first, so remembered faces and places are not used past a change of the stack.
 */
#include "toolkit/pageaccessible.h"

#include "toolkit/objectstack.h"

#include <QRegion>
#include <QWidget>

namespace plendra {

PageAccessible::PageAccessible(QWidget *page)
    : WidgetAccessible(page, QAccessible::Client), m_stack(ObjectStack::ofPage(*page))
{
}

int PageAccessible::childCount() const
{
    const ObjectStack *s = stack();
    return s ? s->readableCount() : WidgetAccessible::childCount();
}

inline void PageAccessible::keepUpWithStack(const ObjectStack &stack) const
{
    if (stack.changes() != m_seen)
        forgetHanded(stack);
}

// The memories are reset together: indexOfChild() uses m_lastHanded as an index into m_handed
// without a bounds check, so clearing the list alone would let it read past the end.
void PageAccessible::forgetHanded(const ObjectStack &stack) const
{
    m_handed.clear();
    m_placeOf.clear();
    m_lastHanded = -1;
    m_seen = stack.changes();
}

QAccessibleInterface *PageAccessible::child(int index) const
{
    const ObjectStack *s = stack();
    if (!s)
        return WidgetAccessible::child(index);
    if (index < 0 || index >= s->readableCount())
        return nullptr;
    keepUpWithStack(*s);
    if (size_t(index) < m_handed.size()) {
        if (QAccessibleInterface *face = m_handed[size_t(index)]) {
            m_lastHanded = index;
            return face;
        }
    }
    return handOut(*s, index);
}

QAccessibleInterface *PageAccessible::childAt(int x, int y) const
{
    const ObjectStack *s = stack();
    if (!s)
        return WidgetAccessible::childAt(x, y);
    const QPoint at(x, y);
    // Goes from the top of the stack down; a point cut out of a widget's mask falls through to the
    // widget below.
    for (int index = s->readableCount() - 1; index >= 0; --index) {
        QWidget *w = s->pageWidget(index);
        if (!w || !w->isVisible())
            continue;
        const QPoint local = w->mapFromGlobal(at);
        if (!w->rect().contains(local) || (!w->mask().isEmpty() && !w->mask().contains(local)))
            continue;
        return child(index);
    }
    return nullptr;
}

QAccessibleInterface *PageAccessible::handOut(const ObjectStack &stack, int index) const
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(readerNode(stack.pageWidget(index)));
    if (face) {
        // Sized for the whole page at the first face. Slots not yet asked for stay null, which
        // sends child() here.
        if (size_t(index) >= m_handed.size())
            m_handed.resize(size_t(stack.pageWidgetCount()), nullptr);
        m_handed[size_t(index)] = face;
        m_placeOf.insert(face, index);
        m_lastHanded = index;
    }
    return face;
}

int PageAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const ObjectStack *s = stack();
    if (!s)
        return WidgetAccessible::indexOfChild(child);
    if (!child)
        return -1;
    keepUpWithStack(*s);
    // Mostly the child just handed out: its place is known without a look into the table, whose
    // entries lie scattered over more memory than the caches hold on a large page.
    if (m_lastHanded >= 0 && m_handed[size_t(m_lastHanded)] == child)
        return m_lastHanded;
    if (const auto known = m_placeOf.constFind(child); known != m_placeOf.cend())
        return known.value();
    if (!child->object() || !child->object()->isWidgetType())
        return -1;
    const int index = s->pageWidgetIndex(*controlOfNode(static_cast<QWidget *>(child->object())));
    // A widget past the readable ones is no child: with 5 readable, index 5 becomes -1, just as
    // child(5) is null.
    return index < s->readableCount() ? index : -1;
}

} // namespace plendra
