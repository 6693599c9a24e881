/*
 * Draws a bordered, optionally filled figure into an image and paints that image on the widget.
 * The setters that return a Status check their value first, so a refused one leaves the old value
 * and the picture alone. paintEvent cuts the exposed rectangle to what is visible and has render
 * draw that part. render takes its geometry from the whole box whatever part is asked for, so
 * partial paints fit together.
 */
#include "controls/shapefigure.h"

#include "toolkit/drawcontext.h"
#include "toolkit/usercontrol.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace plendra {

namespace {
Error refused()
{
    return errors::invalidProperty(QStringLiteral("Shape1"));
}
} // namespace

ShapeFigure::ShapeFigure(QWidget *parent) : QWidget(parent), Control(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Status ShapeFigure::setShape(int kind)
{
    // Checked as an int before narrowing: 65537 would wrap to 1 and pass for a valid kind.
    if (kind < Rectangle || kind > RoundedSquare)
        return refused();
    m_shape = qint16(kind);
    update();
    return {};
}

Status ShapeFigure::setBackStyle(int style)
{
    if (style != 0 && style != 1)
        return refused();
    m_backStyle = qint16(style);
    update();
    return {};
}

void ShapeFigure::setBackColor(OleColor color)
{
    m_backColor = color;
    update();
}

Status ShapeFigure::setBorderStyle(int style)
{
    if (style < 0 || style > 6)
        return refused();
    m_borderStyle = qint16(style);
    update();
    return {};
}

Status ShapeFigure::setBorderWidth(int width)
{
    if (width < 1 || width > 8192)
        return refused();
    m_borderWidth = qint16(width);
    update();
    return {};
}

void ShapeFigure::setBorderColor(OleColor color)
{
    m_borderColor = color;
    update();
}

QImage ShapeFigure::render(const QRect &area) const
{
    // At least one pixel, so an empty area still yields an image that can be filled.
    QImage img(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    if (width() <= 0 || height() <= 0)
        return img;

    int left = 0, top = 0, w = width(), h = height();
    const bool square = m_shape == Square || m_shape == Circle || m_shape == RoundedSquare;
    if (square) {
        // The largest centred square: a box of 100 by 60 gives side 60, left 20, top 0.
        const int side = std::min(w, h);
        left = (w - side) / 2;
        top = (h - side) / 2;
        w = h = side;
    }

    DrawContext dc(img, area.topLeft());
    Pen pen = Pen::null();
    if (m_borderStyle != 0) {
        // Indexed by the border style, which setBorderStyle keeps within 0 to 6.
        static constexpr PenStyle kStyles[] = {PenStyle::Null, PenStyle::Solid,   PenStyle::Dash,
                                               PenStyle::Dot,  PenStyle::DashDot, PenStyle::DashDotDot,
                                               PenStyle::Solid};
        pen = m_borderWidth > 1 ? Pen::solid(m_borderColor, m_borderWidth)
                                : Pen{m_borderColor, 1, kStyles[m_borderStyle]};
    }
    dc.setPen(pen);
    dc.setBrush(m_backStyle == 1 ? Brush::solid(m_backColor) : Brush::hollow());
    // Dash gaps let what lies behind show through.
    dc.setBackgroundMode(BackgroundMode::Transparent);

    // A wide pen reaches width / 2 pixels out before the outline and (width - 1) / 2 after it; move the
    // outline in by as much, so the whole border stays in the box.
    const int pw = pen.isNull() ? 1 : std::min(pen.pixelWidth(), std::min(w, h));
    // With left 0 and w 100, a pen of 5 gives l 2 and r 98, a pen of 4 gives 2 and 99.
    const int l = left + pw / 2, t = top + pw / 2;
    const int r = left + w - (pw - 1) / 2, b = top + h - (pw - 1) / 2;
    switch (m_shape) {
    case Rectangle:
    case Square:
        dc.rectangle(l, t, r, b);
        break;
    case Oval:
    case Circle:
        dc.ellipse(l, t, r, b);
        break;
    default: {
        // A quarter of the shorter side but at least 2: 100 by 40 gives 10.
        const int corner = std::max(2, std::min(w, h) / 4);
        dc.roundRect(l, t, r, b, corner, corner);
        break;
    }
    }
    return img;
}

void ShapeFigure::paintEvent(QPaintEvent *event)
{
    const QRect area = event->rect() & visibleRect(*this);
    if (area.isEmpty())
        return;
    QPainter p(this);
    p.drawImage(area.topLeft(), render(area));
}

} // namespace plendra
