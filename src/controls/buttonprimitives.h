// The drawing primitives StyleButton's looks are built from, on the toolkit's pixel-exact drawing
// context: lines without their end point, fills and frames without their right and bottom edge.
#pragma once

#include "controls/buttonlayout.h"
#include "toolkit/drawcontext.h"

namespace plendra {

class ButtonPrimitives
{
public:
    // Draws on `dc`, whose face is faceWidth x faceHeight pixels (the bevel's ring follows the face).
    ButtonPrimitives(DrawContext &dc, int faceWidth, int faceHeight);

    DrawContext &dc() { return m_dc; }

    // The rectangle (x, y)-(x + width, y + height), filled, or only its one-pixel border.
    void FillRectColour(int x, int y, int width, int height, OleColor colour, bool frameOnly = false);
    // A one-pixel line from the first point to the second; the end point is not drawn.
    void DrawLineColour(int x1, int y1, int x2, int y2, OleColor colour);
    // The ellipse of the box with a two-pixel outline, filled.
    void DrawEllipseColour(int left, int top, int width, int height, OleColor outline, OleColor fill);
    void SetPixelColour(int x, int y, OleColor colour);
    // A ring at `inset` with c1 on the left and top and c2 on the right and bottom; unless outerOnly, a
    // second ring inside it with c3 and c4. Each corner belongs to the edge drawn first through it.
    void DrawBevel(OleColor c1, OleColor c2, OleColor c3, OleColor c4, int inset, bool outerOnly = false);
    // The dotted, inverting focus rectangle on `rect`, drawn with `textColour` as the text colour.
    void DrawFocus(const EdgeRect &rect, OleColor textColour);

private:
    DrawContext &m_dc;
    int m_faceWidth;
    int m_faceHeight;
};

} // namespace plendra
