// clsTransparency: gives a borderless window the outline of its background picture, leaving out the
// pixels of one key colour.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/region.h"

#include <QImage>

class QWidget;

namespace plendra {

class clsTransparency
{
public:
    // The window's region from its persistent image (back colour and picture, no child controls) of
    // w x h pixels: one-pixel-wide vertical runs of pixels other than `transColor`, scanned from column 1
    // and row 1 (column 0 and row 0 stay out); a pixel beyond the image never matches the key, so a run
    // reaching the last row ends one pixel below it.
    static Region transparentRegion(const QImage &image, OleColor transColor, int w, int h);

    // Shapes `frm` by its persistent image `image`; the window owns the region from then on.
    void DoTransparency(QWidget &frm, const QImage &image, OleColor transColor) const;
};

// The system colours' current values for a negative colour; any other colour as it is.
OleColor TranslateSysColour(OleColor colour);

} // namespace plendra
