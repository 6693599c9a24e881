// CRect: the designer's rectangle of four whole-number edges, with the conversions between a
// control's twips and screen pixels that dragging and sizing need.
#pragma once

#include "system/result.h"

#include <QtGlobal>

namespace plendra {

class Control;

class CRect
{
public:
    qint32 Left() const { return m_left; }
    qint32 Top() const { return m_top; }
    qint32 Right() const { return m_right; }
    qint32 Bottom() const { return m_bottom; }
    void setLeft(qint32 v) { m_left = v; }
    void setTop(qint32 v) { m_top = v; }
    void setRight(qint32 v) { m_right = v; }
    void setBottom(qint32 v) { m_bottom = v; }

    // Right - Left and Bottom - Top; error 6 when the 32-bit result overflows (fields unchanged).
    Result<qint32> Width() const;
    Result<qint32> Height() const;
    Status setWidth(qint32 value);
    Status setHeight(qint32 value);

    // Takes the control's rectangle in twips, each edge rounded halves to even after the addition.
    void SetRectToCtrl(const Control &ctl);
    // Puts the edges in order, then moves and sizes the control to the rectangle in one Move.
    void SetCtrlToRect(Control &ctl);

    // A line given by its end points; the flags remember its direction for lineFromRect.
    void SetRectToLine(float x1, float y1, float x2, float y2);
    struct LineEnds
    {
        qint32 x1, y1, x2, y2;
    };
    // The line's end points from the rectangle, in the direction it was taken; then puts the edges in order.
    LineEnds SetLineToRect();

    // Twips in the client coordinates of the control's parent window to screen pixels, and back.
    void TwipsToScreen(const Control &ctl);
    void ScreenToTwips(const Control &ctl);

    void NormalizeRect();
    // Left and top edges belong to the rectangle, right and bottom ones do not.
    bool PtInRect(double x, double y) const;

    int lineFlags() const { return m_lineFlags; }

private:
    qint32 m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    int m_lineFlags = 0; // bit 1: taken with X2 < X1, bit 2: with Y2 < Y1
};

} // namespace plendra
