// StyleButton's colour schemes, colour arithmetic and drawing primitives.
#include "controls/buttoncolours.h"
#include "controls/buttonprimitives.h"
#include "stylebuttonhost.h"

namespace plendra::test {
namespace {

// Tests the colour work behind StyleButton from the arithmetic upwards: single shifts and blends
// first, then the scheme colours derived from them, then the primitives that put colours on an
// image. Colour values have blue in the high byte, 0xBBGGRR, so 0xC81010 is mostly blue. The
// Canvas tests draw on a small white image and read single pixels back, while one scheme test goes
// through a real button in a window.
TEST(ButtonColours, ShiftColourClampsInTheDirectionOfTheMove)
{
    struct Case
    {
        OleColor colour;
        int delta;
        bool proportional;
        bool soft;
        OleColor expected;
    };
    // Channels are clamped one by one. In the last case 0xF0 and 0xE0 plus 40 pass 255 and stop at
    // 0xFF, while 0xD0 plus 40 gives 0xF8.
    const std::vector<Case> cases = {
        {0x000000, -64, false, false, 0x000000}, {0xFFFFFF, 47, false, false, 0xFFFFFF},
        {0x808080, -64, false, true, 0x606060}, // SoftBevel halves -64 to -32
        {0x808080, 31, false, true, 0x8F8F8F},  // and 31 to 15
        {0xC81010, 48, true, false, 0xFA4040},  // blue 200 rises by 200 * 48 / 192 = 50
        {0x401020, -40, true, false, 0x330000}, // blue 64 + 64 * -40 / 192 = 51; red and green to 0
        {0x102030, -64, false, false, 0x000000}, {0xF0E0D0, 40, false, false, 0xFFFFF8},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShiftColour(c.colour, c.delta, c.proportional, c.soft), c.expected)
            << std::hex << c.colour << " by " << std::dec << c.delta;
}

// A channel c becomes amount + (255 - amount) * c / 255 in integer arithmetic. Amount 0 therefore
// leaves the colour as it is, amount 255 gives white, and black turns into the amount itself: 176
// is 0xB0.
TEST(ButtonColours, BlendToWhiteWashesByTheAmount)
{
    EXPECT_EQ(BlendToWhite(0x000000, 176), 0xB0B0B0u);
    EXPECT_EQ(BlendToWhite(0x123456, 255), 0xFFFFFFu);
    EXPECT_EQ(BlendToWhite(0x123456, 0), 0x123456u);
    // 128 + 127 * 128 / 255 = 191 (truncated) for the navy's blue; red and green stay at 128.
    EXPECT_EQ(BlendToWhite(0x800000, 128), 0xBF8080u);
}

TEST(ButtonColours, SchemesDeriveTheirColours)
{
    // One input struct serves the whole test and is not reset between schemes, so a scheme that
    // ignores a field is tested with that field still set.
    SchemeInputs in;
    in.BackColor = 0x808080;
    in.ForeColor = 0x0000FF;
    in.ForeOver = 0x00FF00;
    in.MaskColor = systemColor(SysButtonFace);

    in.ColorScheme = 2;
    SchemeColours s = ComputeSchemeColours(in);
    EXPECT_EQ(s.face, 0x808080u);
    // The shades are shifts of the 0x80 face: -64 gives 0x40, +31 gives 0x9F, +47 gives 0xAF, and
    // the tint's +48 gives 0xB0.
    EXPECT_EQ(s.shadow, 0x404040u);
    EXPECT_EQ(s.light, 0x9F9F9Fu);
    EXPECT_EQ(s.highlight, 0xAFAFAFu);
    EXPECT_EQ(s.darkShadow, 0x000000u);
    EXPECT_EQ(s.text, 0x0000FFu);
    EXPECT_EQ(s.hoverText, 0x00FF00u);
    EXPECT_EQ(s.SelectionColour, 0x000000u);
    EXPECT_EQ(s.SelectionLight, 0x808080u);
    EXPECT_EQ(s.MaskKey, 0xC0C0C0u) << "the mask colour is translated";
    EXPECT_EQ(s.TintFace, 0xB0B0B0u);

    in.ColorScheme = 3;
    s = ComputeSchemeColours(in);
    EXPECT_EQ(s.face, 0xC0C0C0u) << "scheme 3 ignores BackColor";
    EXPECT_EQ(s.text, 0x000000u);
    EXPECT_EQ(s.SelectionColour, 0x800000u);
    EXPECT_EQ(s.SelectionLight, 0xD1ADADu);

    in.ColorScheme = 1;
    s = ComputeSchemeColours(in);
    EXPECT_EQ(s.face, translateColor(systemColor(SysButtonFace)));
    EXPECT_EQ(s.shadow, translateColor(systemColor(SysButtonShadow)));
    EXPECT_EQ(s.light, translateColor(systemColor(Sys3DLight)));
    EXPECT_EQ(s.SelectionLight, BlendToWhite(translateColor(systemColor(SysHighlight)), 176));
    // A number without a scheme of its own must give the same result as scheme 1 for the same
    // inputs.
    in.ColorScheme = 17;
    EXPECT_EQ(ComputeSchemeColours(in), s) << "any other scheme is the system scheme";

    in.ColorScheme = 4;
    in.parentBack = 0x204060;
    in.parentText = 0xFFFFFF;
    s = ComputeSchemeColours(in);
    EXPECT_EQ(s.face, 0x204060u);
    EXPECT_EQ(s.hoverText, 0xFFFFFFu);
    // The parent's colour is shifted by -64: 0x20 and 0x40 end at 0, and 0x60 becomes 0x20.
    EXPECT_EQ(s.shadow, 0x000020u);
}

// The tint adds 48. Look 3 scales the blue step, 200 * 48 / 192 = 50, so blue becomes 250 or 0xFA;
// look 2 adds a plain 48 and gets 0xF8. With SoftBevel the step is 24, so blue is 224 or 0xE0, and
// the shadow's -64 becomes -32, giving 168 or 0xA8.
TEST(ButtonColours, LookThreeTintsProportionallyAndSoftBevelHalves)
{
    SchemeInputs in;
    in.ColorScheme = 2;
    in.BackColor = 0xC81010;
    in.ButtonType = 3;
    EXPECT_EQ(ComputeSchemeColours(in).TintFace, 0xFA4040u);
    in.ButtonType = 2;
    EXPECT_EQ(ComputeSchemeColours(in).TintFace, 0xF84040u);
    in.SoftBevel = true;
    EXPECT_EQ(ComputeSchemeColours(in).shadow, 0xA80000u);
    EXPECT_EQ(ComputeSchemeColours(in).TintFace, 0xE02828u);
}

TEST(ButtonColours, TheButtonsSchemeFourFollowsItsParent)
{
    ButtonHost host;
    StyleButton &b = host.button();
    b.setColorScheme(4);
    // ButtonHost paints its window with red 0x20, green 0x40 and blue 0x60, which is 0x604020 with
    // blue in the high byte.
    EXPECT_EQ(b.schemeColours().face, 0x604020u);
}

// The members must stay in the order image, dc, prim. They are initialised in declaration order,
// and the later two are each built from the one before.
class Canvas : public ::testing::Test
{
protected:
    Canvas() : image(12, 10, QImage::Format_RGB32), dc(image), prim(dc, 12, 10) { image.fill(Qt::white); }
    // Converts the pixel to the byte order of OleColor, so that it compares directly with the
    // colours passed to the primitives.
    OleColor at(int x, int y) const { return colorFromPixel(image.pixel(x, y)); }
    QImage image;
    DrawContext dc;
    ButtonPrimitives prim;
};

// The arguments are left, top, width and height. The fill from (1, 1) with 4 by 3 covers columns 1
// to 4 and rows 1 to 3, so column 5 and row 4 stay white. The frame reaches column 9 and row 4 in
// the same way.
TEST_F(Canvas, FillAndFrameLeaveOutTheRightAndBottomEdges)
{
    prim.FillRectColour(1, 1, 4, 3, 0x0000FF);
    EXPECT_EQ(at(1, 1), 0x0000FFu);
    EXPECT_EQ(at(4, 3), 0x0000FFu);
    EXPECT_EQ(at(5, 3), 0xFFFFFFu);
    EXPECT_EQ(at(4, 4), 0xFFFFFFu);
    prim.FillRectColour(6, 1, 4, 4, 0x00FF00, true);
    EXPECT_EQ(at(6, 1), 0x00FF00u);
    EXPECT_EQ(at(9, 4), 0x00FF00u);
    EXPECT_EQ(at(7, 2), 0xFFFFFFu) << "a frame leaves the inside";
    EXPECT_EQ(at(10, 4), 0xFFFFFFu);
}

// A line from 0 to 5 sets pixels 0 to 4, so lines that are joined end to start do not draw the
// shared pixel twice.
TEST_F(Canvas, LinesLeaveOutTheirEndPoint)
{
    prim.DrawLineColour(0, 0, 5, 0, 0x000000);
    EXPECT_EQ(at(4, 0), 0x000000u);
    EXPECT_EQ(at(5, 0), 0xFFFFFFu);
    prim.SetPixelColour(3, 3, 0x123456);
    EXPECT_EQ(at(3, 3), 0x123456u);
}

// Four different colours show which edge wrote a corner last. On the 12 by 10 canvas the outer
// ring ends at column 11 and row 9, the inner one at column 10 and row 8. Changing the order of
// the edges would change the corners.
TEST_F(Canvas, BevelRingsTakeTheirCornersFromTheDrawingOrder)
{
    const OleColor c1 = 0x000001, c2 = 0x000002, c3 = 0x000003, c4 = 0x000004;
    prim.DrawBevel(c1, c2, c3, c4, 0);
    // Outer ring: left and top in c1, right and bottom in c2; the bottom edge runs through the
    // bottom-left corner last.
    EXPECT_EQ(at(0, 0), c1);
    EXPECT_EQ(at(0, 5), c1);
    EXPECT_EQ(at(5, 0), c1);
    EXPECT_EQ(at(11, 0), c2);
    EXPECT_EQ(at(11, 9), c2);
    EXPECT_EQ(at(0, 9), c2);
    // Inner ring one pixel in.
    EXPECT_EQ(at(1, 1), c3);
    EXPECT_EQ(at(1, 7), c3);
    EXPECT_EQ(at(10, 1), c4);
    EXPECT_EQ(at(10, 8), c4);
    EXPECT_EQ(at(1, 8), c4);
    EXPECT_EQ(at(2, 2), 0xFFFFFFu);
}

// Inset 1 moves the outer ring to columns 1 to 10 and rows 1 to 8. An inner ring would begin at
// (2, 2), which therefore has to stay white.
TEST_F(Canvas, OuterOnlyBevelAtInsetOne)
{
    prim.DrawBevel(0x000001, 0x000002, 0x000003, 0x000004, 1, true);
    EXPECT_EQ(at(0, 0), 0xFFFFFFu);
    EXPECT_EQ(at(1, 1), 0x000001u);
    EXPECT_EQ(at(10, 8), 0x000002u);
    EXPECT_EQ(at(2, 2), 0xFFFFFFu) << "no inner ring";
}

// The first colour is the outline and the second the fill. (0, 5) is the leftmost point at half
// height, and (0, 0) lies in the box but outside the curve.
TEST_F(Canvas, EllipseHasATwoPixelOutlineAroundItsFill)
{
    prim.DrawEllipseColour(0, 0, 12, 10, 0x0000FF, 0x00FF00);
    EXPECT_EQ(at(6, 5), 0x00FF00u);
    EXPECT_EQ(at(0, 5), 0x0000FFu);
    EXPECT_EQ(at(0, 0), 0xFFFFFFu) << "the corners stay";
}

// Starts from black because an inverted pixel is then white. Inverting twice restores the pixel,
// so a second identical call removes the rectangle.
TEST_F(Canvas, FocusRectangleInvertsEveryOtherPixelAndErasesItself)
{
    image.fill(Qt::black);
    prim.DrawFocus({2, 2, 8, 7}, 0x000000);
    EXPECT_EQ(at(3, 2), 0xFFFFFFu) << "x + y odd is inverted";
    EXPECT_EQ(at(2, 2), 0x000000u);
    EXPECT_EQ(at(4, 4), 0x000000u) << "the inside is left alone";
    prim.DrawFocus({2, 2, 8, 7}, 0x000000);
    EXPECT_EQ(at(3, 2), 0x000000u);
}

} // namespace
} // namespace plendra::test
