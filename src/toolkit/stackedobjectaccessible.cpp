/*
 * Chooses the accessible face for a standard control by its type, and finds the face of the page a
 * widget belongs to.
 */
#include "toolkit/stackedobjectaccessible.h"

#include "toolkit/objectstack.h"
#include "toolkit/stackedlabelaccessible.h"
#include "toolkit/stackedlistaccessible.h"
#include "toolkit/stackedoptionaccessible.h"
#include "toolkit/stackedtextaccessible.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTextEdit>

namespace plendra {

QAccessibleInterface *stackedObjectFace(QWidget &object)
{
    // The casts also accept subclasses, so a class derived from QLabel gets the label face. None
    // of the four types derives from another, so the order of the tests does not matter.
    if (auto *label = qobject_cast<QLabel *>(&object))
        return new StackedLabelAccessible(label);
    if (auto *button = qobject_cast<QRadioButton *>(&object))
        return new StackedOptionAccessible(button);
    if (auto *edit = qobject_cast<QTextEdit *>(&object))
        return new StackedTextAccessible(edit);
    if (auto *list = qobject_cast<QListWidget *>(&object))
        return new StackedListAccessible(list);
    return nullptr;
}

QAccessibleInterface *pageFaceOf(const QWidget &widget)
{
    const ObjectStack *stack = ObjectStack::of(widget);
    return stack ? QAccessible::queryAccessibleInterface(&stack->page()) : nullptr;
}

StackedObjectAccessible::StackedObjectAccessible(QWidget *object, QAccessible::Role role)
    : WidgetAccessible(object, role)
{
}

} // namespace plendra
