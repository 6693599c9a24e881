// Shaper: the page's shape object. A shape primitive covering the whole control draws a rectangle,
// square, oval, circle or rounded rectangle or square; an empty label laid over it takes the mouse, so
// a click anywhere in the control's rectangle raises the events.
#pragma once

#include "controls/innerlabel.h"
#include "controls/shapefigure.h"
#include "toolkit/usercontrol.h"

namespace plendra {

class Shaper : public UserControl
{
    Q_OBJECT
public:
    explicit Shaper(QWidget *parent = nullptr);

    // Stored and returned only; they change nothing on screen and stop no event.
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor color);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);
    FontRef Font() const { return m_font; }
    void setFont(FontRef font);
    // Does nothing.
    void Refresh() {}

    // The primitive's settings; a value it refuses comes back as its error 380 and is not reported
    // to the host as a change.
    qint16 BackStyle() const { return m_shape->BackStyle(); }
    Status setBackStyle(int style);
    qint16 BorderStyle() const { return m_shape->BorderStyle(); }
    Status setBorderStyle(int style);
    qint16 BorderWidth() const { return m_shape->BorderWidth(); }
    Status setBorderWidth(int width);
    OleColor FillColor() const { return m_shape->FillColor(); }
    void setFillColor(OleColor color);
    // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square; a set fits the
    // primitive to the control again and repaints.
    qint16 Shape() const { return m_shape->Shape(); }
    Status setShape(int kind);
    OleColor BackColor() const { return m_shape->BackColor(); }
    void setBackColor(OleColor color);
    OleColor BorderColor() const { return m_shape->BorderColor(); }
    void setBorderColor(OleColor color);

    // Inner parts: the primitive and the mouse layer over it.
    ShapeFigure *Shape1() const { return m_shape; }
    InnerLabel *Label1() const { return m_label; }

    QAccessibleInterface *createAccessible() override;
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void copySettingsFrom(const Control &other) override;

signals:
    void Click();
    void DblClick();
    void MouseDown(int &Button, int &Shift, float &x, float &y);
    void MouseMove(int &Button, int &Shift, float &x, float &y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void UserControl_Resize() override;

private:
    void fitShape();

    ShapeFigure *m_shape;
    InnerLabel *m_label;
    OleColor m_foreColor = 0;
    bool m_enabled = false;
    FontRef m_font = makeFont();
};

} // namespace plendra
