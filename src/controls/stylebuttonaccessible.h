// StyleButton as assistive clients see it: a push button named by its caption as read, or by its tool tip
// when the caption is empty; Press clicks it as the mouse does.
#pragma once

#include "toolkit/usercontrolaccessible.h"

namespace plendra {

class StyleButton;

class StyleButtonAccessible : public UserControlAccessible
{
public:
    explicit StyleButtonAccessible(StyleButton *button);

protected:
    QString name() const override;
    bool pressable() const override { return true; }
    void press() override;
    QString accessKey() const override;

private:
    StyleButton *button() const;
};

} // namespace plendra
