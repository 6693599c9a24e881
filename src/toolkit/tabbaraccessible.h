// The accessible face of a row of tabs as Qt reads it: a page tab list named by its current tab, whose
// children are its tabs (each a page tab named by its caption, selected when current) and its scroll
// buttons. A tab reads focused only while the row has the focus and the tab is current, never beside the
// real focus. A reader's Press makes the tab current once its call has returned, and only while no modal
// window blocks the row's window, looked at when asked and again when it runs.
#pragma once

#include "toolkit/widgetaccessible.h"

#include <QHash>

class QTabBar;

namespace plendra {

class TabBarAccessible : public WidgetAccessible
{
public:
    explicit TabBarAccessible(QTabBar *bar);
    ~TabBarAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;

private:
    QTabBar *bar() const;
    QList<QWidget *> scrollButtons() const;

    mutable QHash<int, QAccessible::Id> m_tabs; // the faces of the tabs asked for, by place
};

} // namespace plendra
