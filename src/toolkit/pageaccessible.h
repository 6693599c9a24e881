// The accessible face of a page that holds its objects in a stack: its children are its own controls and
// its objects, each once, in stacking order, read from the stack as it is (nothing is listed per call).
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

namespace plendra {

class ObjectStack;

class PageAccessible : public QAccessibleWidget
{
public:
    explicit PageAccessible(QWidget *page);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    ObjectStack *stack() const { return m_stack; }

    QPointer<ObjectStack> m_stack; // found once: the page holds it for its whole life
};

} // namespace plendra
