// StyleButton's fourteen looks: pixels of each look in its states, window regions, focus rectangles,
// the skip rule of the painter, and the transparent look's background.
#include "stylebuttonhost.h"

#include <QApplication>
#include <QSignalSpy>

namespace plendra::test {
namespace {

// The expected coordinates below are worked out for this size: the bottom right pixel is (59, 23),
// and row 12 and column 30 run through the middle. Changing either number means deriving the
// tables again.
constexpr int W = 60;
constexpr int H = 24;

// Scheme 3 has fixed colours: face C0C0C0, light DFDFDF, highlight FFFFFF, shadow 808080, dark 000000.
constexpr OleColor F = 0xC0C0C0, L = 0xDFDFDF, Hi = 0xFFFFFF, Sh = 0x808080, Dk = 0x000000;

// Pressed becomes paint state 2 and the other two paint state 0; Disabled goes through setEnabled,
// so the button's own flag, not the paint argument, greys it.
enum class State { Normal, Pressed, Disabled };

// One pixel to check. The colour has blue in its high byte and red in its low byte, so 0x733C00
// means blue 73, green 3C and red 00.
struct Px
{
    int x;
    int y;
    OleColor colour;
};

struct LookCase
{
    int type;
    State state;
    bool hover;
    bool focus;
    bool isDefault;
    std::vector<Px> pixels;
};

class Looks : public ::testing::Test
{
protected:
    // The second button is there to take the focus away from the first. The empty caption keeps
    // text off the face, so that probes such as (10, 12) and (30, 12) read the fill.
    Looks() : host(2, QSize(W, H))
    {
        b().setColorScheme(3);
        b().setCaption(QString());
    }
    StyleButton &b() { return host.button(0); }

    void setHover(bool on)
    {
        if (on) {
            QTest::mouseMove(&b(), QPoint(W / 2, H / 2));
            QApplication::processEvents();
            ASSERT_TRUE(b().mouseIsOver());
        } else if (b().mouseIsOver()) {
            host.parkPointer();
            QTRY_VERIFY_WITH_TIMEOUT(!b().mouseIsOver(), 1000);
        }
    }

    void setFocus(bool on)
    {
        (on ? b() : host.button(1)).setFocus();
        QApplication::processEvents();
        ASSERT_EQ(b().hasFocusFlag(), on);
    }

    // Sets all five inputs on every call, so a row of a table inherits nothing from the row before
    // it. The forced paint comes last: the changes before it can cause paints of their own, and
    // this one fixes the state that the returned image shows.
    QImage draw(int type, State state, bool hover = false, bool focus = false, bool isDefault = false)
    {
        b().setButtonType(type);
        b().setEnabled(state != State::Disabled);
        b().setAmbientDisplayAsDefault(isDefault);
        setFocus(focus);
        setHover(hover);
        b().PaintButton(state == State::Pressed ? 2 : 0, true);
        return b().image().copy();
    }

    // The bounding box of the pixels that differ between two images.
    static QRect diffBox(const QImage &a, const QImage &b)
    {
        // Starts null, and uniting a null QRect with another gives the other, so identical images
        // yield QRect(). The loops run over the size of a, so b must be at least as large.
        QRect box;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    ButtonHost host;
};

// Rows also record how a look reacts to its flags: look 2 as the default button gets a dark outer
// line at (0, 0), which pushes the highlight in to (1, 1), while look 10 stays plain with hover,
// focus and default on. Look 11 has no row, since what it shows depends on the parent.
TEST_F(Looks, EveryLookDrawsItsEdgesInItsStates)
{
    // clang-format off
    const std::vector<LookCase> cases = {
        {1, State::Normal, false, false, false, {{0, 0, Dk}, {1, 1, Hi}, {2, 2, Hi}, {58, 22, Sh}, {57, 21, Sh}, {10, 12, F}}},
        {1, State::Pressed, false, false, false, {{0, 5, Dk}, {1, 1, Sh}, {58, 22, Hi}}},
        {1, State::Disabled, false, false, false, {{0, 5, Dk}, {1, 1, Hi}, {58, 22, Sh}}},
        {2, State::Normal, false, false, false, {{0, 0, Hi}, {59, 23, Dk}, {1, 1, L}, {58, 22, Sh}}},
        {2, State::Normal, false, false, true, {{0, 0, Dk}, {1, 1, Hi}, {2, 2, L}, {58, 22, Dk}}},
        {2, State::Pressed, false, false, false, {{0, 0, Dk}, {59, 23, Hi}, {1, 1, Sh}, {58, 22, L}}},
        {2, State::Pressed, false, false, true, {{0, 5, Dk}, {1, 5, Sh}, {58, 22, Sh}, {2, 5, F}}},
        // Look 3: the gradient's middle row is the tint F0F0F0 shifted by -12 (-12.5 rounded), blue
        // proportionally: E4 red and green, E1 blue.
        {3, State::Normal, false, false, false, {{0, 5, 0x733C00}, {1, 1, 0x7B4D10}, {10, 12, 0xE1E4E4}, {58, 5, 0xC3CCCC}}},
        {3, State::Normal, false, true, false, {{1, 5, 0xE7AE8C}, {2, 5, 0xF0D1B5}, {5, 22, 0xEF826B}}},
        {3, State::Normal, true, false, false, {{1, 5, 0x31B2FF}, {5, 22, 0x0096E7}, {5, 1, 0xCEF3FF}}},
        {3, State::Pressed, false, false, false, {{0, 5, 0x733C00}, {57, 5, 0xF0F0F0}, {1, 5, 0xA7B0B0}}},
        {3, State::Disabled, false, false, false, {{10, 12, 0xD2D8D8}, {0, 5, 0x879C9C}, {1, 1, 0x96A8A8}}},
        // Look 4: the face-coloured line from (1, 2) rounds off the dark corner pixel at (1, 1).
        {4, State::Normal, false, false, false, {{10, 12, L}, {0, 0, Dk}, {1, 22, Dk}, {1, 1, F}, {3, 3, Hi}, {2, 5, Hi}, {58, 5, Sh}, {57, 5, F}}},
        {4, State::Pressed, false, false, false, {{10, 12, 0x707070}, {1, 5, 0x404040}, {2, 5, 0x606060}, {1, 1, Dk}, {57, 5, Sh}, {58, 5, 0x707070}}},
        {4, State::Disabled, false, false, false, {{10, 12, L}, {3, 3, Hi}}},
        {5, State::Normal, false, false, false, {{10, 12, 0xCCCCCC}, {59, 5, Hi}, {1, 5, Hi}, {58, 5, 0x666666}, {0, 5, 0x666666}, {1, 22, 0x9A9A9A}}},
        {5, State::Pressed, false, false, false, {{10, 12, 0x909090}, {59, 5, Hi}, {0, 5, 0x666666}}},
        {5, State::Disabled, false, false, false, {{0, 5, Sh}, {59, 5, Sh}, {10, 12, F}}},
        {6, State::Normal, false, false, false, {{0, 0, 0xE7E7E7}, {59, 23, Sh}, {1, 1, 0xE7E7E7}}},
        {6, State::Pressed, false, false, false, {{0, 0, Sh}, {59, 23, 0xE7E7E7}}},
        {7, State::Normal, false, false, false, {{0, 0, Hi}, {59, 5, Sh}, {1, 1, F}}},
        {7, State::Pressed, false, false, false, {{0, 0, Sh}, {59, 5, Hi}}},
        {8, State::Normal, false, false, false, {{0, 0, F}, {59, 23, F}}},
        {8, State::Normal, true, false, false, {{0, 0, Hi}, {59, 23, Sh}}},
        {8, State::Pressed, false, false, false, {{0, 0, Sh}, {59, 23, Hi}}},
        {8, State::Disabled, false, false, false, {{0, 0, F}}},
        {9, State::Normal, false, false, false, {{0, 0, F}, {10, 12, F}}},
        {9, State::Normal, true, false, false, {{0, 0, 0x800000}, {1, 1, 0xD1ADAD}, {10, 12, 0xD1ADAD}}},
        // Pressed and dragged out: only the frame; pressed while over it: the washed selection.
        {9, State::Pressed, false, false, false, {{0, 0, 0x800000}, {10, 12, F}}},
        {9, State::Pressed, true, false, false, {{0, 0, 0x800000}, {10, 12, 0xBF8080}}},
        {10, State::Normal, true, true, true, {{0, 0, F}, {59, 23, F}, {4, 4, F}}},
        {10, State::Pressed, false, false, false, {{0, 0, F}}},
        {12, State::Normal, false, false, false, {{0, 0, F}}},
        {12, State::Normal, true, false, false, {{0, 0, Hi}, {59, 23, Dk}, {1, 1, L}}},
        {12, State::Pressed, false, false, false, {{0, 0, Dk}, {1, 1, Sh}, {59, 23, Hi}}},
        {12, State::Disabled, false, false, false, {{0, 0, F}}},
        {13, State::Normal, false, false, false, {{0, 12, F}, {30, 12, F}}},
        {13, State::Normal, true, false, false, {{0, 12, Sh}, {30, 12, F}}},
        {13, State::Pressed, false, false, false, {{0, 12, Dk}, {30, 12, 0xA0A0A0}}},
        {13, State::Disabled, false, false, false, {{0, 12, F}, {30, 12, F}}},
        // Look 14: the gradient's middle row is the highlight shifted by -29.
        {14, State::Normal, false, false, false, {{10, 12, 0xE2E2E2}, {0, 5, 0x4E4E4E}, {1, 5, 0xB7B7B7}, {2, 5, Hi}, {10, 2, Hi}}},
        {14, State::Normal, true, false, false, {{10, 12, L}, {0, 5, 0x4E4E4E}}},
        {14, State::Pressed, false, false, false, {{10, 12, 0xB7B7B7}, {0, 5, 0x505050}, {58, 5, Hi}}},
        {14, State::Disabled, false, false, false, {{10, 12, 0xE2E2E2}, {0, 5, 0x4E4E4E}}},
    };
    // clang-format on
    for (const LookCase &c : cases) {
        const QImage image = draw(c.type, c.state, c.hover, c.focus, c.isDefault);
        for (const Px &p : c.pixels)
            EXPECT_EQ(pixelAt(image, p.x, p.y), p.colour)
                << "look " << c.type << " state " << int(c.state) << (c.hover ? " hover" : "")
                << (c.focus ? " focus" : "") << (c.isDefault ? " default" : "") << " at " << p.x << ","
                << p.y;
    }
}

// Looks 1 and 14 lose one pixel at each corner, look 5 loses the top right and bottom left corner
// pixels but keeps the other two, and looks 3 and 4 lose three per corner, for example (0, 0), (1,
// 0) and (0, 1) while (1, 1) stays.
TEST_F(Looks, EachLookHasItsWindowRegion)
{
    struct RegionCase
    {
        std::vector<int> types;
        std::vector<QPoint> out;
        std::vector<QPoint> in;
    };
    const std::vector<RegionCase> cases = {
        {{1, 14}, {{0, 0}, {59, 0}, {0, 23}, {59, 23}}, {{1, 0}, {0, 1}, {58, 23}, {30, 12}}},
        {{5}, {{59, 0}, {0, 23}}, {{0, 0}, {59, 23}, {58, 0}}},
        {{3, 4},
         {{0, 0},
          {1, 0},
          {0, 1},
          {58, 0},
          {59, 0},
          {59, 1},
          {0, 23},
          {1, 23},
          {0, 22},
          {58, 23},
          {59, 23},
          {59, 22}},
         {{1, 1}, {2, 0}, {0, 2}, {57, 0}, {58, 1}, {57, 23}, {30, 12}}},
        {{2, 6, 7, 8, 9, 10, 11, 12}, {}, {{0, 0}, {59, 0}, {0, 23}, {59, 23}}},
        {{13}, {{0, 0}, {59, 0}, {0, 23}, {59, 12}, {30, 23}}, {{0, 11}, {30, 0}, {30, 12}, {58, 11}}},
    };
    for (const RegionCase &c : cases) {
        for (int type : c.types) {
            b().setButtonType(type);
            const QRegion region = b().windowRegion();
            // The rectangular looks need a mask as well: their region holds the corners, so an
            // empty mask() would not equal it.
            EXPECT_EQ(b().mask(), region) << "the window shows the look's region";
            for (QPoint p : c.out)
                EXPECT_FALSE(region.contains(p)) << "look " << type << " at " << p.x() << "," << p.y();
            for (QPoint p : c.in)
                EXPECT_TRUE(region.contains(p)) << "look " << type << " at " << p.x() << "," << p.y();
        }
    }
}

// The rectangle is found by drawing twice with focus as the sole difference and boxing the pixels
// that changed. An inset of 4 in a 60 x 24 button gives (4, 4) to (55, 19), since 59 - 4 = 55 and
// 23 - 4 = 19; an inset of 3 gives (3, 3) to (56, 20). Look 14 is uneven: 6 at the top left and 4
// at the bottom right.
TEST_F(Looks, TheFocusRectangleIsInsetPerLook)
{
    struct FocusCase
    {
        int type;
        bool isDefault;
        QRect expected; // empty: no focus rectangle
    };
    // Look 3 is listed as the default button, where gaining focus changes no pixel; the check
    // after the loop uses it without default, where its edge colours do change.
    const std::vector<FocusCase> cases = {
        {1, false, QRect(QPoint(4, 4), QPoint(55, 19))},
        {2, true, QRect(QPoint(4, 4), QPoint(55, 19))},
        {2, false, QRect()},
        {3, true, QRect()},
        {6, false, QRect(QPoint(4, 4), QPoint(55, 19))},
        {7, false, QRect(QPoint(3, 3), QPoint(56, 20))},
        {8, false, QRect(QPoint(3, 3), QPoint(56, 20))},
        {9, false, QRect(QPoint(3, 3), QPoint(56, 20))},
        {10, false, QRect()},
        {12, false, QRect(QPoint(3, 3), QPoint(56, 20))},
        {13, false, QRect()},
        {14, false, QRect(QPoint(6, 6), QPoint(55, 19))},
    };
    for (const FocusCase &c : cases) {
        const QImage without = draw(c.type, State::Normal, false, false, c.isDefault);
        const QImage with = draw(c.type, State::Normal, false, true, c.isDefault);
        EXPECT_EQ(diffBox(without, with), c.expected) << "look " << c.type << (c.isDefault ? " default" : "");
    }
    // Look 3 shows focus by its edge colours instead.
    EXPECT_NE(diffBox(draw(3, State::Normal), draw(3, State::Normal, false, true)), QRect());
    // Without ShowFocusRect no look draws it.
    b().setShowFocusRect(false);
    EXPECT_EQ(diffBox(draw(1, State::Normal), draw(1, State::Normal, false, true)), QRect());
}

TEST_F(Looks, LookFiveFramesTheCaptionWhenFocused)
{
    // The fixture's caption is empty, but this frame is placed around the text, so it needs some.
    b().setCaption(QStringLiteral("Go"));
    const QImage without = draw(5, State::Normal);
    const QImage with = draw(5, State::Normal, false, true);
    const EdgeRect &c = b().layout().CaptionRect;
    EXPECT_EQ(pixelAt(with, c.left - 2, c.top - 1), 0xCC9999u);
    // The right side of the frame lies captionWidth + 3 pixels after its left side. For a caption
    // 14 wide at left 23 that is from 21 to 38, which leaves one free column on each side of the
    // text, 22 and 37.
    EXPECT_EQ(pixelAt(with, c.left - 2 + b().layout().captionWidth + 3, c.top + 1), 0xCC9999u);
    EXPECT_EQ(pixelAt(without, c.left - 2, c.top - 1), 0xCCCCCCu);
}

TEST_F(Looks, UnforcedPaintsOfTheSameStateAndCaptionAreSkipped)
{
    // Forced once so that state 0 is known to be the last one painted; the unforced call after it
    // can then be skipped.
    b().PaintButton(0, true);
    const int paints = b().paintCount();
    b().PaintButton(0, false);
    EXPECT_EQ(b().paintCount(), paints);
    b().PaintButton(2, false);
    EXPECT_EQ(b().paintCount(), paints + 1);
    b().setCheckBoxBehaviour(true);
    b().setValue(true);
    b().PaintButton(0, true);
    EXPECT_EQ(b().lastState(), 2) << "a ticked check-box button is drawn down";
}

TEST_F(Looks, AButtonOfHeightZeroIsNeverPainted)
{
    b().resize(W, 0);
    const int paints = b().paintCount();
    b().PaintButton(0, true);
    EXPECT_EQ(b().paintCount(), paints);
    b().resize(W, H);
    EXPECT_EQ(b().paintCount(), paints + 1) << "the resize paints the up state";
    // DisableRefresh holds back even forced paints. The held paint is not made up for later: the
    // final count of paints + 2 is the resize and the Refresh, one each.
    b().DisableRefresh();
    b().PaintButton(2, true);
    EXPECT_EQ(b().paintCount(), paints + 1);
    b().Refresh();
    EXPECT_EQ(b().paintCount(), paints + 2);
}

TEST_F(Looks, LookFourteenDrawsTheDefaultButtonsCaptionBoldWithoutChangingFontBold)
{
    b().setCaption(QStringLiteral("MM"));
    // Bold strokes are thicker: more dark pixels.
    auto ink = [](const QImage &image) {
        // The outer 4 pixels are left out because the look's own edge is dark: 0x4E4E4E is grey
        // 78, under the limit of 100, and would be counted as ink.
        int dark = 0;
        for (int y = 4; y < image.height() - 4; ++y)
            for (int x = 4; x < image.width() - 4; ++x)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return dark;
    };
    const int plain = ink(draw(14, State::Normal));
    // Created after the first draw, so it records what the default button's draw announces.
    // Signals for other properties are allowed; one naming FontBold is not.
    QSignalSpy changes(&b(), &StyleButton::PropertyChanged);
    const int bold = ink(draw(14, State::Normal, false, false, true));
    EXPECT_GT(bold, plain);
    EXPECT_FALSE(b().FontBold());
    EXPECT_FALSE(b().Font()->bold());
    for (const auto &args : changes)
        EXPECT_NE(args.at(0).toString(), QStringLiteral("FontBold"));
    // Held by value, so that it keeps the layout from before the Refresh whatever that does.
    const ButtonLayout after = b().layout();
    b().Refresh();
    EXPECT_EQ(b().layout().CaptionRect, after.CaptionRect) << "the layout is the plain font's again";
}

TEST_F(Looks, SchemeTwoHoverTakesEveryColourFromBackOverAndForeOver)
{
    b().setColorScheme(2);
    b().setBackColor(0x404040);
    b().setBackOver(0x808080);
    const QImage image = draw(8, State::Normal, true);
    // The edges are derived from BackOver, not BackColor: per channel the highlight is 0x80 + 0x2F
    // = 0xAF and the shadow is 0x80 - 0x40 = 0x40.
    EXPECT_EQ(pixelAt(image, 10, 12), 0x808080u);
    EXPECT_EQ(pixelAt(image, 0, 0), 0xAFAFAFu) << "highlight from BackOver";
    EXPECT_EQ(pixelAt(image, 59, 23), 0x404040u) << "shadow from BackOver";
    EXPECT_EQ(b().BackColor(), 0x404040u);
    EXPECT_EQ(b().schemeColours().face, 0x404040u);
}

TEST(StyleButtonLooks, TheTransparentLookCopiesTheParentWithoutTheButton)
{
    // Qt stacks siblings in the order they are created, so the creation order here matters. The
    // button covers window columns 20 to 79: its pixel 2 is column 22, over the lower sibling (0
    // to 29), pixel 30 is column 50, over bare parent, and pixel 55 is column 75, under the upper
    // sibling (70 to 99).
    QWidget window;
    window.resize(200, 100);
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(0x10, 0x20, 0x30)));
    QWidget below(&window);
    below.setGeometry(0, 0, 30, 100);
    below.setAutoFillBackground(true);
    below.setPalette(QPalette(Qt::red));
    auto *b = new StyleButton(&window);
    b->setGeometry(20, 20, 60, 24);
    b->setColorScheme(2);
    // Pure green is used by neither the parent nor the siblings, so it marks the button's own face
    // fill.
    b->setBackColor(0x00FF00);
    b->setCaption(QString());
    QWidget above(&window);
    above.setGeometry(70, 0, 30, 100);
    above.setAutoFillBackground(true);
    above.setPalette(QPalette(Qt::blue));
    b->setButtonType(11);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(b->backgroundCopy().size(), QSize(60, 24));
    b->Refresh();
    const QImage &face = b->image();
    EXPECT_EQ(pixelAt(face, 2, 12), 0x0000FFu) << "the sibling beneath shows";
    EXPECT_EQ(pixelAt(face, 30, 12), 0x302010u) << "the parent shows, never the button's own face";
    EXPECT_EQ(pixelAt(face, 55, 12), 0x302010u) << "a sibling above the button is not behind it";

    b->resize(90, 30);
    EXPECT_EQ(b->backgroundCopy().size(), QSize(60, 24)) << "the copy keeps its first size";
    // Pixel (85, 28) lies outside the 60 x 24 copy in both directions.
    EXPECT_EQ(pixelAt(b->image(), 85, 28), 0x00FF00u) << "beyond the copy the face fill stays";
}

} // namespace
} // namespace plendra::test

namespace plendra::test {
namespace {

// A button in a disabled bar or window looks disabled, like one whose own Enabled is off, while its own
// Enabled stays on; enabled again, the container gives it its face back.
TEST(StyleButtonLooks, AButtonInADisabledContainerLooksDisabled)
{
    ButtonHost host(2, QSize(60, 24));
    auto *bar = new QWidget(&host.window());
    bar->setGeometry(10, 100, 80, 40);
    auto *inBar = new StyleButton(bar);
    inBar->setGeometry(10, 8, 60, 24);
    // The reference, disabled through its own flag. It has the same size, caption and look as the
    // button in the bar, so their images can be compared whole.
    StyleButton &alone = host.button(1);
    for (StyleButton *b : {inBar, &alone}) {
        b->setCaption(QStringLiteral("Tool"));
        b->setButtonType(3);
        b->show();
    }
    QApplication::processEvents();
    const QImage enabled = inBar->image().copy();
    alone.setEnabled(false);
    const QImage ownDisabled = alone.image().copy();
    // If the two looked alike, the comparisons below would prove nothing.
    ASSERT_NE(enabled, ownDisabled);

    bar->setEnabled(false);
    EXPECT_TRUE(inBar->Enabled());
    EXPECT_EQ(inBar->image(), ownDisabled);
    // No Refresh is called in either direction; the button has to repaint itself when the
    // container changes.
    bar->setEnabled(true);
    EXPECT_EQ(inBar->image(), enabled);
}

} // namespace
} // namespace plendra::test
