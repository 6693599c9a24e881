/*
 * Answers a screen reader's questions about a combo box from the live widget, keeping no state of
 * its own. Name and value both draw on entry(), while childCount(), child() and indexOfChild()
 * share one numbering: the list is 0, the edit field 1. An action opens or closes the list
 * according to whether it is visible.
 */
#include "toolkit/comboboxaccessible.h"

#include <QAbstractItemView>
#include <QKeySequence>
#include <QLineEdit>

namespace plendra {

ComboBoxAccessible::ComboBoxAccessible(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

QComboBox *ComboBoxAccessible::combo() const
{
    // The cast holds because the constructor accepts nothing but a QComboBox.
    return static_cast<QComboBox *>(widget());
}

QString ComboBoxAccessible::entry() const
{
    return combo()->lineEdit() ? combo()->lineEdit()->text() : combo()->currentText();
}

QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        // Without a name of its own, what Qt reads: the entry, else the caption of the frame around it.
        const QString own = widget()->accessibleName();
        if (!own.isEmpty())
            return own;
        const QString shown = entry();
        return shown.isEmpty() ? QAccessibleWidget::text(t) : shown;
    }
    case QAccessible::Value:
        return entry();
    case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    s.editable = combo()->isEditable();
    return s;
}

int ComboBoxAccessible::childCount() const
{
    // Must agree with child(): with an edit field indexes 0 and 1 exist, without one just 0.
    return combo()->lineEdit() ? 2 : 1;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(combo()->view());
    if (index == 1 && combo()->lineEdit())
        return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Tested first, since object() is called on the pointer below.
    if (!child)
        return -1;
    if (child->object() == combo()->view())
        return 0;
    if (combo()->lineEdit() && child->object() == combo()->lineEdit())
        return 1;
    return -1;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    // A name that actionNames() doesn't list does nothing; the base class isn't asked.
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    // Both actions toggle, so showMenuAction() on an open list closes it.
    if (combo()->view()->isVisible())
        combo()->hidePopup();
    else
        combo()->showPopup();
}

QStringList ComboBoxAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

} // namespace plendra
