// Pixel geometry shared by DrawContext and Region: which pixels a line, an ellipse, a rounded rectangle or
// a polygon covers. Pixels are lattice points: pixel (x, y) is the point (x, y).
#pragma once

#include "toolkit/drawtypes.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <span>
#include <vector>

namespace plendra::drawshapes {

// Floor and ceiling of a / b for b > 0.
inline qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
inline qint64 ceilDiv(qint64 a, qint64 b)
{
    return -floorDiv(-a, b);
}

// Walks the pixels of the line from (x0, y0) to (x1, y1) in drawing order and calls plot(x, y, i) for
// each one inside clip, i counting pixels from 0 at the start point. The end point is drawn only with
// includeEnd. Bresenham's rule with the platform's tie-breaking: on an exact half step the minor
// coordinate moves only for lines running up (x-major) or left (y-major), so a line covers the same
// pixels in both directions, end points aside.
template <class Plot>
void walkLine(int x0, int y0, int x1, int y1, bool includeEnd, const QRect &clip, Plot &&plot)
{
    const qint64 dx = qint64(x1) - x0;
    const qint64 dy = qint64(y1) - y0;
    const bool xMajor = std::llabs(dx) > std::llabs(dy);
    const qint64 major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const qint64 minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    const qint64 majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const qint64 minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const qint64 bias = xMajor ? (dy < 0 ? 1 : 0) : (dx < 0 ? 1 : 0);
    const qint64 count = includeEnd ? major + 1 : major;
    if (count <= 0 || clip.isEmpty())
        return;
    const qint64 m0 = xMajor ? x0 : y0;
    const qint64 n0 = xMajor ? y0 : x0;
    const qint64 lo = xMajor ? clip.left() : clip.top();
    const qint64 hi = xMajor ? clip.right() : clip.bottom();
    const qint64 nLo = xMajor ? clip.top() : clip.left();
    const qint64 nHi = xMajor ? clip.bottom() : clip.right();
    qint64 first = majorStep > 0 ? lo - m0 : m0 - hi;
    qint64 last = majorStep > 0 ? hi - m0 : m0 - lo;
    first = std::max<qint64>(first, 0);
    last = std::min<qint64>(last, count - 1);
    for (qint64 i = first; i <= last; ++i) {
        // Number of minor steps taken before pixel i, in closed form so that clipping can start anywhere.
        const qint64 k = major == 0 ? 0 : ceilDiv(2 * minor * i - major + bias, 2 * major);
        const qint64 n = n0 + minorStep * k;
        if (n < nLo || n > nHi)
            continue;
        const qint64 m = m0 + majorStep * i;
        if (xMajor)
            plot(int(m), int(n), i);
        else
            plot(int(n), int(m), i);
    }
}

// One row of a shape: the pixels left..right inclusive; empty when right < left.
struct RowSpan
{
    int left = 0;
    int right = -1;
    bool isEmpty() const { return right < left; }
};

// A shape with at most one span per row, between rows top() and bottom() inclusive.
class RowShape
{
public:
    virtual ~RowShape() = default;
    virtual int top() const = 0;
    virtual int bottom() const = 0;
    virtual RowSpan row(int y) const = 0;
};

// The rectangle of pixels x0..x1, y0..y1 (inclusive).
class BoxRows : public RowShape
{
public:
    BoxRows(int x0, int y0, int x1, int y1) : m_x0(x0), m_y0(y0), m_x1(x1), m_y1(y1) {}
    int top() const override { return m_y0; }
    int bottom() const override { return m_y1; }
    RowSpan row(int y) const override;

private:
    int m_x0, m_y0, m_x1, m_y1;
};

// The ellipse that fills the pixel box x0..x1, y0..y1 (inclusive): the pixels whose centres lie inside
// the ellipse through the box's outer edges. The widest row and column reach the box's edges.
class EllipseRows : public RowShape
{
public:
    EllipseRows(int x0, int y0, int x1, int y1) : m_x0(x0), m_y0(y0), m_x1(x1), m_y1(y1) {}
    int top() const override { return m_y0; }
    int bottom() const override { return m_y1; }
    RowSpan row(int y) const override;

private:
    int m_x0, m_y0, m_x1, m_y1;
};

// The pixel box x0..x1, y0..y1 with each corner cut by a quarter of a cornerWidth x cornerHeight pixel
// ellipse (limited to the box); corners narrower or lower than 2 pixels leave the box square.
class RoundRectRows : public RowShape
{
public:
    RoundRectRows(int x0, int y0, int x1, int y1, int cornerWidth, int cornerHeight);
    int top() const override { return m_y0; }
    int bottom() const override { return m_y1; }
    RowSpan row(int y) const override;

private:
    int m_x0, m_y0, m_x1, m_y1;
    int m_cw, m_ch;
};

// The one-pixel outline of a row shape, split per row into at most two runs, and the interior run that
// remains: a pixel is outline when a 4-neighbour lies outside the shape.
struct OutlineRow
{
    RowSpan left;
    RowSpan right;
    RowSpan inside;
};
OutlineRow outlineRow(const RowShape &shape, int y);

// Calls span(y, x0, x1) for the pixel runs [x0, x1) of the polygon's interior in rows yFrom..yTo: a
// pixel is inside when its point is inside, or on a left or top edge (right and bottom edges excluded).
void polygonSpans(std::span<const QPoint> points, FillMode mode, int yFrom, int yTo,
                  const std::function<void(int y, int x0, int x1)> &span);

// Builds a QRegion from runs [x0, x1) added row by row, rows in ascending order.
class RegionBuilder
{
public:
    void addRun(int y, int x0, int x1);
    QRegion build();

private:
    void flushRow();
    void flushBand();

    std::vector<QRect> m_rects;
    std::vector<std::pair<int, int>> m_row, m_band;
    int m_rowY = 0;
    int m_bandTop = 0;
    int m_bandBottom = -1;
    bool m_hasRow = false;
};

// The region of a row shape's rows yFrom..yTo.
QRegion regionFromRows(const RowShape &shape, int yFrom, int yTo);

} // namespace plendra::drawshapes
