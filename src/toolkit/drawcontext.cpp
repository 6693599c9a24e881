/*
 * Draws pixels, lines and filled shapes into a QImage with the current pen, brush, mix mode and
 * background. The public calls turn surface coordinates into image ones by the origin; begin()
 * then caches the pixel pointer and size that the row helpers use, so it must succeed before any
 * of them runs. Lines and outlines meet in drawPath(), ellipses and rounded rectangles in
 * drawRowShape(). Nearly all of it ends in mixPixel(), mixRun() or brushRun(), which apply the mix
 * mode to each pixel, so the shapes are cut into parts that avoid touching a pixel twice.
 */
#include "toolkit/drawcontext.h"

#include "toolkit/drawshapes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace plendra {

namespace {

using drawshapes::BoxRows;
using drawshapes::EllipseRows;
using drawshapes::RoundRectRows;
using drawshapes::RowShape;
using drawshapes::RowSpan;

// Dash runs of one-pixel styled pens, on and off alternately, starting with on.
struct DashPattern
{
    // Run lengths in pixels; the first `count` of them add up to `period`.
    int runs[6];
    int count;
    int period;
};
constexpr DashPattern kDash{{18, 6}, 2, 24};
constexpr DashPattern kDot{{3, 3}, 2, 6};
constexpr DashPattern kDashDot{{9, 6, 3, 6}, 4, 24};
constexpr DashPattern kDashDotDot{{9, 3, 3, 3, 3, 3}, 6, 24};

const DashPattern *dashPattern(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash:
        return &kDash;
    case PenStyle::Dot:
        return &kDot;
    case PenStyle::DashDot:
        return &kDashDot;
    case PenStyle::DashDotDot:
        return &kDashDotDot;
    default:
        return nullptr;
    }
}

// Index 40 in kDashDot is 16 within the period; taking off the runs 9 and 6 leaves 1, inside the
// third run, which is on because its position is even. The index must not be negative.
bool dashOn(const DashPattern &pattern, qint64 index)
{
    int at = int(index % pattern.period);
    for (int i = 0; i < pattern.count; ++i) {
        if (at < pattern.runs[i])
            return i % 2 == 0;
        at -= pattern.runs[i];
    }
    return false;
}

std::vector<QPoint> clampedPoints(std::span<const QPoint> points)
{
    std::vector<QPoint> out;
    out.reserve(points.size());
    for (const QPoint &p : points)
        out.emplace_back(clampDrawCoord(p.x()), clampDrawCoord(p.y()));
    return out;
}

} // namespace

DrawContext::DrawContext(QImage &image, QPoint origin) : m_image(&image), m_origin(origin)
{
    // The image is held by pointer and must outlive this object. Its pixels are read and written
    // as QRgb values, so the format is settled here, once.
    makeDrawable(image);
}

void DrawContext::setFont(const QFont &font, int escapement)
{
    m_font = font;
    m_escapement = escapement;
}

// The position is kept in surface coordinates and converted only when a line is drawn from it.
QPoint DrawContext::moveTo(int x, int y)
{
    const QPoint previous = m_position;
    m_position = QPoint(clampDrawCoord(x), clampDrawCoord(y));
    return previous;
}

// Runs for each drawing call rather than once, because bits() detaches an image whose data has
// been shared since, and the pixels may then move. A null image returns false and leaves the
// cached values as they were.
bool DrawContext::begin()
{
    if (m_image->isNull())
        return false;
    m_bits = m_image->bits();
    m_stride = m_image->bytesPerLine();
    m_width = m_image->width();
    m_height = m_image->height();
    return true;
}

OleColor DrawContext::setPixel(int x, int y, OleColor color)
{
    x = imageX(x);
    y = imageY(y);
    if (!begin() || !imageRect().contains(x, y))
        return kInvalidColor;
    // Stores the colour directly; the mix mode plays no part in a single pixel.
    line(y)[x] = pixelFromColor(color);
    return translateColor(color);
}

OleColor DrawContext::pixel(int x, int y) const
{
    x = imageX(x);
    y = imageY(y);
    // Reads through constScanLine(), which does not detach the image, and so needs no begin().
    if (!m_image->rect().contains(x, y))
        return kInvalidColor;
    return colorFromPixel(reinterpret_cast<const QRgb *>(m_image->constScanLine(y))[x]);
}

void DrawContext::mixPixel(int x, int y, QRgb pen)
{
    QRgb &p = line(y)[x];
    p = applyRop2(m_mix, pen, p);
}

// Covers x0 up to but not including x1, clipped to the image on both axes, so callers may pass
// runs that lie partly or wholly outside.
void DrawContext::mixRun(int y, int x0, int x1, QRgb pen)
{
    if (y < 0 || y >= m_height)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_width);
    if (x0 >= x1)
        return;
    QRgb *l = line(y);
    // CopyPen ignores the old pixel, so the run can be filled without reading it.
    if (m_mix == Rop2::CopyPen) {
        fillPixels(l + x0, l + x1, pen);
        return;
    }
    for (int x = x0; x < x1; ++x)
        l[x] = applyRop2(m_mix, pen, l[x]);
}

void DrawContext::brushRun(int y, int x0, int x1, const Brush &brush, Rop2 mix)
{
    if (brush.isNull() || y < 0 || y >= m_height)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, m_width);
    if (x0 >= x1)
        return;
    QRgb *l = line(y);
    const QRgb fore = pixelFromColor(brush.color);
    if (brush.style == BrushStyle::Solid) {
        if (mix == Rop2::CopyPen) {
            fillPixels(l + x0, l + x1, fore);
            return;
        }
        for (int x = x0; x < x1; ++x)
            l[x] = applyRop2(mix, fore, l[x]);
        return;
    }
    const QRgb back = pixelFromColor(m_backgroundColor);
    const bool opaque = m_backgroundMode == BackgroundMode::Opaque;
    for (int x = x0; x < x1; ++x) {
        // The hatch is looked up in surface coordinates, as in the block transfers. In opaque mode
        // the gaps get the background colour through the same mix; in transparent mode they are
        // left alone.
        if (hatchBit(brush.hatch, x + m_origin.x(), y + m_origin.y()))
            l[x] = applyRop2(mix, fore, l[x]);
        else if (opaque)
            l[x] = applyRop2(mix, back, l[x]);
    }
}

void DrawContext::brushRegion(const QRegion &region, const Brush &brush, Rop2 mix)
{
    // The rectangles of a region are disjoint, so each pixel is mixed once, which matters for
    // mixes that depend on the old colour. QRect's right edge is inclusive, hence the + 1 below.
    for (const QRect &r : region.intersected(imageRect())) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            brushRun(y, r.left(), r.right() + 1, brush, mix);
    }
}

void DrawContext::penRegion(const QRegion &region)
{
    const QRgb pen = pixelFromColor(m_pen.color);
    for (const QRect &r : region.intersected(imageRect())) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            mixRun(y, r.left(), r.right() + 1, pen);
    }
}

void DrawContext::lineTo(int x, int y)
{
    const QPoint to(clampDrawCoord(x), clampDrawCoord(y));
    const QPoint path[] = {toImage(m_position), toImage(to)};
    drawPath(path, false);
    // The position moves even when nothing was drawn, for instance with a null pen. The end pixel
    // is left out, so the next lineTo() starts on it without mixing it twice.
    m_position = to;
}

// Leaves the current position alone, unlike lineTo().
void DrawContext::polyline(std::span<const QPoint> points)
{
    std::vector<QPoint> path = clampedPoints(points);
    for (QPoint &p : path)
        p = toImage(p);
    drawPath(path, false);
}

void DrawContext::drawPath(std::span<const QPoint> points, bool closed)
{
    if (m_pen.isNull() || points.size() < 2 || !begin())
        return;
    // Pens wider than one pixel are drawn solid as a single region; the dash patterns apply only
    // to the walk below.
    if (m_pen.pixelWidth() > 1) {
        penRegion(widePath(points, closed));
        return;
    }
    const QRgb pen = pixelFromColor(m_pen.color);
    const QRgb back = pixelFromColor(m_backgroundColor);
    const bool opaque = m_backgroundMode == BackgroundMode::Opaque;
    const DashPattern *dashes = dashPattern(m_pen.style);
    // A closed path has one more segment, from the last point back to the first, which the modulo
    // below provides.
    const size_t segments = closed ? points.size() : points.size() - 1;
    // Counts the pixels of the segments already drawn, so that a dash pattern runs on round the
    // corners instead of starting afresh at each point.
    qint64 done = 0;
    for (size_t s = 0; s < segments; ++s) {
        const QPoint a = points[s];
        const QPoint b = points[(s + 1) % points.size()];
        if (!dashes && (a.y() == b.y() || a.x() == b.x())) {
            // A solid straight line covers its pixels from the start up to the end point, end left out:
            // drawn as one run, it sets the same pixels as the walk below, far faster.
            straightRun(a, b, pen);
            // A segment has as many pixels as its longer axis, with the end left out: from (0,0)
            // to (5,3) it adds 5.
            done += std::max(std::abs(qint64(b.x()) - a.x()), std::abs(qint64(b.y()) - a.y()));
            continue;
        }
        drawshapes::walkLine(a.x(), a.y(), b.x(), b.y(), false, imageRect(), [&](int x, int y, qint64 i) {
            if (!dashes || dashOn(*dashes, done + i))
                mixPixel(x, y, pen);
            else if (opaque)
                mixPixel(x, y, back);
        });
        done += std::max(std::abs(qint64(b.x()) - a.x()), std::abs(qint64(b.y()) - a.y()));
    }
}

// Expects a horizontal or vertical segment. Going left from 5 to 2 it mixes 3, 4 and 5: the start
// is drawn and the end is not, whichever way the line runs.
void DrawContext::straightRun(QPoint a, QPoint b, QRgb pen)
{
    if (a.y() == b.y()) {
        if (a.x() < b.x())
            mixRun(a.y(), a.x(), b.x(), pen);
        else if (a.x() > b.x())
            mixRun(a.y(), b.x() + 1, a.x() + 1, pen);
        return;
    }
    // A vertical run has a single column, so x is checked once here and the loop clips only the
    // rows.
    if (a.x() < 0 || a.x() >= m_width)
        return;
    // Rows from the start towards the end, the end row left out.
    const int from = a.y() < b.y() ? a.y() : b.y() + 1;
    const int to = a.y() < b.y() ? b.y() : a.y() + 1;
    for (int y = std::max(from, 0); y < std::min(to, m_height); ++y)
        mixPixel(a.x(), y, pen);
}

// Finds the pixels a wide pen covers by moving a disc along each segment. The result is one
// region, so a pixel reached from several positions or segments is mixed only once.
QRegion DrawContext::widePath(std::span<const QPoint> points, bool closed) const
{
    const int width = m_pen.pixelWidth();
    // Width 3 gives offsets -1 to 1, and width 4 gives -2 to 1.
    const int lo = -(width / 2);
    const int hi = (width - 1) / 2;
    // The pen's disc: offsets lo..hi on both axes, centred half a pixel up and left for even widths.
    std::vector<std::pair<int, int>> disc;
    // Holds twice the disc's centre, so the half pixel of even widths stays a whole number.
    const qint64 centre2 = width % 2 == 0 ? -1 : 0;
    for (int oy = lo; oy <= hi; ++oy) {
        // Offsets ox with (2 ox - centre2)^2 + (2 oy - centre2)^2 <= width^2.
        const qint64 dy = 2 * oy - centre2;
        // For width 4 and oy -2, dy is -3, room is 16 - 9 = 7 and root is 2, so the row spans -1
        // to 0; the next row spans -2 to 1. The result is a 4 by 4 square without its corners.
        const qint64 room = qint64(width) * width - dy * dy;
        qint64 root = qint64(std::sqrt(double(room)));
        // The square root goes through a double, so the two loops correct any rounding and leave
        // the exact integer root.
        while (root * root > room)
            --root;
        while ((root + 1) * (root + 1) <= room)
            ++root;
        const int first = int(std::max<qint64>(lo, drawshapes::ceilDiv(centre2 - root, 2)));
        const int last = int(std::min<qint64>(hi, drawshapes::floorDiv(centre2 + root, 2)));
        disc.emplace_back(first, last);
    }
    // Widened by the pen's width, because a centre outside the image can still cover pixels inside
    // it.
    const QRect clip = imageRect().adjusted(-width, -width, width, width);
    const int imageWidth = m_width;
    QRegion result;
    const size_t segments = closed ? points.size() : points.size() - 1;
    for (size_t s = 0; s < segments; ++s) {
        const QPoint a = points[s];
        const QPoint b = points[(s + 1) % points.size()];
        const int yFrom = std::max(std::min(a.y(), b.y()) + lo, 0);
        const int yTo = std::min(std::max(a.y(), b.y()) + hi, m_height - 1);
        // The segment covers no row of the image, even with the pen's thickness added.
        if (yFrom > yTo)
            continue;
        // A thick segment is convex, so each row of it is one run.
        std::vector<std::pair<int, int>> rows(size_t(yTo - yFrom + 1), {INT_MAX, INT_MIN});
        // The end point is included here, so the disc also covers the end of the segment. Each
        // position only widens the leftmost and rightmost pixel of the rows it touches.
        drawshapes::walkLine(a.x(), a.y(), b.x(), b.y(), true, clip, [&](int x, int y, qint64) {
            for (int oy = std::max(lo, yFrom - y); oy <= std::min(hi, yTo - y); ++oy) {
                auto &row = rows[size_t(y + oy - yFrom)];
                const auto &d = disc[size_t(oy - lo)];
                row.first = std::min(row.first, x + d.first);
                row.second = std::max(row.second, x + d.second);
            }
        });
        drawshapes::RegionBuilder builder;
        for (int y = yFrom; y <= yTo; ++y) {
            const auto &row = rows[size_t(y - yFrom)];
            // A row no disc touched still has its starting INT_MAX and INT_MIN, and is skipped by
            // this test.
            if (row.first <= row.second)
                builder.addRun(y, std::max(row.first, 0), std::min(row.second, imageWidth - 1) + 1);
        }
        result = result.united(builder.build());
    }
    return result;
}

void DrawContext::rectangle(int left, int top, int right, int bottom)
{
    // The edges may come in either order. The right and bottom ones lie outside the shape, so the
    // outline sits on right - 1 and bottom - 1.
    const Edges e = orderedEdges(imageX(left), imageY(top), imageX(right), imageY(bottom));
    if (e.left == e.right || e.top == e.bottom || !begin())
        return;
    const BoxRows inside(e.left + 1, e.top + 1, e.right - 2, e.bottom - 2);
    if (m_pen.isNull()) {
        // Without a pen the fill stops one pixel earlier: a rectangle from 0 to 10 fills 0 to 8,
        // where an outline would have been on 9.
        for (int y = std::max(e.top, 0); y <= std::min(e.bottom - 2, m_height - 1); ++y)
            brushRun(y, e.left, e.right - 1, m_brush, m_mix);
        return;
    }
    const QPoint corners[] = {QPoint(e.left, e.top), QPoint(e.right - 1, e.top),
                              QPoint(e.right - 1, e.bottom - 1), QPoint(e.left, e.bottom - 1)};
    if (m_pen.pixelWidth() > 1) {
        const QRegion pen = widePath(corners, true);
        // The pen's region is cut out of the inside before filling, so that the brush and the pen
        // never mix into the same pixel.
        brushRegion(drawshapes::regionFromRows(inside, 0, m_height - 1).subtracted(pen), m_brush, m_mix);
        penRegion(pen);
        return;
    }
    if (e.right - e.left <= 2 || e.bottom - e.top <= 2) {
        // No inside: every pixel is outline, each drawn once.
        const QRgb pen = pixelFromColor(m_pen.color);
        for (int y = std::max(e.top, 0); y <= std::min(e.bottom - 1, m_height - 1); ++y)
            mixRun(y, e.left, e.right, pen);
        return;
    }
    // Fills strictly inside the one-pixel outline, so the fill and the outline share no pixel.
    for (int y = std::max(e.top + 1, 0); y <= std::min(e.bottom - 2, m_height - 1); ++y)
        brushRun(y, e.left + 1, e.right - 1, m_brush, m_mix);
    drawPath(corners, true);
}

// Takes four variants of one figure: `shape` carries a one-pixel outline, `outer` and `inner`
// bound a wide stroke, and `nullPenFill` is the fill when there is no pen. Each row is split into
// pen and brush runs that do not overlap.
void DrawContext::drawRowShape(const RowShape &shape, const RowShape &outer, const RowShape &inner,
                               const RowShape &nullPenFill)
{
    if (!begin())
        return;
    const int lastRow = m_height - 1;
    if (m_pen.isNull()) {
        for (int y = std::max(nullPenFill.top(), 0); y <= std::min(nullPenFill.bottom(), lastRow); ++y) {
            const RowSpan s = nullPenFill.row(y);
            if (!s.isEmpty())
                brushRun(y, s.left, s.right + 1, m_brush, m_mix);
        }
        return;
    }
    const QRgb pen = pixelFromColor(m_pen.color);
    if (m_pen.pixelWidth() == 1) {
        for (int y = std::max(shape.top(), 0); y <= std::min(shape.bottom(), lastRow); ++y) {
            const drawshapes::OutlineRow o = drawshapes::outlineRow(shape, y);
            if (!o.left.isEmpty())
                mixRun(y, o.left.left, o.left.right + 1, pen);
            if (!o.right.isEmpty())
                mixRun(y, o.right.left, o.right.right + 1, pen);
            if (!o.inside.isEmpty())
                brushRun(y, o.inside.left, o.inside.right + 1, m_brush, m_mix);
        }
        return;
    }
    for (int y = std::max(outer.top(), 0); y <= std::min(outer.bottom(), lastRow); ++y) {
        const RowSpan os = outer.row(y);
        if (os.isEmpty())
            continue;
        // Rows above or below the inner shape have no inside and become pen from edge to edge.
        RowSpan is = (y >= inner.top() && y <= inner.bottom()) ? inner.row(y) : RowSpan{};
        // Keeps the inside within the outer span, so the pen runs on either side cannot reach
        // beyond the figure.
        is.left = std::max(is.left, os.left);
        is.right = std::min(is.right, os.right);
        if (is.isEmpty()) {
            mixRun(y, os.left, os.right + 1, pen);
            continue;
        }
        mixRun(y, os.left, is.left, pen);
        mixRun(y, is.right + 1, os.right + 1, pen);
        brushRun(y, is.left, is.right + 1, m_brush, m_mix);
    }
}

void DrawContext::ellipse(int left, int top, int right, int bottom)
{
    const Edges e = orderedEdges(imageX(left), imageY(top), imageX(right), imageY(bottom));
    // The stroke reaches `out` pixels outward and `in` inward from the left edge, the same split
    // as widePath(). For width 4 these are 2 and 1: the stroke covers left - 2 to left + 1, and
    // the inner shape begins at left + 2.
    const int out = m_pen.pixelWidth() / 2;
    const int in = (m_pen.pixelWidth() - 1) / 2;
    drawRowShape(EllipseRows(e.left, e.top, e.right - 1, e.bottom - 1),
                 EllipseRows(e.left - out, e.top - out, e.right - 1 + in, e.bottom - 1 + in),
                 EllipseRows(e.left + in + 1, e.top + in + 1, e.right - 2 - out, e.bottom - 2 - out),
                 EllipseRows(e.left, e.top, e.right - 2, e.bottom - 2));
}

void DrawContext::roundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    const Edges e = orderedEdges(imageX(left), imageY(top), imageX(right), imageY(bottom));
    // A negative corner size counts by its magnitude.
    const int ew = clampDrawCoord(std::abs(qint64(ellipseWidth)));
    const int eh = clampDrawCoord(std::abs(qint64(ellipseHeight)));
    const int width = m_pen.pixelWidth();
    const int out = width / 2;
    const int in = (width - 1) / 2;
    // The corner ellipses change with their box so that the stroke keeps its thickness round the
    // bend: the outer box is width - 1 larger than the shape and the inner one width + 1 smaller.
    // With width 4 the corners grow by 3 and shrink by 5.
    drawRowShape(RoundRectRows(e.left, e.top, e.right - 1, e.bottom - 1, ew, eh),
                 RoundRectRows(e.left - out, e.top - out, e.right - 1 + in, e.bottom - 1 + in, ew + width - 1,
                               eh + width - 1),
                 RoundRectRows(e.left + in + 1, e.top + in + 1, e.right - 2 - out, e.bottom - 2 - out,
                               ew - width - 1, eh - width - 1),
                 RoundRectRows(e.left, e.top, e.right - 2, e.bottom - 2, ew - 1, eh - 1));
}

void DrawContext::polygon(std::span<const QPoint> points)
{
    // Two points are enough: they enclose nothing, but the outline still runs there and back.
    if (points.size() < 2 || !begin())
        return;
    std::vector<QPoint> path = clampedPoints(points);
    for (QPoint &p : path)
        p = toImage(p);
    if (!m_brush.isNull()) {
        drawshapes::polygonSpans(path, m_fillMode, 0, m_height - 1,
                                 [&](int y, int x0, int x1) { brushRun(y, x0, x1, m_brush, m_mix); });
    }
    // The outline comes after the fill, so it lies on top where the two meet.
    drawPath(path, true);
}

} // namespace plendra
