#include "toolkit/stackedobjectaccessible.h"

#include "toolkit/objectstack.h"

#include <QWidget>

namespace plendra {

StackedObjectAccessible::StackedObjectAccessible(QWidget *object, QAccessibleInterface *face)
    : m_object(object), m_face(face), m_faceId(QAccessible::uniqueId(face))
{
}

StackedObjectAccessible::~StackedObjectAccessible()
{
    QAccessible::deleteAccessibleInterface(m_faceId);
}

bool StackedObjectAccessible::isValid() const
{
    return m_object && m_face->isValid();
}

QObject *StackedObjectAccessible::object() const
{
    return m_object;
}

QWindow *StackedObjectAccessible::window() const
{
    return m_face->window();
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
StackedObjectAccessible::relations(QAccessible::Relation match) const
{
    return m_face->relations(match);
}

QAccessibleInterface *StackedObjectAccessible::focusChild() const
{
    return m_face->focusChild();
}

QAccessibleInterface *StackedObjectAccessible::childAt(int x, int y) const
{
    return m_face->childAt(x, y);
}

QAccessibleInterface *StackedObjectAccessible::parent() const
{
    if (m_object)
        if (const ObjectStack *stack = ObjectStack::of(*m_object))
            return QAccessible::queryAccessibleInterface(&stack->page());
    return m_face->parent();
}

QAccessibleInterface *StackedObjectAccessible::child(int index) const
{
    return m_face->child(index);
}

int StackedObjectAccessible::childCount() const
{
    return m_face->childCount();
}

int StackedObjectAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return m_face->indexOfChild(child);
}

QString StackedObjectAccessible::text(QAccessible::Text t) const
{
    return m_face->text(t);
}

void StackedObjectAccessible::setText(QAccessible::Text t, const QString &text)
{
    m_face->setText(t, text);
}

QRect StackedObjectAccessible::rect() const
{
    return m_face->rect();
}

QAccessible::Role StackedObjectAccessible::role() const
{
    return m_face->role();
}

QAccessible::State StackedObjectAccessible::state() const
{
    return m_face->state();
}

QColor StackedObjectAccessible::foregroundColor() const
{
    return m_face->foregroundColor();
}

QColor StackedObjectAccessible::backgroundColor() const
{
    return m_face->backgroundColor();
}

void *StackedObjectAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return m_face->interface_cast(type);
}

void StackedObjectAccessible::virtual_hook(int id, void *data)
{
    m_face->virtual_hook(id, data);
}

} // namespace plendra
