// A line drawn on its container from (X1, Y1) to (X2, Y2), in twips from the container's top left. It
// takes no mouse input.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/control.h"

#include <QWidget>

namespace plendra {

class Line : public QWidget, public Control
{
    Q_OBJECT
public:
    explicit Line(QWidget *parent = nullptr);

    float X1() const { return m_x1; }
    void setX1(float twips);
    float Y1() const { return m_y1; }
    void setY1(float twips);
    float X2() const { return m_x2; }
    void setX2(float twips);
    float Y2() const { return m_y2; }
    void setY2(float twips);
    // Both ends at once.
    void setEnds(float x1, float y1, float x2, float y2);

    OleColor BorderColor() const { return m_borderColor; }
    void setBorderColor(OleColor color);
    // In pixels.
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

    void copySettingsFrom(const Control &other) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The widget covers the line and its width.
    void place();

    float m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    OleColor m_borderColor = systemColor(SysWindowText);
    int m_borderWidth = 1;
    int m_borderStyle = 1;
};

} // namespace plendra
