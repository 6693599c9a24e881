/*
 * Parses a panel field's text as pixels and scales it to float twips, so "20" gives 300.
 */
#include "panel/geometry/paneltwips.h"

#include "system/numbers.h"

#include <cmath>
#include <limits>

namespace plendra {

std::optional<float> panelPixelsToTwips(const QString &text)
{
    const Result<double> pixels = parseDouble(text);
    if (!pixels)
        return std::nullopt;
    const double twips = pixels.value() * 15.0;
    // Checked while still a double, because converting a double beyond float's range is undefined.
    if (!std::isfinite(twips) || std::fabs(twips) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(twips);
}

} // namespace plendra
