/*
 * Moves a rectangle of four 32-bit edges between a control's position, a directed line and screen
 * pixels. Floating-point results pass through one rounding helper, while sizes use
 * overflow-checked integer arithmetic. Edges may stand crossed until NormalizeRect swaps them, and
 * the direction of a line survives that swap only in the flags, which taking a new control or line
 * resets.
 */
#include "designer/crect.h"

#include "toolkit/control.h"
#include "toolkit/twips.h"

#include <QWidget>
#include <cmath>
#include <utility>

namespace plendra {

namespace {

// A failed conversion keeps the field as it was, like every other failing step here.
void assignRounded(qint32 &field, double value)
{
    // The default rounding mode rounds halves to the even neighbour.
    const double r = std::nearbyint(value);
    // The check comes before the cast because converting an out-of-range double is undefined; NaN
    // fails both comparisons and also leaves the field alone.
    if (r >= -2147483648.0 && r <= 2147483647.0)
        field = qint32(r);
}

QWidget *parentWindow(const Control &ctl)
{
    return ctl.widget()->parentWidget();
}

} // namespace

Result<qint32> CRect::Width() const
{
    qint32 r = 0;
    // Edges far apart can exceed 32 bits: 2000000000 minus -2000000000 gives 4000000000, which is
    // reported as an error. Crossed edges give a negative width.
    if (__builtin_sub_overflow(m_right, m_left, &r))
        return errors::overflow();
    return r;
}

Result<qint32> CRect::Height() const
{
    qint32 r = 0;
    if (__builtin_sub_overflow(m_bottom, m_top, &r))
        return errors::overflow();
    return r;
}

Status CRect::setWidth(qint32 value)
{
    qint32 r = 0;
    if (__builtin_add_overflow(m_left, value, &r))
        return errors::overflow();
    m_right = r;
    return {};
}

Status CRect::setHeight(qint32 value)
{
    qint32 r = 0;
    if (__builtin_add_overflow(m_top, value, &r))
        return errors::overflow();
    m_bottom = r;
    return {};
}

void CRect::SetRectToCtrl(const Control &ctl)
{
    m_lineFlags = 0;
    assignRounded(m_left, ctl.Left());
    assignRounded(m_top, ctl.Top());
    // Rounding the sum, not the width, keeps the far edge in place: Left 10.5 and Width 5 give
    // edges 10 and 16.
    assignRounded(m_right, double(ctl.Left()) + double(ctl.Width()));
    assignRounded(m_bottom, double(ctl.Top()) + double(ctl.Height()));
}

void CRect::SetCtrlToRect(Control &ctl)
{
    // Ordered edges keep the size passed to Move from being negative; subtracting as doubles
    // cannot overflow.
    NormalizeRect();
    (void)ctl.Move(float(m_left), float(m_top), float(double(m_right) - m_left), float(double(m_bottom) - m_top));
}

void CRect::SetRectToLine(float x1, float y1, float x2, float y2)
{
    m_lineFlags = 0;
    assignRounded(m_left, x1);
    assignRounded(m_top, y1);
    assignRounded(m_right, x2);
    assignRounded(m_bottom, y2);
    // The rounded edges are compared, so ends that round to one number count as not reversed. From
    // x1 = 100 and x2 = 40 come flag 1 and edges 40 and 100, which SetLineToRect turns back into
    // 100 and 40.
    if (m_right < m_left)
        m_lineFlags |= 1;
    if (m_bottom < m_top)
        m_lineFlags |= 2;
    if (m_lineFlags)
        NormalizeRect();
}

CRect::LineEnds CRect::SetLineToRect()
{
    LineEnds e{};
    if (m_lineFlags & 1) {
        e.x1 = m_right;
        e.x2 = m_left;
    } else {
        e.x1 = m_left;
        e.x2 = m_right;
    }
    if (m_lineFlags & 2) {
        e.y1 = m_bottom;
        e.y2 = m_top;
    } else {
        e.y1 = m_top;
        e.y2 = m_bottom;
    }
    // The flags stay set, so a second call returns the same direction.
    NormalizeRect();
    return e;
}

void CRect::TwipsToScreen(const Control &ctl)
{
    QWidget *parent = parentWindow(ctl);
    auto convert = [&](qint32 &x, qint32 &y) {
        qint32 px = x, py = y;
        // Rounding to whole pixels here means a trip to the screen and back can shift an edge by
        // part of a pixel.
        assignRounded(px, double(x) / kTwipsPerPixel);
        assignRounded(py, double(y) / kTwipsPerPixel);
        QPoint p(px, py);
        if (parent)
            p = parent->mapToGlobal(p);
        x = p.x();
        y = p.y();
    };
    convert(m_left, m_top);
    convert(m_right, m_bottom);
}

void CRect::ScreenToTwips(const Control &ctl)
{
    QWidget *parent = parentWindow(ctl);
    auto convert = [&](qint32 &x, qint32 &y) {
        QPoint p(x, y);
        if (parent)
            p = parent->mapFromGlobal(p);
        assignRounded(x, double(p.x()) * kTwipsPerPixel);
        assignRounded(y, double(p.y()) * kTwipsPerPixel);
    };
    convert(m_left, m_top);
    convert(m_right, m_bottom);
}

void CRect::NormalizeRect()
{
    if (m_right < m_left)
        std::swap(m_left, m_right);
    if (m_bottom < m_top)
        std::swap(m_top, m_bottom);
}

bool CRect::PtInRect(double x, double y) const
{
    // Crossed or equal edges contain no point, so normalize first.
    return double(m_left) <= x && x < double(m_right) && double(m_top) <= y && y < double(m_bottom);
}

} // namespace plendra
