// A file list on a page as a reader reads it: a list whose children are its rows, each named by its
// text, selected or not. The rows' faces are made when asked for and let go when the rows change.
#pragma once

#include "toolkit/stackedobjectaccessible.h"

#include <QMetaObject>
#include <vector>

class QListWidget;

namespace plendra {

class StackedListAccessible : public StackedObjectAccessible
{
public:
    explicit StackedListAccessible(QListWidget *list);
    ~StackedListAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;

    QListWidget *list() const;

private:
    void dropRows() const;

    mutable std::vector<QAccessible::Id> m_rows; // by row; 0 where none was asked for
    std::vector<QMetaObject::Connection> m_watches;
};

} // namespace plendra
