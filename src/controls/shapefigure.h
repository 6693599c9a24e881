// The shape primitive inside the shape control: a rectangle, square, oval, circle or rounded
// rectangle or square drawn in its box, with a border and an optional filled background. It takes no
// mouse input. Values out of range are refused with error 380.
#pragma once

#include "system/result.h"
#include "toolkit/colors.h"
#include "toolkit/control.h"

#include <QImage>
#include <QWidget>

namespace plendra {

class ShapeFigure : public QWidget, public Control
{
    Q_OBJECT
public:
    explicit ShapeFigure(QWidget *parent);

    enum Kind : qint16 { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

    // 0 to 5, the kinds above.
    qint16 Shape() const { return m_shape; }
    Status setShape(int kind);
    // 0 transparent, 1 opaque (the inside filled with BackColor).
    qint16 BackStyle() const { return m_backStyle; }
    Status setBackStyle(int style);
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color);
    // 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid. The patterned styles
    // apply to one-pixel borders; wider borders are solid.
    qint16 BorderStyle() const { return m_borderStyle; }
    Status setBorderStyle(int style);
    // The border's width in pixels, 1 to 8192; the border always lies inside the box.
    qint16 BorderWidth() const { return m_borderWidth; }
    Status setBorderWidth(int width);
    OleColor BorderColor() const { return m_borderColor; }
    void setBorderColor(OleColor color);
    // Kept; with the transparent fill pattern, the only one this primitive has, it shows nothing.
    OleColor FillColor() const { return m_fillColor; }
    void setFillColor(OleColor color) { m_fillColor = color; }
    // 1: transparent.
    int FillStyle() const { return 1; }

    // What the primitive draws at its current size, on a transparent image: the whole box, or only the
    // part `area` of it (a paint draws only what shows, so a huge shape costs no huge image).
    QImage render() const { return render(rect()); }
    QImage render(const QRect &area) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint16 m_shape = Rectangle;
    qint16 m_backStyle = 0;
    OleColor m_backColor = systemColor(SysWindow);
    qint16 m_borderStyle = 1;
    qint16 m_borderWidth = 1;
    OleColor m_borderColor = 0;
    OleColor m_fillColor = 0;
};

} // namespace plendra
