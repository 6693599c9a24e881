// The wizard's own pictures (the side pictures, the step pictures, the stock background and the small
// button faces), built in from wizard/pictures (drawn by tools/gen-wizard-pictures).
#pragma once

#include "system/picture.h"

namespace plendra {

// The picture of that name ("disc", "menu", "folder", "browse", "burn", "background", "open",
// "delete"); the empty picture for any other name.
Picture wizardPicture(const QString &name);

} // namespace plendra
