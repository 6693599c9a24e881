/*
 * Stands in for a layer by passing almost every question on to the accessible face of the page the
 * layer lies on, so a client that reaches a layer reads the page instead. Each call fetches the
 * page's face anew through page() and gives an empty answer when there is none. Only object()
 * speaks of the layer itself, and setText() does nothing.
 */
#include "toolkit/objectlayeraccessible.h"

#include "toolkit/objectlayers.h"

namespace plendra {

ObjectLayerAccessible::ObjectLayerAccessible(ObjectLayer *layer) : m_layer(layer) {}

// Not kept between calls, because the page's face can be deleted and made again while the layer
// lives on.
QAccessibleInterface *ObjectLayerAccessible::page() const
{
    return m_layer && m_layer->parentWidget() ? QAccessible::queryAccessibleInterface(m_layer->parentWidget())
                                              : nullptr;
}

bool ObjectLayerAccessible::isValid() const
{
    return page() != nullptr;
}

// The layer, not the page: Qt files a face under its object, and the page has its own.
QObject *ObjectLayerAccessible::object() const
{
    return m_layer;
}

QWindow *ObjectLayerAccessible::window() const
{
    QAccessibleInterface *p = page();
    return p ? p->window() : nullptr;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
ObjectLayerAccessible::relations(QAccessible::Relation match) const
{
    QAccessibleInterface *p = page();
    return p ? p->relations(match) : QList<QPair<QAccessibleInterface *, QAccessible::Relation>>();
}

QAccessibleInterface *ObjectLayerAccessible::focusChild() const
{
    QAccessibleInterface *p = page();
    return p ? p->focusChild() : nullptr;
}

QAccessibleInterface *ObjectLayerAccessible::childAt(int x, int y) const
{
    QAccessibleInterface *p = page();
    return p ? p->childAt(x, y) : nullptr;
}

// The page's parent, not the page: this face already speaks as the page, which would otherwise
// appear twice on the way up.
QAccessibleInterface *ObjectLayerAccessible::parent() const
{
    QAccessibleInterface *p = page();
    return p ? p->parent() : nullptr;
}

QAccessibleInterface *ObjectLayerAccessible::child(int index) const
{
    QAccessibleInterface *p = page();
    return p ? p->child(index) : nullptr;
}

int ObjectLayerAccessible::childCount() const
{
    QAccessibleInterface *p = page();
    return p ? p->childCount() : 0;
}

// Counts among the page's children, not the layer's, to match child() and childCount().
int ObjectLayerAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    QAccessibleInterface *p = page();
    return p ? p->indexOfChild(child) : -1;
}

QString ObjectLayerAccessible::text(QAccessible::Text t) const
{
    QAccessibleInterface *p = page();
    return p ? p->text(t) : QString();
}

void ObjectLayerAccessible::setText(QAccessible::Text, const QString &) {}

QRect ObjectLayerAccessible::rect() const
{
    QAccessibleInterface *p = page();
    return p ? p->rect() : QRect();
}

QAccessible::Role ObjectLayerAccessible::role() const
{
    QAccessibleInterface *p = page();
    return p ? p->role() : QAccessible::NoRole;
}

QAccessible::State ObjectLayerAccessible::state() const
{
    QAccessibleInterface *p = page();
    return p ? p->state() : QAccessible::State();
}

} // namespace plendra
