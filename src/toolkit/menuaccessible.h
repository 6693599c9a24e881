// The accessible faces of a menu bar, a menu and their items, as Qt reads them: a menu bar or a popup
// menu whose children are its items, each named by its text, with its shortcut, and holding its submenu.
// A reader's Press triggers an item once its call has returned (what the item opens would otherwise hold
// the reader until it closed), and ShowMenu opens its submenu, both only while no modal window blocks the
// menu's window, looked at when asked and again when the press runs.
#pragma once

#include "toolkit/widgetaccessible.h"

class QAction;

namespace plendra {

class MenuAccessible : public WidgetAccessible
{
public:
    // A QMenuBar or a QMenu.
    explicit MenuAccessible(QWidget *menu);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    // The face of the item `action` stands for in `owner` (a menu bar or a menu), made once.
    static QAccessibleInterface *itemFace(QWidget *owner, QAction *action);
};

} // namespace plendra
