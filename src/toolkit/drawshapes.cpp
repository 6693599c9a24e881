/*
 * Works out, row by row, which pixels boxes, ellipses, rounded rectangles and polygons cover, and
 * gathers such rows into a QRegion. The row shapes answer row(y) with one span that includes both
 * ends, and outlineRow and regionFromRows build on that alone. polygonSpans and RegionBuilder use
 * runs that leave the right end out, so regionFromRows adds one in between. RegionBuilder passes
 * data from the current row to the current band to the finished rectangles, and needs its rows
 * from top to bottom.
 */
#include "toolkit/drawshapes.h"

#include <cmath>

namespace plendra::drawshapes {

namespace {

using Wide = __int128;

RowSpan neighbourRow(const RowShape &shape, int y)
{
    if (y < shape.top() || y > shape.bottom())
        return {};
    return shape.row(y);
}

} // namespace

RowSpan BoxRows::row(int y) const
{
    if (y < m_y0 || y > m_y1)
        return {};
    return {m_x0, m_x1};
}

RowSpan EllipseRows::row(int y) const
{
    if (y < m_y0 || y > m_y1 || m_x1 < m_x0)
        return {};
    // Doubled coordinates about the centre: a pixel centre is at X = 2 (x - x0) + 1 - w, the semi-axes
    // are w and h, and the pixel is inside when X^2 h^2 + Y^2 w^2 <= w^2 h^2.
    const qint64 w = qint64(m_x1) - m_x0 + 1;
    const qint64 h = qint64(m_y1) - m_y0 + 1;
    const qint64 yy = 2 * (qint64(y) - m_y0) + 1 - h;
    const Wide limit = Wide(w) * w * (Wide(h) * h - Wide(yy) * yy);
    const Wide hh = Wide(h) * h;
    // The floating-point root is only a first guess; the two loops correct it in exact integers to
    // the largest xx that fits. For a 4 x 4 box, row 0 has yy = -3 and limit = 112, so xx = 2 (4 *
    // 16 fits, 9 * 16 does not); parity lowers it to 1, giving columns 1..2.
    qint64 xx = qint64(std::floor(double(w) * std::sqrt(double(h * h - yy * yy)) / double(h)));
    while (xx > 0 && Wide(xx) * xx * hh > limit)
        --xx;
    while (Wide(xx + 1) * (xx + 1) * hh <= limit)
        ++xx;
    // X has the parity of w - 1: pixel centres sit on every other doubled coordinate.
    if (((xx - (w - 1)) & 1) != 0)
        --xx;
    // With an even width xx can end at -1, when no pixel centre is inside: the top row of a box 2
    // wide and 10 high is empty.
    if (xx < 0)
        return {};
    return {int(m_x0 + (w - 1 - xx) / 2), int(m_x0 + (w - 1 + xx) / 2)};
}

RoundRectRows::RoundRectRows(int x0, int y0, int x1, int y1, int cornerWidth, int cornerHeight)
    : m_x0(x0), m_y0(y0), m_x1(x1), m_y1(y1)
{
    const qint64 w = qint64(x1) - x0 + 1;
    const qint64 h = qint64(y1) - y0 + 1;
    m_cw = int(std::min<qint64>(std::max(cornerWidth, 0), w));
    m_ch = int(std::min<qint64>(std::max(cornerHeight, 0), h));
    // Corners under two pixels either way become square; row() tests m_cw for zero.
    if (m_cw < 2 || m_ch < 2)
        m_cw = m_ch = 0;
}

RowSpan RoundRectRows::row(int y) const
{
    if (y < m_y0 || y > m_y1 || m_x1 < m_x0)
        return {};
    if (m_cw == 0)
        return {m_x0, m_x1};
    // The two halves of each corner row are pushed apart to the box's sides: row 0 of a 4 x 4
    // corner is 1..2, so a box with columns 0..9 gets 1..8. The middle row of an odd corner height
    // falls in neither half and stays full width.
    const EllipseRows corner(0, 0, m_cw - 1, m_ch - 1);
    const int fromTop = y - m_y0;
    const int fromBottom = m_y1 - y;
    RowSpan c;
    if (fromTop < m_ch / 2)
        c = corner.row(fromTop);
    else if (fromBottom < m_ch / 2)
        c = corner.row(m_ch - 1 - fromBottom);
    else
        return {m_x0, m_x1};
    if (c.isEmpty())
        return {};
    return {m_x0 + c.left, m_x1 - (m_cw - 1 - c.right)};
}

OutlineRow outlineRow(const RowShape &shape, int y)
{
    OutlineRow out;
    const RowSpan s = neighbourRow(shape, y);
    if (s.isEmpty())
        return out;
    const RowSpan above = neighbourRow(shape, y - 1);
    const RowSpan below = neighbourRow(shape, y + 1);
    if (above.isEmpty() || below.isEmpty()) {
        out.left = s;
        return out;
    }
    // Columns l..r have all four neighbours in the shape. Row 1 of a 4 x 4 ellipse is 0..3 below a
    // row 1..2, so l = 1 and r = 2, and columns 0 and 3 are outline.
    const int l = std::max({above.left, below.left, s.left + 1});
    const int r = std::min({above.right, below.right, s.right - 1});
    if (l > r) {
        out.left = s;
        return out;
    }
    out.left = {s.left, l - 1};
    out.right = {r + 1, s.right};
    out.inside = {l, r};
    return out;
}

void polygonSpans(std::span<const QPoint> points, FillMode mode, int yFrom, int yTo,
                  const std::function<void(int y, int x0, int x1)> &span)
{
    struct Edge
    {
        qint64 ax, ay, bx, by;
        int dir;
    };
    std::vector<Edge> edges;
    if (points.size() < 3)
        return;
    edges.reserve(points.size());
    qint64 minY = kMaxDrawCoord, maxY = -kMaxDrawCoord;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPoint a = points[i];
        const QPoint b = points[(i + 1) % points.size()];
        const qint64 ax = clampDrawCoord(a.x()), ay = clampDrawCoord(a.y());
        const qint64 bx = clampDrawCoord(b.x()), by = clampDrawCoord(b.y());
        minY = std::min({minY, ay, by});
        maxY = std::max({maxY, ay, by});
        if (ay != by)
            edges.push_back({ax, ay, bx, by, by > ay ? 1 : -1});
    }
    // The bottom row of the outline is excluded.
    const qint64 first = std::max<qint64>(yFrom, minY);
    const qint64 last = std::min<qint64>(yTo, maxY - 1);
    std::vector<std::pair<qint64, int>> crossings;
    for (qint64 y = first; y <= last; ++y) {
        crossings.clear();
        for (const Edge &e : edges) {
            // An edge owns its upper end but not its lower one, so a vertex passed on the way down
            // counts once and each row has an even number of crossings, as the pairing below
            // needs.
            if (y < std::min(e.ay, e.by) || y >= std::max(e.ay, e.by))
                continue;
            qint64 num = (y - e.ay) * (e.bx - e.ax);
            qint64 den = e.by - e.ay;
            if (den < 0) {
                num = -num;
                den = -den;
            }
            // A pixel lies right of a crossing when its x is at least the crossing's ceiling, so the
            // ceilings alone decide every pixel of the row.
            crossings.push_back({e.ax + ceilDiv(num, den), e.dir});
        }
        std::sort(crossings.begin(), crossings.end());
        if (mode == FillMode::Alternate) {
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                if (crossings[i].first < crossings[i + 1].first)
                    span(int(y), int(crossings[i].first), int(crossings[i + 1].first));
            }
        } else {
            int winding = 0;
            qint64 start = 0;
            for (const auto &[x, dir] : crossings) {
                // Nested outlines running the same way count 1, 2, 1, 0 and give one span, where
                // alternate filling leaves a hole.
                const int before = winding;
                winding += dir;
                if (before == 0 && winding != 0)
                    start = x;
                else if (before != 0 && winding == 0 && start < x)
                    span(int(y), int(start), int(x));
            }
        }
    }
}

// Runs of one row may overlap and come in any order, but must come together: a change of y closes
// the row.
void RegionBuilder::addRun(int y, int x0, int x1)
{
    if (x1 <= x0)
        return;
    if (!m_hasRow || y != m_rowY) {
        flushRow();
        m_rowY = y;
        m_hasRow = true;
    }
    m_row.push_back({x0, x1});
}

void RegionBuilder::flushRow()
{
    if (!m_hasRow)
        return;
    m_hasRow = false;
    std::sort(m_row.begin(), m_row.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto &run : m_row) {
        // Touching runs join as well: 2..5 and 5..8, right ends left out, become 2..8.
        if (!merged.empty() && run.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, run.second);
        else
            merged.push_back(run);
    }
    m_row.clear();
    if (merged.empty())
        return;
    // Rows with the same runs stack into one band, which is the form QRegion keeps itself.
    if (!m_band.empty() && m_bandBottom == m_rowY - 1 && merged == m_band) {
        m_bandBottom = m_rowY;
        return;
    }
    flushBand();
    m_band = std::move(merged);
    m_bandTop = m_bandBottom = m_rowY;
}

void RegionBuilder::flushBand()
{
    for (const auto &[x0, x1] : m_band)
        m_rects.push_back(QRect(QPoint(x0, m_bandTop), QPoint(x1 - 1, m_bandBottom)));
    m_band.clear();
}

QRegion RegionBuilder::build()
{
    // The pending row must reach the band before the band is flushed. QRegion::setRects relies on
    // rectangles sorted by band and free of overlap, which holds only if rows were added
    // downwards.
    flushRow();
    flushBand();
    QRegion region;
    if (!m_rects.empty())
        region.setRects(m_rects.data(), int(m_rects.size()));
    m_rects.clear();
    return region;
}

QRegion regionFromRows(const RowShape &shape, int yFrom, int yTo)
{
    RegionBuilder builder;
    const int first = std::max(yFrom, shape.top());
    const int last = std::min(yTo, shape.bottom());
    for (int y = first; y <= last; ++y) {
        const RowSpan s = shape.row(y);
        if (!s.isEmpty())
            builder.addRun(y, s.left, s.right + 1);
    }
    return builder.build();
}

} // namespace plendra::drawshapes
