/*
 * Builds a window mask by scanning the picture column by column and joining the runs that differ
 * from the key colour.
 */
#include "shell/clstransparency.h"

#include <QWidget>

namespace plendra {

Region clsTransparency::transparentRegion(const QImage &image, OleColor transColor, int w, int h)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // Only the low 24 bits count, so a system colour has to go through TranslateSysColour first.
    const OleColor key = transColor & 0x00FFFFFFu;
    const auto differs = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height() || x >= w || y >= h)
            return true;
        const QRgb p = pixels.pixel(x, y);
        return rgb(qRed(p), qGreen(p), qBlue(p)) != key;
    };
    QRegion result;
    for (int x = 1; x <= w - 1; ++x) {
        QRegion column;
        for (int y = 1; y <= h - 1; ++y) {
            if (!differs(x, y))
                continue;
            const int y0 = y;
            // Leaves y on the run's last row: rows 3 to 5 give y0 = 3, y = 5 and a height of 3.
            while (y < h && differs(x, y + 1))
                ++y;
            column += QRect(x, y0, 1, y + 1 - y0);
        }
        result += column;
    }
    return Region(result);
}

void clsTransparency::DoTransparency(QWidget &frm, const QImage &image, OleColor transColor) const
{
    frm.setMask(transparentRegion(image, transColor, frm.width(), frm.height()).toQRegion());
    frm.update();
}

OleColor TranslateSysColour(OleColor colour)
{
    return translateColor(colour);
}

} // namespace plendra
