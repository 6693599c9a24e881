// GradientLabel as assistive clients see it: static text named by its caption.
#pragma once

#include "toolkit/usercontrolaccessible.h"

namespace plendra {

class GradientLabel;

class GradientLabelAccessible : public UserControlAccessible
{
public:
    explicit GradientLabelAccessible(GradientLabel *control);

protected:
    QString name() const override;
};

} // namespace plendra
