// SwatchAccessible: a colour swatch (Swatch) as assistive clients see it: a button named by what it colours,
// whose Press does what a click does (the colour dialog, then the colour).
#pragma once

#include "toolkit/usercontrolaccessible.h"

namespace plendra {

class SwatchAccessible : public UserControlAccessible
{
public:
    explicit SwatchAccessible(QWidget *swatch);

protected:
    bool pressable() const override { return true; }
    void press() override;
};

} // namespace plendra
