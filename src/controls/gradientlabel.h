// GradientLabel: the page's gradient label, a rectangle filled with a two- or four-colour gradient, a
// caption drawn level or turned by 90 degrees with an optional shadow, and one of eight edge styles.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/usercontrol.h"

#include <QString>

namespace plendra {

class DrawContext;

class GradientLabel : public UserControl
{
    Q_OBJECT
public:
    explicit GradientLabel(QWidget *parent = nullptr);
    ~GradientLabel() override;

    // Draws the edge of the current BorderStyle over the persistent image.
    void DrawEdges();
    // The RGB value of a colour value, system colours resolved; 0 when it names no colour. The
    // argument is left as it is.
    OleColor TranslateColour(const OleColor &lColour) const;

    // Every set stores the value, reports the property's name and repaints the whole label.

    // 0 horizontal two-colour gradient, 1 vertical, 2 four colours; any other value paints like 1.
    int GradientType() const { return m_gradientType; }
    void setGradientType(int type);
    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The caption's font object, held by the label; changing it repaints nothing until the next set.
    FontRef Fount() const { return m_fount; }
    Status setFount(FontRef fount);
    OleColor CaptionColour() const { return m_captionColour; }
    void setCaptionColour(OleColor colour);
    // The gradient's colours. A system colour stays one: painting resolves it without storing it.
    OleColor Colour1() const { return m_colour[0]; }
    void setColour1(OleColor colour);
    OleColor Colour2() const { return m_colour[1]; }
    void setColour2(OleColor colour);
    OleColor Colour3() const { return m_colour[2]; }
    void setColour3(OleColor colour);
    OleColor Colour4() const { return m_colour[3]; }
    void setColour4(OleColor colour);
    // 0 horizontal label, 1 vertical (caption turned counter-clockwise). A label whose shape does not fit
    // its type swaps its width and height at its next paint; other values turn the caption, never the
    // label.
    int LabelType() const { return m_labelType; }
    void setLabelType(int type);
    // 0 near end, 1 centre, 2 far end of the caption's line.
    int CaptionAlignment() const { return m_captionAlignment; }
    void setCaptionAlignment(int alignment);
    // 0 none, 1 flat, 2 raised thin, 3 raised, 4 sunken thin, 5 sunken, 6 etched, 7 bump; others none.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    OleColor HighlightColour() const { return m_highlightColour; }
    void setHighlightColour(OleColor colour);
    OleColor HighlightDKColour() const { return m_highlightDKColour; }
    void setHighlightDKColour(OleColor colour);
    OleColor ShadowColour() const { return m_shadowColour; }
    void setShadowColour(OleColor colour);
    OleColor ShadowDKColour() const { return m_shadowDKColour; }
    void setShadowDKColour(OleColor colour);
    OleColor FlatBorderColour() const { return m_flatBorderColour; }
    void setFlatBorderColour(OleColor colour);
    OleColor TextShadowColour() const { return m_textShadowColour; }
    void setTextShadowColour(OleColor colour);
    bool TextShadow() const { return m_textShadow; }
    void setTextShadow(bool on);
    // Pixels; 16-bit values, so a number outside -32768..32767 is an overflow (error 6).
    qint16 TextShadowYOffset() const { return m_textShadowYOffset; }
    Status setTextShadowYOffset(int pixels);
    qint16 TextShadowXOffset() const { return m_textShadowXOffset; }
    Status setTextShadowXOffset(int pixels);

    // The help text a property browser shows for a member; empty for members without one.
    static QString memberDescription(const QString &member);

    QAccessibleInterface *createAccessible() override;
    void InitProperties() override;
    // Reading stored settings neither reports changes nor paints.
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void copySettingsFrom(const Control &other) override;

signals:
    void DblClick();
    // X and Y are twips until the label has painted, pixels afterwards.
    void MouseDown(int &button, int &shift, float &x, float &y);
    void Click();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintVisibleArea() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void PaintGradient();
    bool swapToFitLabelType();
    void paintGradientFill(DrawContext &dc);
    void PaintCaption(DrawContext &dc, int angle);
    void drawEdges(DrawContext &dc);
    OleColor vertexColour(OleColor colour) const;
    void changed(const QString &name);

    int m_gradientType = 0;
    QString m_caption;
    FontRef m_fount;
    OleColor m_captionColour = 0xFFFFFF;
    OleColor m_colour[4] = {0, 0xFF0000, 0xFFFF, 255};
    int m_labelType = 0;
    int m_captionAlignment = 0;
    int m_borderStyle = 0;
    OleColor m_highlightColour = 0x80000014;
    OleColor m_highlightDKColour = 0x80000016;
    OleColor m_shadowColour = 0x80000010;
    OleColor m_shadowDKColour = 0x80000015;
    OleColor m_flatBorderColour = 0;
    OleColor m_textShadowColour = 0;
    bool m_textShadow = false;
    qint16 m_textShadowYOffset = 2;
    qint16 m_textShadowXOffset = 2;

    // Kept from one paint to the next, as the drawing surface keeps them: the text alignment that an
    // unknown CaptionAlignment leaves in place, and whether the surface's unit is already the pixel.
    int m_textAlign = 0;
    bool m_scaleIsPixels = false;
    bool m_leftDown = false;
};

} // namespace plendra
