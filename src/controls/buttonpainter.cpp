/*
 * Paints a whole button face for one look and state, and builds the region that gives each look
 * its outline. The paint function fills the face, hands over to disabled, normal or pressed, and
 * then has ButtonContent add the picture. Those three choose by look number and work from the
 * inside out: background, caption, edges, then the focus mark where the look has one. They share
 * the button's own colour set and layout, which a few looks change for a moment and must put back
 * before the picture or the next paint reads them. A look number without a case leaves the plain
 * face.
 */
#include "controls/buttonpainter.h"

#include "controls/buttoncontent.h"
#include "controls/buttonprimitives.h"
#include "controls/stylebutton.h"
#include "toolkit/region.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace plendra {

namespace {

// Makes the persistent image hold the visible part of the face, ready for a paint; gives its origin.
QPoint preparedOrigin(StyleButton &b)
{
    (void)b.prepareImage(QRect(0, 0, qMax(b.faceWidth(), 1), qMax(b.faceHeight(), 1)));
    // Read after prepareImage, since that call settles which part of the face the image holds.
    return b.imageArea().topLeft();
}

} // namespace

// The members build on each other: m_dc and m_content take m_origin, and m_prim takes m_dc. C++
// initialises them in the order they are declared in the class, so that order must keep m_origin
// before m_dc and m_dc before m_prim.
ButtonPainter::ButtonPainter(StyleButton &button)
    : m_b(button), m_origin(preparedOrigin(button)), m_dc(button.image(), m_origin),
      m_prim(m_dc, button.faceWidth(), button.faceHeight()), m_content(button, button.image(), m_origin),
      W(button.faceWidth()), H(button.faceHeight())
{
}

const SchemeColours &ButtonPainter::colours() const
{
    return m_b.m_colours;
}

bool ButtonPainter::over() const
{
    return m_b.m_mouseIsOver;
}

bool ButtonPainter::isDefault() const
{
    return m_b.ambientDisplayAsDefault();
}

OleColor ButtonPainter::S(OleColor c, int d) const
{
    return ShiftColour(c, d, false, m_b.m_softBevel);
}

// Unlike S, this moves blue in proportion to itself: at blue 96 a delta of -32 takes off 16 from
// blue and 32 from red and green.
OleColor ButtonPainter::SP(OleColor c, int d) const
{
    return ShiftColour(c, d, true, m_b.m_softBevel);
}

// These pixels lie diagonally inside the corners. Looks 3 and 4 have the three outermost pixels of
// each corner cut from their region, so these close the frame around the bend.
void ButtonPainter::Corners(OleColor c)
{
    Pixel(1, 1, c);
    Pixel(1, H - 2, c);
    Pixel(W - 2, 1, c);
    Pixel(W - 2, H - 2, c);
}

void ButtonPainter::CaptionHover()
{
    Caption(over() ? 1 : 0);
}

void ButtonPainter::Focus()
{
    if (m_b.m_showFocusRect && m_b.m_hasFocus) {
        m_prim.DrawFocus(m_b.m_focusRect, colours().text);
        // Keeps the remembered text colour current, as DrawCaption uses it for a style outside 0
        // to 7.
        m_b.m_dcTextColour = colours().text;
    }
}

// Rows 1 to H, each in the base shifted by -step * y rounded halves to even, step in single precision;
// upward draws row H - y in place of row y.
void ButtonPainter::Gradient(OleColor base, float range, bool proportional, bool upward)
{
    // With range 25 and H 50 the step is 0.5: row 1 gives -0.5, rounded to 0, row 3 gives -1.5,
    // rounded to -2, and row 50 the full -25. At H 0 the loop below has no rows to run.
    const float step = range / float(H);
    // Only the rows the image holds: a huge face costs no time for the rows that cannot show.
    const QRect held = m_b.imageArea();
    if (held.isEmpty())
        return;
    // Upward, row H - y turns the held rows round: with H 50 and rows 10 to 19 held, y runs from
    // 31 to 40. The shift still depends on y in the whole face, so a part shows the same shades as
    // the full picture.
    const int from = std::max(1, upward ? H - held.bottom() : held.top());
    const int to = std::min(H, upward ? H - held.top() : held.bottom());
    for (int y = from; y <= to; ++y) {
        const int n = int(std::nearbyint(-double(step) * y));
        const OleColor c = proportional ? SP(base, n) : S(base, n);
        const int row = upward ? H - y : y;
        Line(0, row, W, row, c);
    }
}

// The frame goes first, as the lines after it overwrite parts of it.
void ButtonPainter::look3Edges(const std::array<OleColor, 6> &c)
{
    Frame(1, 2, W - 2, H - 4, c[0]);
    Line(2, H - 2, W - 2, H - 2, c[1]);
    Line(2, 1, W - 2, 1, c[2]);
    Line(1, 2, W - 1, 2, c[3]);
    Line(2, 3, 2, H - 3, c[4]);
    Line(W - 3, 3, W - 3, H - 3, c[5]);
}

void ButtonPainter::copyBackground()
{
    const QImage &copy = m_b.m_backgroundCopy;
    const QRect area = m_b.m_backgroundCopyArea;
    // Copies opaquely, so it has to come before the caption. Without a copy the face colour from
    // paint stays.
    if (!copy.isNull())
        m_dc.bitBlt(area.x(), area.y(), area.width(), area.height(), copy, 0, 0, Rop::SrcCopy);
}

// A negative captionStyle picks the normal or hover caption by the mouse; the disabled look passes
// 3 instead. The fill has to precede the caption, or it would wipe it out.
void ButtonPainter::look4Normal(int captionStyle)
{
    const SchemeColours &c = colours();
    Fill(1, 1, W - 2, H - 2, c.light);
    if (captionStyle < 0)
        CaptionHover();
    else
        Caption(captionStyle);
    Frame(0, 0, W, H, c.darkShadow);
    Corners(c.darkShadow);
    Line(1, 2, 2, 0, c.face);
    Line(3, 2, W - 3, 2, c.highlight);
    Line(2, 2, 2, H - 3, c.highlight);
    Pixel(3, 3, c.highlight);
    Line(W - 3, 1, W - 3, H - 3, c.face);
    Line(1, H - 3, W - 3, H - 3, c.face);
    Pixel(W - 4, H - 4, c.face);
    Line(W - 2, 2, W - 2, H - 2, c.shadow);
    Line(2, H - 2, W - 2, H - 2, c.shadow);
    Pixel(W - 3, H - 3, c.shadow);
}

void ButtonPainter::look5FocusFrame()
{
    if (!m_b.m_hasFocus || !m_b.m_showFocusRect)
        return;
    const ButtonLayout &l = m_b.m_layout;
    // Leaves two pixels at the sides and one above and below: a caption of 40 by 12 at (30, 6)
    // gets a frame of 44 by 14 at (28, 5).
    Frame(l.CaptionRect.left - 2, l.CaptionRect.top - 1, l.captionWidth + 4, l.captionHeight + 2, 0xCC9999);
}

void ButtonPainter::look14Frame()
{
    const SchemeColours &c = colours();
    Frame(0, 0, W, H, S(c.shadow, -50));
    Frame(1, 1, W - 2, H - 2, S(c.face, -9));
    Fill(2, 2, W - 4, 2, c.highlight);
    Fill(2, 4, 2, H - 6, c.highlight);
}

// The default button's caption is bold for this drawing only: the font object and the button's layout
// are left as they were, so the stored FontBold never changes.
void ButtonPainter::look14Caption()
{
    if (!isDefault()) {
        CaptionHover();
        return;
    }
    // Laying out in bold rewrites the caption rectangles and the picture's place alike. The whole
    // layout is therefore kept and put back, and the picture, drawn later, stands where the
    // regular layout has it.
    const ButtonLayout kept = m_b.m_layout;
    QFont bold = m_b.m_font->toQFont();
    bold.setBold(true);
    m_content.setCaptionFont(bold);
    LayoutCaptionAndPicture(m_b.m_layout, W, H, m_b.m_caption, bold, m_b.m_picturePosition,
                            !m_b.m_pictureNormal.isNull() || !m_b.m_pictureOver.isNull());
    CaptionHover();
    m_b.m_layout = kept;
    m_content.setCaptionFont(m_b.m_font->toQFont());
}

void ButtonPainter::normal(int type)
{
    const SchemeColours &c = colours();
    switch (type) {
    case 1:
        CaptionHover();
        Bevel(c.highlight, c.shadow, c.highlight, c.shadow, 1);
        Frame(0, 0, W, H, c.darkShadow);
        Focus();
        break;
    case 2:
        CaptionHover();
        if (m_b.m_showFocusRect && isDefault()) {
            Bevel(c.highlight, c.darkShadow, c.light, c.shadow, 1);
            Focus();
            Frame(0, 0, W, H, c.darkShadow);
        } else {
            Bevel(c.highlight, c.darkShadow, c.light, c.shadow, 0);
        }
        break;
    case 3: {
        const OleColor t = c.TintFace;
        Gradient(t, 25, true, false);
        CaptionHover();
        Frame(0, 0, W, H, 0x733C00);
        Corners(0x7B4D10);
        // Hover wins over focus and default. The fixed colours are blue, green, red from the high
        // byte down: 0x31B2FF is an orange with red FF, while 0xE7AE8C is a light blue.
        if (over()) {
            look3Edges({0x31B2FF, 0x0096E7, 0xCEF3FF, 0x8CDBFF, 0x6BCBFF, 0x6BCBFF});
        } else if (m_b.m_showFocusRect && (m_b.m_hasFocus || isDefault())) {
            look3Edges({0xE7AE8C, 0xEF826B, 0xFFE7CE, 0xF7D7BD, 0xF0D1B5, 0xF0D1B5});
        } else {
            Line(2, H - 2, W - 2, H - 2, SP(t, -48));
            Line(1, H - 3, W - 2, H - 3, SP(t, -32));
            Line(W - 2, 2, W - 2, H - 2, SP(t, -36));
            Line(W - 3, 3, W - 3, H - 3, SP(t, -24));
            Line(2, 1, W - 2, 1, SP(t, 16));
            Line(1, 2, W - 2, 2, SP(t, 10));
            Line(1, 2, 1, H - 2, SP(t, -5));
            Line(2, 3, 2, H - 3, SP(t, -10));
        }
        break;
    }
    case 4:
        look4Normal(-1);
        break;
    case 5:
        Fill(1, 1, W - 1, H - 1, S(c.face, 12));
        CaptionHover();
        Frame(1, 1, W - 1, H - 1, c.highlight);
        Frame(0, 0, W - 1, H - 1, S(c.shadow, -26));
        // The dark frame covers columns 0 to W - 2 and the light one 1 to W - 1, rows likewise, so
        // they cross at these two pixels, which get a middle shade.
        Pixel(1, H - 2, S(c.shadow, 26));
        Pixel(W - 2, 1, S(c.shadow, 26));
        look5FocusFrame();
        break;
    case 6:
        CaptionHover();
        Bevel(S(c.light, 8), c.shadow, S(c.light, 8), c.shadow, 0);
        Focus();
        break;
    case 7:
        CaptionHover();
        OuterBevel(c.highlight, c.shadow);
        Focus();
        break;
    case 8:
        CaptionHover();
        if (over())
            OuterBevel(c.highlight, c.shadow);
        Focus();
        break;
    case 9:
        // Filled before the caption, which it would otherwise cover; the frame follows the
        // caption.
        if (over())
            Fill(1, 1, W, H, c.SelectionLight);
        CaptionHover();
        if (over())
            Frame(0, 0, W, H, c.SelectionColour);
        Focus();
        break;
    case 11:
        copyBackground();
        CaptionHover();
        Focus();
        break;
    case 12:
        CaptionHover();
        if (over())
            Bevel(c.highlight, c.darkShadow, c.light, c.shadow, 0);
        Focus();
        break;
    case 13:
        m_prim.DrawEllipseColour(0, 0, W, H, over() ? c.shadow : c.face, c.face);
        CaptionHover();
        break;
    case 14: {
        if (!over())
            Gradient(c.highlight, 58, false, false);
        else
            Fill(0, 0, W, H, c.light);
        look14Caption();
        look14Frame();
        Focus();
        break;
    }
    default:
        break;
    }
}

// The bevelled looks get their sunken edge by swapping the light and dark colours that normal
// passes. Caption style 2 also moves the text one pixel right and down.
void ButtonPainter::pressed(int type)
{
    const SchemeColours &c = colours();
    switch (type) {
    case 1:
        Caption(2);
        Bevel(c.shadow, c.highlight, c.shadow, c.highlight, 1);
        Frame(0, 0, W, H, c.darkShadow);
        Focus();
        break;
    case 2:
        Caption(2);
        if (m_b.m_showFocusRect && isDefault()) {
            Frame(0, 0, W, H, c.darkShadow);
            Frame(1, 1, W - 2, H - 2, c.shadow);
            Focus();
        } else {
            Bevel(c.darkShadow, c.highlight, c.shadow, c.light, 0);
        }
        break;
    case 3: {
        const OleColor t = c.TintFace;
        const OleColor base = SP(t, -32);
        // Drawn upward, the gradient is darkest at the top row, the reverse of the normal state,
        // and starts from a tint already 32 darker.
        Gradient(base, 25, true, true);
        Caption(2);
        Frame(0, 0, W, H, 0x733C00);
        Corners(0x7B4D10);
        Line(2, H - 2, W - 2, H - 2, SP(base, 16));
        Line(1, H - 3, W - 2, H - 3, SP(base, 10));
        Line(W - 2, 2, W - 2, H - 2, SP(base, 5));
        Line(W - 3, 3, W - 3, H - 3, t);
        Line(2, 1, W - 2, 1, SP(base, -32));
        Line(1, 2, W - 2, 2, SP(base, -24));
        Line(1, 2, 1, H - 2, SP(base, -32));
        Line(2, 2, 2, H - 2, SP(base, -22));
        break;
    }
    case 4: {
        const OleColor sh = c.shadow;
        Fill(1, 1, W - 2, H - 2, S(sh, -16));
        // The caption effect of this look takes its base from the tint: darken it for the caption only.
        m_b.m_colours.TintFace = S(sh, -16);
        Caption(2);
        // Here c refers to the button's own colour set, so the caption effect sees the darker tint
        // set above. From this line on, TintFace is the face shifted by 48.
        m_b.m_colours.TintFace = S(c.face, 48);
        Frame(0, 0, W, H, c.darkShadow);
        Frame(1, 1, W - 2, H - 2, S(sh, -64));
        Frame(2, 2, W - 4, H - 4, S(sh, -32));
        Pixel(2, 2, S(sh, -64));
        Pixel(3, 3, S(sh, -32));
        Corners(c.darkShadow);
        Line(W - 3, 1, W - 3, H - 3, sh);
        Line(1, H - 3, W - 2, H - 3, sh);
        Pixel(W - 4, H - 4, sh);
        Line(W - 2, 3, W - 2, H - 2, S(sh, -16));
        Line(3, H - 2, W - 2, H - 2, S(sh, -16));
        Line(W - 2, H - 3, W - 4, H - 1, S(sh, -32));
        Pixel(2, H - 2, S(sh, -32));
        Pixel(W - 2, 2, S(sh, -32));
        break;
    }
    case 5:
        Fill(1, 1, W - 2, H - 2, S(c.shadow, 16));
        Frame(0, 0, W - 1, H - 1, S(c.shadow, -26));
        Line(W - 1, 1, W - 1, H, c.highlight);
        Line(1, H - 1, W - 1, H - 1, c.highlight);
        // Look 5 does not move when pressed: the text keeps its normal rectangle, as the picture
        // does in DrawStatePicture, so the focus frame still fits around it.
        m_content.drawText(m_b.m_layout.CaptionRect, c.hoverText);
        look5FocusFrame();
        break;
    case 6:
        Caption(2);
        Bevel(c.shadow, S(c.light, 8), c.shadow, S(c.light, 8), 0);
        Focus();
        break;
    case 7:
        Caption(2);
        OuterBevel(c.shadow, c.highlight);
        Focus();
        break;
    case 8:
        Caption(2);
        OuterBevel(c.shadow, c.highlight);
        Focus();
        break;
    case 9:
        // Without the mouse over it the button keeps the plain face. Otherwise scheme 2 darkens
        // SelectionLight by 32, and the other schemes wash SelectionColour about halfway to white.
        if (over())
            Fill(0, 0, W, H,
                 m_b.m_colorScheme == 2 ? S(c.SelectionLight, -32) : BlendToWhite(c.SelectionColour, 128));
        Caption(2);
        Frame(0, 0, W, H, c.SelectionColour);
        Focus();
        break;
    case 11:
        copyBackground();
        Caption(2);
        Focus();
        break;
    case 12:
        Caption(2);
        Bevel(c.darkShadow, c.highlight, c.shadow, c.light, 0);
        Focus();
        break;
    case 13:
        m_prim.DrawEllipseColour(0, 0, W, H, c.darkShadow, S(c.face, -32));
        Caption(2);
        break;
    case 14:
        Fill(1, 1, W, H, S(c.face, -9));
        Frame(0, 0, W, H, S(c.shadow, -48));
        Line(2, H - 2, W - 2, H - 2, c.highlight);
        Line(W - 2, 2, W - 2, H - 1, c.highlight);
        Caption(7);
        Focus();
        break;
    default:
        break;
    }
}

// No look here reacts to the mouse or draws a focus mark. Looks 8, 12 and 13 show just the caption
// on the plain face.
void ButtonPainter::disabled(int type)
{
    const SchemeColours &c = colours();
    switch (type) {
    case 1:
        Caption(3);
        Bevel(c.highlight, c.shadow, c.highlight, c.shadow, 1);
        Frame(0, 0, W, H, c.darkShadow);
        break;
    case 2:
        Caption(3);
        Bevel(c.highlight, c.darkShadow, c.light, c.shadow, 0);
        break;
    case 3: {
        const OleColor t = c.TintFace;
        Fill(0, 0, W, H, SP(t, -24));
        Caption(5);
        Frame(0, 0, W, H, SP(t, -84));
        Corners(SP(t, -72));
        break;
    }
    case 4:
        look4Normal(3);
        break;
    case 5:
        Caption(4);
        Frame(0, 0, W, H, c.shadow);
        break;
    case 6:
        Caption(4);
        Bevel(S(c.light, 8), c.shadow, S(c.light, 8), c.shadow, 0);
        break;
    case 7:
        Caption(3);
        OuterBevel(c.highlight, c.shadow);
        break;
    case 8:
    case 12:
    case 13:
        Caption(3);
        break;
    case 9:
        Caption(4);
        break;
    case 11:
        copyBackground();
        Caption(3);
        break;
    case 14:
        Gradient(c.highlight, 58, false, false);
        look14Frame();
        Caption(6);
        break;
    default:
        break;
    }
}

void ButtonPainter::paint(int state)
{
    m_b.image().fill(Qt::white);

    // Under the custom scheme a hovered button takes every derived colour from BackOver, for this paint.
    std::optional<OleColor> keptBackColor;
    if (m_b.m_mouseIsOver && m_b.m_colorScheme == 2) {
        // The swap has to come before the first fill, since recompute renews the colours that the
        // looks, the caption and the picture all read.
        keptBackColor = m_b.m_backColor;
        m_b.m_backColor = m_b.m_backOver;
        m_b.recompute();
    }

    Fill(0, 0, W, H, colours().face);
    const int type = m_b.m_buttonType;
    // A button inside a disabled window or bar looks disabled too, though its own Enabled stays.
    if (!m_b.m_enabled || !m_b.isEnabled()) {
        disabled(type);
        m_content.DrawStatePicture(2);
    } else if (state == 0) {
        // State 0 is the resting button and 2 the pressed one; another state leaves the bare face.
        // The picture follows the look because it may have to repeat the caption on top of itself.
        normal(type);
        m_content.DrawStatePicture(0);
    } else if (state == 2) {
        pressed(type);
        m_content.DrawStatePicture(1);
    }

    // Put back only once the picture is drawn, as its effects and silhouettes use the same
    // colours. The second recompute keeps the hover shades out of the next paint.
    if (keptBackColor) {
        m_b.m_backColor = *keptBackColor;
        m_b.recompute();
    }
}

QRegion ButtonPainter::BuildButtonRegion(int type, int w, int h)
{
    // A face without area gives an empty region, and the pixel sums below can count on at least
    // one pixel each way.
    if (w <= 0 || h <= 0)
        return QRegion();
    if (type == 13)
        return Region::fromEllipse(0, 0, w, h).toQRegion();
    Region r = Region::fromRect(0, 0, w, h);
    // Takes out a single pixel. On a very small face some positions fall outside or coincide, for
    // instance w - 2 at width 1, and subtracting those changes nothing.
    auto cut = [&r](int x, int y) { r = r - Region::fromRect(x, y, x + 1, y + 1); };
    switch (type) {
    case 1:
    case 14:
        cut(0, 0);
        cut(w - 1, 0);
        cut(0, h - 1);
        cut(w - 1, h - 1);
        break;
    case 5:
        // Exactly the two corners that neither of look 5's offset frames reaches: one frame ends
        // at column W - 2 and row H - 2, the other starts at column 1 and row 1.
        cut(w - 1, 0);
        cut(0, h - 1);
        break;
    case 3:
    case 4:
        // Three pixels go at each corner, which rounds it: at 80 by 24 the top right loses (78,
        // 0), (79, 0) and (79, 1).
        for (const auto &[x, y] : std::initializer_list<std::pair<int, int>>{{0, 0},
                                                                             {1, 0},
                                                                             {0, 1},
                                                                             {w - 2, 0},
                                                                             {w - 1, 0},
                                                                             {w - 1, 1},
                                                                             {0, h - 1},
                                                                             {1, h - 1},
                                                                             {0, h - 2},
                                                                             {w - 2, h - 1},
                                                                             {w - 1, h - 1},
                                                                             {w - 1, h - 2}})
            cut(x, y);
        break;
    default:
        break;
    }
    return r.toQRegion();
}

} // namespace plendra
