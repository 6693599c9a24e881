// DrawContext's fills and block transfers.
#include "toolkit/drawcontext.h"

#include "toolkit/region.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plendra {

namespace {

// The pixels an origin and a size cover: a negative size reaches back from the origin, the origin included.
struct Extent
{
    // Kept in 64 bits, so that origin plus size cannot overflow near the ends of the int range.
    qint64 start;
    qint64 length;
};

Extent extent(int origin, int size)
{
    if (size >= 0)
        return {origin, size};
    // Origin 10 with size -3 gives start 8 and length 3, the pixels 8, 9 and 10.
    return {qint64(origin) + size + 1, -qint64(size)};
}

// The brush's colour at a pixel; false where a hatch leaves the background alone.
struct PatternSource
{
    // The brush is held by reference, so it must outlive this object; the blits build one per
    // call. Both colours are converted once here rather than for each pixel.
    PatternSource(const Brush &brush, OleColor background, BackgroundMode mode, QPoint origin)
        : brush(brush), fore(pixelFromColor(brush.color)), back(pixelFromColor(background)),
          opaque(mode == BackgroundMode::Opaque), origin(origin)
    {
    }
    // x and y are the image's; the hatch is aligned to the surface.
    bool at(int x, int y, QRgb &out) const
    {
        if (brush.style != BrushStyle::Hatched) {
            out = fore;
            return true;
        }
        // Adding the origin turns image coordinates into surface ones, so a hatch drawn in pieces
        // through images with different origins joins without a seam.
        if (hatchBit(brush.hatch, x + origin.x(), y + origin.y())) {
            out = fore;
            return true;
        }
        out = back;
        return opaque;
    }
    const Brush &brush;
    QRgb fore, back;
    bool opaque;
    QPoint origin;
};

// For each destination index 0..n-1 clipped to 0..limit-1, the source index (or -1 outside the source):
// nearest pixel, mirrored when asked.
std::vector<int> indexMap(const Extent &dest, const Extent &source, bool mirror, int destLimit,
                          int sourceLimit, qint64 &first)
{
    // `first` tells the caller which destination pixel entry 0 of the map belongs to; entry k
    // belongs to first + k.
    first = std::max<qint64>(dest.start, 0);
    const qint64 last = std::min<qint64>(dest.start + dest.length, destLimit);
    std::vector<int> map;
    if (first >= last)
        return map;
    map.reserve(size_t(last - first));
    for (qint64 d = first; d < last; ++d) {
        const qint64 i = d - dest.start;
        // Samples at the centre of each destination pixel, in integers. Stretching 2 pixels to 4
        // gives 0, 0, 1, 1, and shrinking 4 to 2 gives 1, 3. As i stays below dest.length, j stays
        // below source.length.
        qint64 j = (2 * i + 1) * source.length / (2 * dest.length);
        if (mirror)
            j = source.length - 1 - j;
        const qint64 s = source.start + j;
        // Positions outside the source keep their place in the map as -1, so that the later
        // entries still line up with their destination pixels.
        map.push_back(s >= 0 && s < sourceLimit ? int(s) : -1);
    }
    return map;
}

// A source fit to read while the destination is written: a private copy when both are the same pixels.
QImage readableSource(const QImage &source, const QImage &dest)
{
    // Rows are written while others are still to be read, so a blit that moves pixels down within
    // one image would otherwise read rows it had already overwritten. Comparing the pixel
    // addresses also catches two QImage objects that share their data.
    QImage src = source.constBits() == dest.constBits() ? source.copy() : source;
    makeDrawable(src);
    return src;
}

} // namespace

// Takes image coordinates, unlike patBlt() and fillRect(), which convert from surface coordinates
// before calling it. A caller that has already converted must come here directly, or the origin
// would be applied twice.
void DrawContext::patternBlt(int x, int y, int width, int height, Rop rop, const Brush &brush)
{
    if (!begin())
        return;
    const bool usesPattern = ropUsesPattern(rop);
    // A null brush stops only the operations that use the pattern; the others go on without it.
    if (usesPattern && brush.isNull())
        return;
    const Extent ex = extent(x, width), ey = extent(y, height);
    const int x0 = int(std::max<qint64>(ex.start, 0));
    const int x1 = int(std::min<qint64>(ex.start + ex.length, m_width));
    const int y0 = int(std::max<qint64>(ey.start, 0));
    const int y1 = int(std::min<qint64>(ey.start + ey.length, m_height));
    const PatternSource pattern(brush, m_backgroundColor, m_backgroundMode, m_origin);
    for (int row = y0; row < y1; ++row) {
        QRgb *l = line(row);
        if (rop == Rop::PatCopy && brush.style == BrushStyle::Solid) {
            fillPixels(l + x0, l + x1, pattern.fore);
            continue;
        }
        for (int col = x0; col < x1; ++col) {
            QRgb p = 0;
            // In transparent mode the gaps of a hatch are skipped outright, so the operation does
            // not touch those pixels at all.
            if (usesPattern && !pattern.at(col, row, p))
                continue;
            l[col] = applyRop(rop, p, 0, l[col]);
        }
    }
}

void DrawContext::patBlt(int x, int y, int width, int height, Rop rop)
{
    patternBlt(imageX(x), imageY(y), width, height, rop, m_brush);
}

void DrawContext::fillRect(int left, int top, int right, int bottom, const Brush &brush)
{
    // The difference is taken in 64 bits before it is clamped, because edges far apart can exceed
    // an int.
    patternBlt(imageX(left), imageY(top), clampDrawCoord(qint64(right) - left),
               clampDrawCoord(qint64(bottom) - top), Rop::PatCopy, brush);
}

void DrawContext::fillRect(int left, int top, int right, int bottom, OleColor color)
{
    fillRect(left, top, right, bottom, Brush::solid(color));
}

void DrawContext::frameRect(int left, int top, int right, int bottom, const Brush &brush)
{
    // An empty or reversed rectangle has no frame.
    if (right <= left || bottom <= top)
        return;
    const int width = clampDrawCoord(qint64(right) - left);
    const int height = clampDrawCoord(qint64(bottom) - top);
    left = imageX(left);
    top = imageY(top);
    right = imageX(right);
    bottom = imageY(bottom);
    // Four strips one pixel thick lie just inside the rectangle. The corners are painted twice,
    // which changes nothing since PatCopy ignores what is already there.
    patternBlt(left, top, 1, height, Rop::PatCopy, brush);
    patternBlt(right - 1, top, 1, height, Rop::PatCopy, brush);
    patternBlt(left, top, width, 1, Rop::PatCopy, brush);
    patternBlt(left, bottom - 1, width, 1, Rop::PatCopy, brush);
}

void DrawContext::invertRect(int left, int top, int right, int bottom)
{
    patternBlt(imageX(left), imageY(top), clampDrawCoord(qint64(right) - left),
               clampDrawCoord(qint64(bottom) - top), Rop::DstInvert, m_brush);
}

void DrawContext::fillRegion(const Region &region, const Brush &brush)
{
    if (!begin())
        return;
    // The region is in surface coordinates, so it is moved into the image's before clipping. The
    // rectangles of a QRegion do not overlap, so no pixel is painted twice.
    for (const QRect &r : region.toQRegion().translated(-m_origin).intersected(imageRect()))
        patternBlt(r.x(), r.y(), r.width(), r.height(), Rop::PatCopy, brush);
}

void DrawContext::focusStrip(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const QRect strip = QRect(x, y, width, height).intersected(imageRect());
    // The masks carry no alpha, so the XOR changes colour bits only. With black text on a white
    // background the even mask is 0 and the odd one 0xFFFFFF: every other pixel is inverted, and
    // the same strip drawn again restores the colours.
    const QRgb odd = pixelFromColor(m_backgroundColor) & 0xFFFFFFu;
    const QRgb even = pixelFromColor(m_textColor) & 0xFFFFFFu;
    for (int row = strip.top(); row <= strip.bottom(); ++row) {
        QRgb *l = line(row);
        // The chequer follows surface coordinates through the origin, so a strip drawn again
        // through an image with another origin hits the same pixels.
        for (int col = strip.left(); col <= strip.right(); ++col)
            l[col] = (l[col] ^ (((col + row + m_origin.x() + m_origin.y()) & 1) ? odd : even)) | 0xFF000000u;
    }
}

void DrawContext::drawFocusRect(int left, int top, int right, int bottom)
{
    // begin() has to run here, because focusStrip() writes through line() without calling it.
    if (right <= left || bottom <= top || !begin())
        return;
    const int width = clampDrawCoord(qint64(right) - left);
    const int height = clampDrawCoord(qint64(bottom) - top);
    left = imageX(left);
    top = imageY(top);
    right = imageX(right);
    bottom = imageY(bottom);
    focusStrip(left, top, width, 1);
    focusStrip(left, bottom - 1, width, 1);
    // The side strips leave out the top and bottom rows, since a second XOR at the corners would
    // undo the first. For a rectangle two pixels high they have no height, and focusStrip()
    // returns.
    focusStrip(left, top + 1, 1, height - 2);
    focusStrip(right - 1, top + 1, 1, height - 2);
}

void DrawContext::bitBlt(int x, int y, int width, int height, const QImage &source, int sx, int sy, Rop rop)
{
    x = imageX(x);
    y = imageY(y);
    // An operation that ignores the source is a brush fill and works even with a null source. The
    // coordinates are already the image's, as patternBlt() expects.
    if (!ropUsesSource(rop)) {
        patternBlt(x, y, width, height, rop, m_brush);
        return;
    }
    if (source.isNull())
        return;
    const bool usesPattern = ropUsesPattern(rop);
    if (usesPattern && m_brush.isNull())
        return;
    // The source is compared with the image before begin(), whose bits() call may detach a shared
    // image and so move its pixels.
    const QImage src = readableSource(source, *m_image);
    if (!begin())
        return;
    const Extent ex = extent(x, width), ey = extent(y, height);
    // A negative size reaches back by the same amount on both sides, so nothing is mirrored: x 10,
    // sx 5 and width -3 start at 8 and 3, and pixel 10 still reads pixel 5.
    const qint64 sx0 = extent(sx, width).start, sy0 = extent(sy, height).start;
    // Destination pixel d reads source pixel d + offset.
    const qint64 ox = sx0 - ex.start, oy = sy0 - ey.start;
    // Clips to the request, the image and the source at once. With x 20, sx 5 and a source 8 wide,
    // ox is -15, so columns stop before 8 + 15 = 23 and read source pixels 5 to 7. Destination
    // pixels with no source pixel keep their colour.
    const qint64 x0 = std::max({ex.start, qint64(0), -ox});
    const qint64 x1 = std::min({ex.start + ex.length, qint64(m_width), src.width() - ox});
    const qint64 y0 = std::max({ey.start, qint64(0), -oy});
    const qint64 y1 = std::min({ey.start + ey.length, qint64(m_height), src.height() - oy});
    const PatternSource pattern(m_brush, m_backgroundColor, m_backgroundMode, m_origin);
    for (qint64 row = y0; row < y1; ++row) {
        QRgb *d = line(int(row));
        const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(int(row + oy))) + ox;
        if (rop == Rop::SrcCopy) {
            // Pixels of Format_RGB32 are already opaque.
            if (src.format() == QImage::Format_RGB32) {
                // Without this test an empty range would turn into a huge unsigned byte count.
                if (x1 > x0)
                    std::memcpy(d + x0, s + x0, size_t(x1 - x0) * sizeof(QRgb));
                continue;
            }
            // Other formats may carry any alpha, so the result is made opaque here.
            for (qint64 col = x0; col < x1; ++col)
                d[col] = s[col] | 0xFF000000u;
            continue;
        }
        for (qint64 col = x0; col < x1; ++col) {
            QRgb p = 0;
            if (usesPattern && !pattern.at(int(col), int(row), p))
                continue;
            d[col] = applyRop(rop, p, s[col], d[col]);
        }
    }
}

void DrawContext::stretchBlt(int x, int y, int width, int height, const QImage &source, int sx, int sy,
                             int sw, int sh, Rop rop)
{
    x = imageX(x);
    y = imageY(y);
    if (!ropUsesSource(rop)) {
        patternBlt(x, y, width, height, rop, m_brush);
        return;
    }
    if (source.isNull() || width == 0 || height == 0 || sw == 0 || sh == 0)
        return;
    const bool usesPattern = ropUsesPattern(rop);
    if (usesPattern && m_brush.isNull())
        return;
    const QImage src = readableSource(source, *m_image);
    if (!begin())
        return;
    qint64 firstCol = 0, firstRow = 0;
    // The picture is mirrored only when the two sizes differ in sign; two negative sizes reverse
    // both sides and cancel out.
    const std::vector<int> cols =
        indexMap(extent(x, width), extent(sx, sw), (width < 0) != (sw < 0), m_width, src.width(), firstCol);
    const std::vector<int> rows = indexMap(extent(y, height), extent(sy, sh), (height < 0) != (sh < 0),
                                           m_height, src.height(), firstRow);
    const PatternSource pattern(m_brush, m_backgroundColor, m_backgroundMode, m_origin);
    for (size_t r = 0; r < rows.size(); ++r) {
        // Rows and columns that fall outside the source leave the destination as it is.
        if (rows[r] < 0)
            continue;
        const int row = int(firstRow + qint64(r));
        QRgb *d = line(row);
        const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(rows[r]));
        for (size_t c = 0; c < cols.size(); ++c) {
            if (cols[c] < 0)
                continue;
            const int col = int(firstCol + qint64(c));
            QRgb p = 0;
            if (usesPattern && !pattern.at(col, row, p))
                continue;
            d[col] = applyRop(rop, p, s[cols[c]], d[col]);
        }
    }
}

bool DrawContext::transparentBlt(int x, int y, int width, int height, const QImage &source, int sx, int sy,
                                 int sw, int sh, OleColor transparent)
{
    // Sizes must be positive here, where stretchBlt() takes negative ones as mirroring. False
    // means only that; a null source or image draws nothing and still returns true.
    if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0)
        return false;
    x = imageX(x);
    y = imageY(y);
    if (source.isNull())
        return true;
    const QImage src = readableSource(source, *m_image);
    if (!begin())
        return true;
    // Alpha is masked off on both sides, so pixels match the key by colour alone.
    const QRgb key = pixelFromColor(transparent) & 0xFFFFFFu;
    qint64 firstCol = 0, firstRow = 0;
    // indexMap() picks whole source pixels and never blends, so the key colour still matches
    // exactly after scaling.
    const std::vector<int> cols =
        indexMap(extent(x, width), extent(sx, sw), false, m_width, src.width(), firstCol);
    const std::vector<int> rows =
        indexMap(extent(y, height), extent(sy, sh), false, m_height, src.height(), firstRow);
    for (size_t r = 0; r < rows.size(); ++r) {
        if (rows[r] < 0)
            continue;
        QRgb *d = line(int(firstRow + qint64(r)));
        const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(rows[r]));
        for (size_t c = 0; c < cols.size(); ++c) {
            if (cols[c] < 0)
                continue;
            const QRgb p = s[cols[c]];
            if ((p & 0xFFFFFFu) != key)
                d[firstCol + qint64(c)] = p | 0xFF000000u;
        }
    }
    return true;
}

} // namespace plendra
