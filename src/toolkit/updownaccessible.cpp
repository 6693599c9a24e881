/*
 * Presents an UpDown to assistive clients as a spin box with a value, a range and two actions.
 * Values are read from and set on the spinner itself, while the increase and decrease actions
 * become clicks on its arrows, so they take the same path as the mouse. Other requests go to the
 * base class.
 */
#include "toolkit/updownaccessible.h"

#include "toolkit/textbox.h"
#include "toolkit/updown.h"

namespace plendra {

UpDownAccessible::UpDownAccessible(UpDown *spinner) : UserControlAccessible(spinner, QAccessible::SpinBox) {}

UpDown *UpDownAccessible::spinner() const
{
    // The cast holds because the constructor accepts nothing but an UpDown.
    return static_cast<UpDown *>(widget());
}

void *UpDownAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast to the interface must come before the conversion to void *, since that base lies at
    // its own address within the object.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return UserControlAccessible::interface_cast(t);
}

QString UpDownAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return QString::number(spinner()->Value());
    return UserControlAccessible::text(t);
}

QString UpDownAccessible::name() const
{
    const TextBox *buddy = spinner()->BuddyControl();
    return buddy ? buddy->accessibleName() : QString();
}

QVariant UpDownAccessible::currentValue() const
{
    return spinner()->Value();
}

void UpDownAccessible::setCurrentValue(const QVariant &value)
{
    // A value that does not convert to int becomes 0; setValue() then clamps it to the range.
    spinner()->setValue(value.toInt());
}

QVariant UpDownAccessible::maximumValue() const
{
    // Min may exceed Max on the spinner, but clients are given the bounds in numeric order.
    return qMax(spinner()->Min(), spinner()->Max());
}

QVariant UpDownAccessible::minimumValue() const
{
    return qMin(spinner()->Min(), spinner()->Max());
}

QVariant UpDownAccessible::minimumStepSize() const
{
    return spinner()->Increment();
}

QStringList UpDownAccessible::actionNames() const
{
    return QStringList{increaseAction(), decreaseAction()} + UserControlAccessible::actionNames();
}

void UpDownAccessible::doAction(const QString &actionName)
{
    const bool up = actionName == increaseAction();
    if (!up && actionName != decreaseAction()) {
        UserControlAccessible::doAction(actionName);
        return;
    }
    // A press on the arrow, as the mouse gives it (what watches the spinner's presses sees it too).
    UpDown *target = spinner();
    // The points lie in the middle of each half, matching UpDown::mousePressEvent: at a height of
    // 24, y is 6 for up and 18 for down, either side of the border at 12.
    const QRect r = target->rect();
    const bool vertical = target->Orientation() == 0;
    // Vertical: the top half is up; horizontal: the right half is.
    const QPoint at = vertical
                          ? (up ? QPoint(r.center().x(), r.height() / 4) : QPoint(r.center().x(), r.height() * 3 / 4))
                          : (up ? QPoint(r.width() * 3 / 4, r.center().y()) : QPoint(r.width() / 4, r.center().y()));
    clickLikeMouse(target, at);
}

QStringList UpDownAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == increaseAction() || actionName == decreaseAction())
        return {};
    return UserControlAccessible::keyBindingsForAction(actionName);
}

} // namespace plendra
