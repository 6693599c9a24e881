// Scroll as assistive clients see it: static text named by its caption, wherever it has moved to.
#pragma once

#include "toolkit/usercontrolaccessible.h"

namespace plendra {

class Scroll;

class ScrollAccessible : public UserControlAccessible
{
public:
    explicit ScrollAccessible(Scroll *control);

protected:
    QString name() const override;
};

} // namespace plendra
