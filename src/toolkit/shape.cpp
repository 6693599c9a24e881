/*
 * Paints a rectangle, ellipse or rounded rectangle from numeric style codes. The setters only
 * store a value and ask for a repaint, and paintEvent reads all the fields afresh, so they can be
 * called in any order. The painting goes in layers over one path: back colour, then fill, then
 * border. Back and fill codes run opposite ways: 1 paints the back, but 1 leaves the fill out.
 */
#include "toolkit/shape.h"

#include <QPainter>
#include <QPainterPath>

namespace plendra {

namespace {

// Codes 1 and 6 both end in the default, since paintEvent keeps a border of either style inside
// the control; an unknown code draws solid too.
Qt::PenStyle penStyle(int borderStyle)
{
    switch (borderStyle) {
    case 0:
        return Qt::NoPen;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    case 5:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle brushStyle(int fillStyle)
{
    switch (fillStyle) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::BDiagPattern;
    case 5:
        return Qt::FDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

} // namespace

Shape::Shape(QWidget *parent) : QWidget(parent), Control(this)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShape(int shape)
{
    m_shape = shape;
    update();
}

void Shape::setBorderStyle(int style)
{
    m_borderStyle = style;
    update();
}

void Shape::setBorderWidth(int width)
{
    // Zero or a negative width becomes 1; a border is taken away by style 0, not by its width.
    m_borderWidth = qMax(1, width);
    update();
}

void Shape::setBorderColor(OleColor color)
{
    m_borderColor = color;
    update();
}

void Shape::setFillStyle(int style)
{
    m_fillStyle = style;
    update();
}

void Shape::setFillColor(OleColor color)
{
    m_fillColor = color;
    update();
}

void Shape::setBackStyle(int style)
{
    m_backStyle = style;
    update();
}

void Shape::setBackColor(OleColor color)
{
    m_backColor = color;
    update();
}

// The odd codes 1, 3 and 5 take the largest centred square: a 100 by 40 control gives side 40 at x
// 30, y 0.
QRectF Shape::outline() const
{
    QRectF r(0, 0, width(), height());
    if (m_shape == 1 || m_shape == 3 || m_shape == 5) {
        const qreal side = qMin(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    return r;
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_shape >= 2);
    // A stroke is centred on its path, so the path moves in by half the pen: width 4 in a 100 by
    // 40 control puts it at 2 to 98 across, and the stroke's outer edge at 0 and 100.
    const qreal pen = m_borderStyle == 0 ? 0 : m_borderWidth;
    // The border lies inside the control's area.
    const QRectF r = outline().adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    QPainterPath path;
    if (m_shape == 2 || m_shape == 3) {
        path.addEllipse(r);
    } else if (m_shape == 4 || m_shape == 5) {
        const qreal radius = qMin(r.width(), r.height()) / 8;
        path.addRoundedRect(r, radius, radius);
    } else {
        path.addRect(r);
    }
    // This must come before the fill, so that the back colour shows between the lines of a hatch;
    // with style 0 what lies under the control shows there.
    if (m_backStyle == 1)
        p.fillPath(path, toQColor(m_backColor));
    if (m_fillStyle != 1)
        p.fillPath(path, QBrush(toQColor(m_fillColor), brushStyle(m_fillStyle)));
    if (m_borderStyle != 0) {
        QPen outlinePen(toQColor(m_borderColor), pen, penStyle(m_borderStyle));
        outlinePen.setJoinStyle(Qt::MiterJoin);
        p.strokePath(path, outlinePen);
    }
}

void Shape::copySettingsFrom(const Control &other)
{
    // The common settings are copied even when the other control is no Shape.
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const Shape *>(&other);
    if (!o)
        return;
    m_shape = o->m_shape;
    m_borderStyle = o->m_borderStyle;
    m_borderWidth = o->m_borderWidth;
    m_borderColor = o->m_borderColor;
    m_fillStyle = o->m_fillStyle;
    m_fillColor = o->m_fillColor;
    m_backStyle = o->m_backStyle;
    m_backColor = o->m_backColor;
    update();
}

} // namespace plendra
