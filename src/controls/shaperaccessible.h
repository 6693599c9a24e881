// Shaper as assistive clients see it: a graphic without a name.
#pragma once

#include "toolkit/usercontrolaccessible.h"

namespace plendra {

class Shaper;

class ShaperAccessible : public UserControlAccessible
{
public:
    explicit ShaperAccessible(Shaper *shaper);
};

} // namespace plendra
