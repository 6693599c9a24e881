// The pictures of the main window's bar buttons: small glyphs drawn by the program itself.
#pragma once

#include "system/picture.h"

#include <QString>

namespace plendra::barpictures {

// The picture of the bar button `name` (its control name); a plain tile for a name without a glyph.
Picture forButton(const QString &name);

} // namespace plendra::barpictures
