// A panel field's number of pixels as single-precision twips (15 to a pixel).
#pragma once

#include <QString>
#include <optional>

namespace plendra {

// Nothing for a text that is no number, or for a product too large for a single: such a field writes
// nothing rather than an infinite size.
std::optional<float> panelPixelsToTwips(const QString &text);

} // namespace plendra
