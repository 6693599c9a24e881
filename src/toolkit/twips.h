// Twips, the unit of every stored position and size: 1440 to the inch, 15 to a pixel on the page.
#pragma once

#include <cmath>

namespace plendra {

constexpr int kTwipsPerPixel = 15;

// A position in twips to pixels: rounded toward minus infinity, so the grid does not shift at zero.
inline int twipsToPixelPos(float twips)
{
    return int(std::floor(double(twips) / kTwipsPerPixel));
}

// A size in twips to pixels: whole pixels only (1215 x 400 twips is 81 x 26 pixels).
inline int twipsToPixelSize(float twips)
{
    return twips <= 0 ? 0 : int(double(twips) / kTwipsPerPixel);
}

constexpr float pixelsToTwips(int pixels) { return float(pixels * kTwipsPerPixel); }

} // namespace plendra
