// Pens, brushes and modes of a DrawContext, and the conversion between colour values and QImage pixels.
#pragma once

#include "toolkit/colors.h"

#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cwchar>

namespace plendra {

// Coordinates handed to the drawing helpers are clamped to this range, as the platform limits device
// coordinates, so that absurd input cannot overflow the pixel arithmetic.
constexpr int kMaxDrawCoord = 1 << 27;

// Pens are at most this wide.
constexpr int kMaxPenWidth = 1 << 12;

// What pixel() and setPixel() return for a point outside the image.
constexpr OleColor kInvalidColor = 0xFFFFFFFFu;

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };
enum class BrushStyle { Solid, Null, Hatched };

// 8 x 8 hatch patterns, aligned to the image's origin.
enum class HatchStyle { Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

// Whether text cells, the gaps of styled pens and the background of hatch brushes are painted in the
// background colour (Opaque) or left alone (Transparent).
enum class BackgroundMode { Transparent, Opaque };

// Polygon interiors: Alternate fills where a ray crosses the outline an odd number of times, Winding
// where the outline winds around the point.
enum class FillMode { Alternate, Winding };

// Text alignment of DrawContext::textOut: one horizontal and one vertical flag combined with |; the
// values are the classic ones (0 left and top, 6 centre and top, 2 right and top).
enum TextAlign : int {
    AlignLeft = 0,
    AlignRight = 2,
    AlignCenter = 6,
    AlignTop = 0,
    AlignBottom = 8,
    AlignBaseline = 24,
};
constexpr int kHorizontalAlignMask = 6;
constexpr int kVerticalAlignMask = 24;

// A pen. Width 0 and 1 both give the one-pixel pen; a wider pen is round and centred on the path.
// The dashed and dotted styles apply to one-pixel pens only: a wider styled pen draws solid.
struct Pen
{
    OleColor color = 0;
    int width = 1;
    PenStyle style = PenStyle::Solid;

    static Pen solid(OleColor color, int width = 1) { return {color, width, PenStyle::Solid}; }
    static Pen styled(PenStyle style, OleColor color) { return {color, 1, style}; }
    static Pen null() { return {0, 1, PenStyle::Null}; }
    bool isNull() const { return style == PenStyle::Null; }
    // The pixel width the pen draws with: 1 to kMaxPenWidth.
    int pixelWidth() const { return width < 1 ? 1 : (width > kMaxPenWidth ? kMaxPenWidth : width); }
    bool operator==(const Pen &) const = default;
};

// A brush: a solid colour, nothing (hollow), or a hatch pattern in the colour over the background.
struct Brush
{
    BrushStyle style = BrushStyle::Solid;
    OleColor color = 0xFFFFFF;
    HatchStyle hatch = HatchStyle::Horizontal;

    static Brush solid(OleColor color) { return {BrushStyle::Solid, color, HatchStyle::Horizontal}; }
    static Brush hollow() { return {BrushStyle::Null, 0, HatchStyle::Horizontal}; }
    static Brush hatched(HatchStyle hatch, OleColor color) { return {BrushStyle::Hatched, color, hatch}; }
    bool isNull() const { return style == BrushStyle::Null; }
    bool operator==(const Brush &) const = default;
};

// Whether a hatch draws its colour at the pixel (x, y) (an 8 x 8 pattern aligned to the image's origin).
inline bool hatchBit(HatchStyle hatch, int x, int y)
{
    // Rows of the patterns, the leftmost pixel in the high bit.
    static constexpr quint8 rows[6][8] = {
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF}, // horizontal
        {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // vertical
        {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // forward diagonal, down to the right
        {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // backward diagonal, up to the right
        {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08}, // cross
        {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // diagonal cross
    };
    return (rows[int(hatch)][y & 7] >> (7 - (x & 7))) & 1;
}

// An opaque QImage pixel of a colour value (system colours are translated first).
inline QRgb pixelFromColor(OleColor color)
{
    const OleColor c = translateColor(color);
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// The colour value (&H00BBGGRR) of a QImage pixel; alpha is dropped.
inline OleColor colorFromPixel(QRgb pixel)
{
    return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16);
}

// Brings an image into a format the helpers draw on: Format_RGB32 and Format_ARGB32 stay as they are,
// an image with alpha becomes Format_ARGB32 and any other Format_RGB32.
inline void makeDrawable(QImage &image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return;
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// Sets the pixels [from, to) to one value. The C library's wide-character fill is vectorised, and on
// platforms with 32-bit wide characters it is exactly a 32-bit pixel fill.
inline void fillPixels(QRgb *from, QRgb *to, QRgb value)
{
    if (to <= from)
        return;
    if constexpr (sizeof(wchar_t) == sizeof(QRgb))
        std::wmemset(reinterpret_cast<wchar_t *>(from), wchar_t(value), size_t(to - from));
    else
        std::fill(from, to, value);
}

inline int clampDrawCoord(qint64 v)
{
    return v < -kMaxDrawCoord ? -kMaxDrawCoord : (v > kMaxDrawCoord ? kMaxDrawCoord : int(v));
}

struct Edges
{
    int left, top, right, bottom;
};

// Clamped and put in order.
inline Edges orderedEdges(int left, int top, int right, int bottom)
{
    Edges e{clampDrawCoord(left), clampDrawCoord(top), clampDrawCoord(right), clampDrawCoord(bottom)};
    if (e.left > e.right)
        std::swap(e.left, e.right);
    if (e.top > e.bottom)
        std::swap(e.top, e.bottom);
    return e;
}

} // namespace plendra
