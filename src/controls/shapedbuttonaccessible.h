// ShapedButton as assistive clients see it: a push button named by its caption as it shows (its caption
// label shows "&" as it is), or by its tool tip when the caption is empty; Press clicks its surface.
#pragma once

#include "toolkit/usercontrolaccessible.h"

namespace plendra {

class ShapedButton;

class ShapedButtonAccessible : public UserControlAccessible
{
public:
    explicit ShapedButtonAccessible(ShapedButton *button);

protected:
    QString name() const override;
    bool pressable() const override { return true; }
    void press() override;

private:
    ShapedButton *button() const;
};

} // namespace plendra
