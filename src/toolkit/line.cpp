/*
 * Draws a straight line as a widget of its own, just large enough to hold it. The two ends in
 * twips are what is kept: the widget's place is worked out from them, and painting turns them back
 * into pixels. A change of ends or width therefore has to place the widget again, while a change
 * of colour or style only repaints it.
 */
#include "toolkit/line.h"

#include "toolkit/twips.h"

#include <QPainter>

namespace plendra {

Line::Line(QWidget *parent) : QWidget(parent), Control(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void Line::setX1(float twips)
{
    setEnds(twips, m_y1, m_x2, m_y2);
}

void Line::setY1(float twips)
{
    setEnds(m_x1, twips, m_x2, m_y2);
}

void Line::setX2(float twips)
{
    setEnds(m_x1, m_y1, twips, m_y2);
}

void Line::setY2(float twips)
{
    setEnds(m_x1, m_y1, m_x2, twips);
}

void Line::setEnds(float x1, float y1, float x2, float y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    place();
}

void Line::setBorderColor(OleColor color)
{
    m_borderColor = color;
    update();
}

void Line::setBorderWidth(int width)
{
    m_borderWidth = qMax(1, width);
    place();
}

void Line::setBorderStyle(int style)
{
    m_borderStyle = style;
    update();
}

void Line::place()
{
    // Half the pen's width and a pixel more on each side: a width of 3 gives 3 / 2 + 1 = 2 pixels.
    // Without it a level or upright line would have a box of no thickness.
    const float pad = float(pixelsToTwips(m_borderWidth / 2 + 1));
    const float left = qMin(m_x1, m_x2) - pad;
    const float top = qMin(m_y1, m_y2) - pad;
    (void)Move(left, top, qAbs(m_x2 - m_x1) + 2 * pad, qAbs(m_y2 - m_y1) + 2 * pad);
    update();
}

void Line::paintEvent(QPaintEvent *)
{
    if (m_borderStyle == 0)
        return;
    // Indexed by the border style, so the order must stay; a style outside 0 to 5 draws solid.
    static const Qt::PenStyle styles[] = {Qt::NoPen,   Qt::SolidLine,   Qt::DashLine,
                                          Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    QPainter p(this);
    p.setPen(QPen(toQColor(m_borderColor), m_borderWidth,
                  m_borderStyle > 0 && m_borderStyle < 6 ? styles[m_borderStyle] : Qt::SolidLine));
    // The ends are measured from the container, the painter from this widget's corner.
    const QPoint origin = pos();
    p.drawLine(QPoint(twipsToPixelPos(m_x1), twipsToPixelPos(m_y1)) - origin,
               QPoint(twipsToPixelPos(m_x2), twipsToPixelPos(m_y2)) - origin);
}

void Line::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const Line *>(&other);
    if (!o)
        return;
    // Set directly, as setEnds comes last and places the widget once with the copied width.
    m_borderColor = o->m_borderColor;
    m_borderWidth = o->m_borderWidth;
    m_borderStyle = o->m_borderStyle;
    setEnds(o->m_x1, o->m_y1, o->m_x2, o->m_y2);
}

} // namespace plendra
