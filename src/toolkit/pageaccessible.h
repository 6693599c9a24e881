// The accessible face of a page that holds its objects in a stack: its children are its own controls, its
// objects and its handles, each once (a text box as its editor), in stacking order, read from the stack as
// it is (nothing is listed per call); the drag outline, which only draws over them, is none of them.
#pragma once

#include "toolkit/widgetaccessible.h"
#include <QHash>
#include <QPointer>

#include <vector>

namespace plendra {

class ObjectStack;

class PageAccessible : public WidgetAccessible
{
public:
    explicit PageAccessible(QWidget *page);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    // The topmost of the page's widgets shown at the screen point, by the stack's order (Qt's own lookup
    // would take the first in the list, the bottom one).
    QAccessibleInterface *childAt(int x, int y) const override;
    // Its objects', controls' and handles' faces, each asked of Qt's cache by its widget.
    bool handsWidgetFaces() const override { return true; }

private:
    ObjectStack *stack() const { return m_stack; }

    // A reader walks the page's children again and again: the faces handed out are remembered by place
    // until the stack changes, so a walk reads a list rather than Qt's tables. A face goes only with its
    // widget, and a widget leaves the page only through a change of the stack.
    inline void keepUpWithStack(const ObjectStack &stack) const; // defined where the walk is read
    // Kept apart from the walk, so the check above stays small and is read inline.
    Q_DECL_COLD_FUNCTION void forgetHanded(const ObjectStack &stack) const;
    QAccessibleInterface *handOut(const ObjectStack &stack, int index) const;

    QPointer<ObjectStack> m_stack; // found once: the page holds it for its whole life
    mutable quint64 m_seen = 0;    // the stack's changes when the faces below were handed out
    mutable std::vector<QAccessibleInterface *> m_handed;
    mutable QHash<const QAccessibleInterface *, int> m_placeOf;
    mutable int m_lastHanded = -1; // the place of the face last handed out, -1 for none
};

} // namespace plendra
