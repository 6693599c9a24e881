// The accessible face of an UpDown spinner: a spin button named by the name it was given, else by its
// buddy box's, with its value, whose Increase and Decrease press its arrows as the mouse does. Left to
// itself Qt would read it as a bare pane named by the frame around it, with nothing to do.
#pragma once

#include "toolkit/usercontrolaccessible.h"

#include <QAccessibleValueInterface>

namespace plendra {

class UpDown;

class UpDownAccessible : public UserControlAccessible, public QAccessibleValueInterface
{
public:
    explicit UpDownAccessible(UpDown *spinner);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

protected:
    QString name() const override;

private:
    UpDown *spinner() const;
};

} // namespace plendra
