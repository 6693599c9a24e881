/*
 * Describes a Qt button to assistive clients and carries out the actions they ask for. What is
 * reported follows from three things: the button's class, whether it has a menu, and whether it is
 * checkable. `role` combines them, and `actionNames` builds on the role, so a change to one shifts
 * the other. `doAction` tests the action name afresh rather than the offered list, and whatever
 * these methods do not settle goes to `WidgetAccessible`.
 */
#include "toolkit/buttonaccessible.h"

#include "toolkit/usercontrolaccessible.h"

#include <QCheckBox>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace plendra {

ButtonAccessible::ButtonAccessible(QAbstractButton *button) : WidgetAccessible(button, QAccessible::Button) {}

QAbstractButton *ButtonAccessible::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

// Null for a button without a menu and for kinds other than push and tool buttons, such as check
// boxes.
QMenu *ButtonAccessible::menu() const
{
    if (auto *push = qobject_cast<QPushButton *>(widget()))
        return push->menu();
    if (auto *tool = qobject_cast<QToolButton *>(widget()))
        return tool->menu();
    return nullptr;
}

QAccessible::Role ButtonAccessible::role() const
{
    if (auto *tool = qobject_cast<QToolButton *>(widget())) {
        if (!tool->menu())
            return tool->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
        return tool->popupMode() == QToolButton::DelayedPopup ? QAccessible::ButtonDropDown
                                                              : QAccessible::ButtonMenu;
    }
    // A menu outranks checkability here: a checkable push button with a menu reads as a menu
    // button, not as a check box.
    if (menu())
        return QAccessible::ButtonMenu;
    if (button()->isCheckable())
        return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    return QAccessible::Button;
}

QString ButtonAccessible::text(QAccessible::Text t) const
{
    QString read;
    switch (t) {
    case QAccessible::Name:
        read = widget()->accessibleName();
        if (read.isEmpty())
            read = captionAsRead(button()->text());
        break;
    case QAccessible::Accelerator:
        // Enter wins over the mnemonic for the default button. Any other button gives the key
        // marked in its caption, so "&Save" reads as Alt+S where the platform has mnemonics.
        if (auto *push = qobject_cast<QPushButton *>(widget()); push && push->isDefault())
            read = QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
        if (read.isEmpty())
            read = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        break;
    default:
        break;
    }
    // An empty answer, like any text not handled above, is left to the base.
    return read.isEmpty() ? WidgetAccessible::text(t) : read;
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State s = WidgetAccessible::state();
    QAbstractButton *b = button();
    s.checkable = b->isCheckable();
    s.checked = b->isChecked();
    // Qt counts a partially ticked box as checked, so such a box reports both `checked` and
    // `checkStateMixed`.
    if (auto *check = qobject_cast<QCheckBox *>(b); check && check->checkState() == Qt::PartiallyChecked)
        s.checkStateMixed = true;
    s.pressed = b->isDown();
    if (auto *push = qobject_cast<QPushButton *>(b))
        s.defaultButton = push->isDefault();
    if (auto *tool = qobject_cast<QToolButton *>(b); tool && tool->autoRaise())
        s.hotTracked = true;
    s.hasPopup = menu() != nullptr;
    return s;
}

// The menu is a child only in `MenuButtonPopup` mode, where it has an arrow part of its own.
// `child` and `indexOfChild` both test this count, so the three agree.
int ButtonAccessible::childCount() const
{
    auto *tool = qobject_cast<QToolButton *>(widget());
    return tool && tool->menu() && tool->popupMode() == QToolButton::MenuButtonPopup ? 1 : 0;
}

QAccessibleInterface *ButtonAccessible::child(int index) const
{
    return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(menu()) : nullptr;
}

int ButtonAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && childCount() == 1 && child->object() == menu() ? 0 : -1;
}

// A disabled button offers only the base's actions. An `InstantPopup` tool button with a menu
// offers ShowMenu and no Press. A split tool button has the role `ButtonMenu` and offers ShowMenu,
// then Press, even when checkable; a checkable `DelayedPopup` one falls to the default case and
// offers ShowMenu, then Toggle.
QStringList ButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled()) {
        auto *tool = qobject_cast<QToolButton *>(widget());
        if (tool && tool->menu())
            names << showMenuAction();
        if (!tool || !tool->menu() || tool->popupMode() != QToolButton::InstantPopup) {
            switch (role()) {
            case QAccessible::ButtonMenu:
                if (!tool)
                    names << showMenuAction();
                else
                    names << pressAction();
                break;
            case QAccessible::RadioButton:
            case QAccessible::CheckBox:
                names << toggleAction();
                break;
            default:
                names << (button()->isCheckable() ? toggleAction() : pressAction());
                break;
            }
        }
    }
    return names + WidgetAccessible::actionNames();
}

void ButtonAccessible::doAction(const QString &actionName)
{
    QAbstractButton *target = button();
    if (actionName == showMenuAction()) {
        if (auto *push = qobject_cast<QPushButton *>(target); push && push->menu())
            push->showMenu();
        else if (auto *tool = qobject_cast<QToolButton *>(target); tool && tool->menu())
            tool->showMenu();
    } else if (actionName == pressAction()) {
        // Press on a push button with a menu opens the menu, the same as ShowMenu, instead of
        // clicking.
        if (auto *push = qobject_cast<QPushButton *>(target); push && push->menu())
            push->showMenu();
        else
            target->click();
    } else if (actionName == toggleAction()) {
        // Unlike `click()`, this flips the checked state directly: `toggled` is emitted, `clicked`
        // is not.
        target->toggle();
    } else {
        WidgetAccessible::doAction(actionName);
    }
}

// The shortcut is reported for Press alone; the other actions answer with an empty list.
QStringList ButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() && !button()->shortcut().isEmpty())
        return {button()->shortcut().toString(QKeySequence::NativeText)};
    return {};
}

} // namespace plendra
