// The splash's and the start screen's own pictures, built into the program.
#pragma once

#include "system/picture.h"

namespace plendra {

// One of splash.png, form4.png, open.png, info.png, exit.png, wizard.png, newproject.png; an empty
// picture for any other name.
Picture shellPicture(const char *name);

} // namespace plendra
