// Twips, the unit of every stored position and size: 1440 to the inch, 15 to a pixel on the page.
#pragma once

#include <algorithm>
#include <cmath>

namespace plendra {

constexpr int kTwipsPerPixel = 15;

// Widgets cannot be placed or sized beyond this many pixels; larger values (or NaN) from a damaged file
// are held at the limit rather than overflowing the conversion.
constexpr double kMaxPixels = 1 << 24;

// A position in twips to pixels: rounded toward minus infinity, so the grid does not shift at zero.
inline int twipsToPixelPos(float twips)
{
    const double px = std::floor(double(twips) / kTwipsPerPixel);
    if (!(px > -kMaxPixels))
        return int(-kMaxPixels);
    return int(std::min(px, kMaxPixels));
}

// A size in twips to pixels: whole pixels only (1215 x 400 twips is 81 x 26 pixels).
inline int twipsToPixelSize(float twips)
{
    if (!(twips > 0))
        return 0;
    return int(std::min(double(twips) / kTwipsPerPixel, kMaxPixels));
}

constexpr float pixelsToTwips(int pixels) { return float(pixels * kTwipsPerPixel); }

} // namespace plendra
