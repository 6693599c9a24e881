// The accessible face of Qt's own buttons (push buttons, tool buttons, check boxes, option buttons) as Qt
// reads them: by their captions, with their roles and states. A reader's Press, Toggle or ShowMenu runs
// once its call has returned, as Qt's does, and only while no modal window blocks the button's window,
// looked at when asked and again when it runs.
#pragma once

#include "toolkit/widgetaccessible.h"

class QAbstractButton;
class QMenu;

namespace plendra {

class ButtonAccessible : public WidgetAccessible
{
public:
    explicit ButtonAccessible(QAbstractButton *button);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    // A split tool button holds its menu.
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QAbstractButton *button() const;
    QMenu *menu() const;
};

} // namespace plendra
