/*
 * Reads a button as a radio button with its caption, access key, checked state and a toggle
 * action. What it does not answer itself goes to the base class.
 */
#include "toolkit/stackedoptionaccessible.h"

#include "toolkit/usercontrolaccessible.h"

#include <QAbstractButton>
#include <QKeySequence>

namespace plendra {

StackedOptionAccessible::StackedOptionAccessible(QAbstractButton *button)
    : StackedObjectAccessible(button, QAccessible::RadioButton)
{
}

QAbstractButton *StackedOptionAccessible::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

QString StackedOptionAccessible::accessKey() const
{
    // The key comes from the ampersand in the caption: "&Left" gives Alt+L, and a caption without
    // one gives an empty string.
    return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
}

QString StackedOptionAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return widget()->accessibleName().isEmpty() ? captionAsRead(button()->text())
                                                    : widget()->accessibleName();
    case QAccessible::Accelerator:
        return accessKey();
    default:
        return StackedObjectAccessible::text(t);
    }
}

QAccessible::State StackedOptionAccessible::state() const
{
    QAccessible::State s = StackedObjectAccessible::state();
    s.checkable = true;
    s.checked = button()->isChecked();
    s.pressed = button()->isDown();
    return s;
}

QStringList StackedOptionAccessible::actionNames() const
{
    QStringList names;
    // A disabled button does not offer the toggle, but the base class's actions are still listed.
    if (widget()->isEnabled())
        names << toggleAction();
    return names + StackedObjectAccessible::actionNames();
}

void StackedOptionAccessible::doAction(const QString &actionName)
{
    if (actionName != toggleAction())
        return StackedObjectAccessible::doAction(actionName);
    // In an exclusive group Qt refuses to uncheck the checked button, so toggling it there changes
    // nothing.
    button()->toggle();
}

QStringList StackedOptionAccessible::keyBindingsForAction(const QString &actionName) const
{
    // Without an access key the question goes on to the base class instead of returning a list
    // with an empty entry.
    if (actionName == toggleAction() && !accessKey().isEmpty())
        return {accessKey()};
    return StackedObjectAccessible::keyBindingsForAction(actionName);
}

} // namespace plendra
