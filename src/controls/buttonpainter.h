// StyleButton's painter: one paint of the face into the button's persistent image in one of the
// fourteen looks, and the window region of each look.
#pragma once

#include "controls/buttoncolours.h"
#include "controls/buttoncontent.h"
#include "controls/buttonprimitives.h"
#include "toolkit/drawcontext.h"

#include <QRegion>
#include <array>

namespace plendra {

class StyleButton;

class ButtonPainter
{
public:
    explicit ButtonPainter(StyleButton &button);

    // The steps of a paint after its skip rule: clear, hover colours, face, look, picture, colours back.
    void paint(int state);

    // The region of look `type` over a w x h face.
    static QRegion BuildButtonRegion(int type, int w, int h);

private:
    void normal(int type);
    void pressed(int type);
    void disabled(int type);

    // The operations the looks are written in.
    void Fill(int x, int y, int w, int h, OleColor c) { m_prim.FillRectColour(x, y, w, h, c); }
    void Frame(int x, int y, int w, int h, OleColor c) { m_prim.FillRectColour(x, y, w, h, c, true); }
    void Line(int x1, int y1, int x2, int y2, OleColor c) { m_prim.DrawLineColour(x1, y1, x2, y2, c); }
    void Pixel(int x, int y, OleColor c) { m_prim.SetPixelColour(x, y, c); }
    void Corners(OleColor c);
    void Bevel(OleColor c1, OleColor c2, OleColor c3, OleColor c4, int inset)
    {
        m_prim.DrawBevel(c1, c2, c3, c4, inset);
    }
    void OuterBevel(OleColor c1, OleColor c2) { m_prim.DrawBevel(c1, c2, 0, 0, 0, true); }
    void Caption(int style) { m_content.DrawCaption(style); }
    void CaptionHover();
    void Focus();
    OleColor S(OleColor c, int d) const;
    OleColor SP(OleColor c, int d) const;
    void Gradient(OleColor base, float range, bool proportional, bool upward);

    const SchemeColours &colours() const;
    bool over() const;
    bool isDefault() const;
    void look3Edges(const std::array<OleColor, 6> &c);
    void look4Normal(int captionStyle);
    void look5FocusFrame();
    void look14Frame();
    void look14Caption();
    void copyBackground();

    StyleButton &m_b;
    // Where the image's top-left pixel lies on the face; the image is made ready before the context.
    const QPoint m_origin;
    DrawContext m_dc;
    ButtonPrimitives m_prim;
    ButtonContent m_content;
    const int W;
    const int H;
};

} // namespace plendra
