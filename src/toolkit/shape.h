// A shape drawn on its container: rectangle, square, oval, circle, rounded rectangle or rounded
// square, with a border and a fill. It takes no mouse input: presses go to what lies under it.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/control.h"

#include <QWidget>

namespace plendra {

class Shape : public QWidget, public Control
{
    Q_OBJECT
public:
    explicit Shape(QWidget *parent = nullptr);

    // The Shape property: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded
    // square (a member cannot carry its class's name, hence the lower case).
    int shape() const { return m_shape; }
    void setShape(int shape);
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    // In pixels.
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    OleColor BorderColor() const { return m_borderColor; }
    void setBorderColor(OleColor color);
    // 0 solid, 1 transparent, 2 horizontal lines, 3 vertical lines, 4 upward diagonal, 5 downward
    // diagonal, 6 cross, 7 diagonal cross.
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style);
    OleColor FillColor() const { return m_fillColor; }
    void setFillColor(OleColor color);
    // 0 transparent, 1 opaque (the inside is first painted in BackColor).
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color);

    // The outline in the control's pixels.
    QRectF outline() const;

    void copySettingsFrom(const Control &other) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_shape = 0;
    int m_borderStyle = 1;
    int m_borderWidth = 1;
    OleColor m_borderColor = systemColor(SysWindowText);
    int m_fillStyle = 1;
    OleColor m_fillColor = 0;
    int m_backStyle = 0;
    OleColor m_backColor = systemColor(SysWindow);
};

} // namespace plendra
