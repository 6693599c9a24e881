/*
 * Paints fills, frames, lines, ellipses, bevel rings and the focus rectangle on a drawing context
 * it only refers to, so that context has to outlive it. Boxes arrive as position and size and
 * become right and bottom edges before they are drawn. Pen and brush are put back after use, while
 * the context's current position and the focus rectangle's text colour stay as the last call left
 * them.
 */
#include "controls/buttonprimitives.h"

namespace plendra {

ButtonPrimitives::ButtonPrimitives(DrawContext &dc, int faceWidth, int faceHeight)
    : m_dc(dc), m_faceWidth(faceWidth), m_faceHeight(faceHeight)
{
}

void ButtonPrimitives::FillRectColour(int x, int y, int width, int height, OleColor colour, bool frameOnly)
{
    // Added in 64 bits, since x + width can pass the int range; clampDrawCoord brings the sum back
    // to a coordinate.
    const qint64 right = qint64(x) + width;
    const qint64 bottom = qint64(y) + height;
    if (frameOnly)
        m_dc.frameRect(x, y, clampDrawCoord(right), clampDrawCoord(bottom), Brush::solid(colour));
    else
        m_dc.fillRect(x, y, clampDrawCoord(right), clampDrawCoord(bottom), colour);
}

void ButtonPrimitives::DrawLineColour(int x1, int y1, int x2, int y2, OleColor colour)
{
    const Pen previous = m_dc.pen();
    m_dc.setPen(Pen::solid(colour));
    m_dc.moveTo(x1, y1);
    m_dc.lineTo(x2, y2);
    m_dc.setPen(previous);
}

void ButtonPrimitives::DrawEllipseColour(int left, int top, int width, int height, OleColor outline,
                                         OleColor fill)
{
    const Pen previousPen = m_dc.pen();
    const Brush previousBrush = m_dc.brush();
    m_dc.setPen(Pen::solid(outline, 2));
    m_dc.setBrush(Brush::solid(fill));
    m_dc.ellipse(left, top, clampDrawCoord(qint64(left) + width), clampDrawCoord(qint64(top) + height));
    m_dc.setPen(previousPen);
    m_dc.setBrush(previousBrush);
}

void ButtonPrimitives::SetPixelColour(int x, int y, OleColor colour)
{
    m_dc.setPixel(x, y, colour);
}

void ButtonPrimitives::DrawBevel(OleColor c1, OleColor c2, OleColor c3, OleColor c4, int inset,
                                 bool outerOnly)
{
    const int e = inset;
    const int right = m_faceWidth - 1 - inset;
    const int bottom = m_faceHeight - 1 - inset;
    const Pen previous = m_dc.pen();
    m_dc.setPen(Pen::solid(c1));
    m_dc.moveTo(e, bottom);
    m_dc.lineTo(e, e);
    m_dc.lineTo(right, e);
    m_dc.setPen(Pen::solid(c2));
    m_dc.lineTo(right, bottom);
    // The end point is not drawn, so stopping at e - 1 paints column e too. On a 10 x 10 face with
    // inset 0 this runs from (9, 9) to (0, 9), and the bottom left pixel, first c1, ends as c2.
    m_dc.lineTo(e - 1, bottom);
    m_dc.moveTo(e + 1, bottom - 1);
    if (!outerOnly) {
        m_dc.setPen(Pen::solid(c3));
        m_dc.lineTo(e + 1, e + 1);
        m_dc.lineTo(right - 1, e + 1);
        m_dc.setPen(Pen::solid(c4));
        m_dc.lineTo(right - 1, bottom - 1);
        m_dc.lineTo(e, bottom - 1);
    }
    m_dc.setPen(previous);
}

void ButtonPrimitives::DrawFocus(const EdgeRect &rect, OleColor textColour)
{
    m_dc.setTextColor(textColour);
    m_dc.drawFocusRect(rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace plendra
