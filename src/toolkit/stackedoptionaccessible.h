// An option button on a page as a reader reads it: a radio button named by its caption, checked or not,
// that can be toggled.
#pragma once

#include "toolkit/stackedobjectaccessible.h"

class QAbstractButton;

namespace plendra {

class StackedOptionAccessible : public StackedObjectAccessible
{
public:
    explicit StackedOptionAccessible(QAbstractButton *button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QAbstractButton *button() const;
    QString accessKey() const;
};

} // namespace plendra
