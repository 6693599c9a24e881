// StyleButton's caption and picture: layout for each picture position, caption styles and effects,
// and the picture drawing modes.
#include "stylebuttonhost.h"

#include <QPainter>

namespace plendra::test {
namespace {

// This is the size of the button, not of a picture; the pictures are mostly 16 x 16.
constexpr int kPictureWidth = 100;
constexpr int kPictureHeight = 30;
constexpr OleColor kFace = 0xC0C0C0;

Picture solid(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return Picture::fromImage(image);
}

// The bounding box of pixels inside `within` that differ from the colour.
QRect inkBox(const QImage &image, OleColor background, const QRect &within)
{
    // Both ends of the loops are inclusive, as QRect's right() and bottom() are the last pixels
    // inside it. The area must lie within the image, and QRect() comes back when nothing differs.
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (pixelAt(image, x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

class Content : public ::testing::Test
{
protected:
    // Look 8 draws no edge while it is up and not hovered, so what differs from the face is
    // caption or picture. Focus is kept off for the same reason: this look would draw a focus
    // rectangle 3 pixels in.
    Content() : host(1, QSize(kPictureWidth, kPictureHeight))
    {
        b().setColorScheme(3);
        b().setButtonType(8);
        b().setFocusPolicy(Qt::NoFocus);
        host.button().clearFocus();
    }
    StyleButton &b() { return host.button(); }
    QImage paint(int state)
    {
        b().PaintButton(state, true);
        return b().image().copy();
    }
    ButtonHost host;
};

TEST_F(Content, CaptionAndPictureArePlacedForEachPicturePosition)
{
    b().setCaption(QStringLiteral("Go"));
    b().setPictureNormal(solid(16, 16, Qt::red));
    const QSize text = measureCaption(QStringLiteral("Go"), b().Font()->toQFont(), kPictureWidth);
    const int tw = text.width();
    const int th = text.height();
    ASSERT_GT(tw, 0);
    struct Expected
    {
        int position;
        int captionLeft;
        int captionTop;
        int pictureLeft;
        int pictureTop;
    };
    // Truncating division, as the layout centres in whole pixels.
    const int dyMiddle = (kPictureHeight - (1 + th)) / 2;
    // Positions 0 to 3 put the picture left, right, above and below; 4 puts it centred behind the
    // caption. With tw = 20, position 0 gives a caption at 17 + 63 / 2 = 48 and a picture at 48 -
    // 20 = 28, 16 for its width and 4 for the gap. The free space may be negative: with th = 14,
    // position 3 has its caption at 1 + (-5) / 2 = -1, as division truncates towards zero.
    const std::vector<Expected> cases = {
        {0, 17 + (kPictureWidth - 17 - tw) / 2, 1 + dyMiddle, 17 + (kPictureWidth - 17 - tw) / 2 - 20, 7},
        {1, 1 + (kPictureWidth - 1 - tw - 16 - 4) / 2, 1 + dyMiddle,
         1 + (kPictureWidth - 1 - tw - 16 - 4) / 2 + tw + 4, 7},
        {2, 1 + (kPictureWidth - 1 - tw) / 2, 17 + (kPictureHeight - 17 - th) / 2, 42,
         17 + (kPictureHeight - 17 - th) / 2 - 18},
        {3, 1 + (kPictureWidth - 1 - tw) / 2, 1 + (kPictureHeight - 1 - th - 16 - 4) / 2, 42,
         1 + (kPictureHeight - 1 - th - 16 - 4) / 2 + th + 2},
        {4, 1 + (kPictureWidth - 1 - tw) / 2, 1 + dyMiddle, 42, 7},
    };
    for (const Expected &e : cases) {
        b().setPicturePosition(e.position);
        const ButtonLayout &l = b().layout();
        EXPECT_EQ(l.CaptionRect.left, e.captionLeft) << e.position;
        EXPECT_EQ(l.CaptionRect.top, e.captionTop) << e.position;
        EXPECT_EQ(l.captionWidth, tw);
        EXPECT_EQ(l.captionHeight, th);
        EXPECT_EQ(l.PressedCaptionRect, l.CaptionRect.moved(1, 1));
        EXPECT_EQ(l.PictureLeft, e.pictureLeft) << e.position;
        EXPECT_EQ(l.PictureTop, e.pictureTop) << e.position;
        // The picture is drawn where the layout put it (above the caption it may overhang the face).
        const QImage image = paint(0);
        // Behind the caption (position 4) the picture's corner is clear of the text.
        const int probe = e.position == 4 ? 0 : 8;
        EXPECT_EQ(pixelAt(image, l.PictureLeft + probe, l.PictureTop + probe), 0x0000FFu) << e.position;
        EXPECT_EQ(pixelAt(image, l.PictureLeft + 16, l.PictureTop + 8), kFace) << e.position;
    }
    // Any other position keeps the last working rectangle and moves nothing.
    b().setPicturePosition(0);
    // The pressed rectangle is the last one worked out, so an unknown position leaves the caption
    // one pixel right and below its normal place.
    const EdgeRect working = b().layout().PressedCaptionRect;
    const int pictureLeft = b().layout().PictureLeft;
    b().setPicturePosition(9);
    EXPECT_EQ(b().layout().CaptionRect.left, working.left);
    EXPECT_EQ(b().layout().CaptionRect.top, working.top);
    EXPECT_EQ(b().layout().PictureLeft, pictureLeft);
}

TEST_F(Content, ABlankCaptionCentresThePicture)
{
    b().setPictureNormal(solid(16, 16, Qt::red));
    b().setCaption(QStringLiteral("   "));
    // Three spaces count as no caption, so no room is kept for text: (100 - 16) / 2 = 42 and (30 -
    // 16) / 2 = 7.
    EXPECT_EQ(b().layout().PictureLeft, 42);
    EXPECT_EQ(b().layout().PictureTop, 7);
}

TEST_F(Content, EachCaptionStyleDrawsWhereItShould)
{
    b().setCaption(QStringLiteral("Hello"));
    // Leaves out the outer 3 pixels, because the pressed look 8 draws an edge that would count as
    // ink.
    const QRect inside(3, 3, kPictureWidth - 6, kPictureHeight - 6);
    const QRect normal = inkBox(paint(0), kFace, inside);
    ASSERT_FALSE(normal.isEmpty());
    const EdgeRect &c = b().layout().CaptionRect;
    // A pixel of slack on each side, since glyphs may reach slightly past their measured box.
    EXPECT_TRUE(QRect(c.left - 1, c.top - 1, c.width() + 2, c.height() + 2).contains(normal));
    // Style 2 (pressed) moves the caption one pixel right and down.
    EXPECT_EQ(inkBox(paint(2), kFace, inside), normal.translated(1, 1));
    // Style 3 (disabled) is a highlight copy one pixel below right of the shadow copy.
    b().setEnabled(false);
    // State 0 is passed and the disabled style follows from the button's own flag. Two copies
    // offset by (1, 1) cover the normal box plus one pixel to the right and below.
    EXPECT_EQ(inkBox(paint(0), kFace, inside), normal.adjusted(0, 0, 1, 1));
    b().setEnabled(true);
    // Raised and sunken effects add copies on both sides, the shadow effect only below right.
    for (int fx : {1, 2}) {
        b().setSpecialEffect(fx);
        EXPECT_EQ(inkBox(paint(0), kFace, inside), normal.adjusted(-1, -1, 1, 1)) << fx;
    }
    b().setSpecialEffect(3);
    EXPECT_EQ(inkBox(paint(0), kFace, inside), normal.adjusted(0, 0, 1, 1));
    EXPECT_EQ(b().lastCaptionStyle(), 0);
}

TEST_F(Content, PicturePositionFourDrawsTheCaptionOverThePicture)
{
    b().setCaption(QStringLiteral("WWWW"));
    b().setPictureNormal(solid(80, 20, Qt::blue));
    b().setPicturePosition(4);
    const QImage image = paint(0);
    const ButtonLayout &l = b().layout();
    const QRect picture(l.PictureLeft, l.PictureTop, 80, 20);
    // The background given is the picture's blue, so what is boxed is drawn over it.
    EXPECT_FALSE(inkBox(image, 0xFF0000, picture).isEmpty()) << "caption ink lies on the picture";
}

TEST_F(Content, PressedPicturesMoveByTheLooksRule)
{
    b().setCaption(QString());
    b().setPictureNormal(solid(16, 16, Qt::red));
    // Read once, under look 8, and used for the other looks too; the shift is measured from this
    // resting place.
    const int L = b().layout().PictureLeft;
    const int T = b().layout().PictureTop;
    struct Case
    {
        int type;
        int shift;
    };
    for (const Case c : {Case{1, 1}, Case{8, 1}, Case{5, 0}, Case{9, 0}}) {
        b().setButtonType(c.type);
        const QImage image = paint(2);
        EXPECT_EQ(pixelAt(image, L + c.shift, T + c.shift), 0x0000FFu) << c.type;
        // Column L + 16 + shift is the first one past the picture at its expected place, so a
        // picture drawn further right would show here.
        EXPECT_NE(pixelAt(image, L + 15 + c.shift + 1, T + 8), 0x0000FFu) << c.type;
    }
    // The over picture is pressed one pixel in, except by look 5.
    b().setPictureOver(solid(16, 16, Qt::green));
    b().setButtonType(1);
    // A pressed button shows the over picture although this test never moves the pointer onto it.
    EXPECT_EQ(pixelAt(paint(2), L + 1, T + 1), 0x00FF00u);
    b().setButtonType(5);
    EXPECT_EQ(pixelAt(paint(2), L, T), 0x00FF00u);
}

TEST_F(Content, TheOverPictureShowsOnlyWhileHoveredAndNeverAlone)
{
    b().setPictureOver(solid(16, 16, Qt::green));
    const QImage alone = paint(0);
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            ASSERT_NE(pixelAt(alone, x, y), 0x00FF00u) << "no picture without PictureNormal";
    b().setPictureNormal(solid(16, 16, Qt::red));
    const int L = b().layout().PictureLeft;
    const int T = b().layout().PictureTop;
    EXPECT_EQ(pixelAt(paint(0), L, T), 0x0000FFu);
    QTest::mouseMove(&b(), QPoint(kPictureWidth / 2, kPictureHeight / 2));
    ASSERT_TRUE(b().mouseIsOver());
    // Read without calling paint: the pointer's arrival alone must have repainted the button.
    EXPECT_EQ(pixelAt(b().image(), L, T), 0x00FF00u);
}

TEST_F(Content, TheMaskColourIsTransparentWhileUseMaskColorIsOn)
{
    // Scheme 3's face is the same C0C0C0 as the pixels to be masked, so a transparent pixel could
    // not be told from a drawn one. A green face makes the difference visible.
    b().setColorScheme(2);
    b().setBackColor(0x00FF00);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    image.setPixelColor(0, 0, Qt::red);
    b().setPictureNormal(Picture::fromImage(image));
    const int L = b().layout().PictureLeft;
    const int T = b().layout().PictureTop;
    QImage painted = paint(0);
    EXPECT_EQ(pixelAt(painted, L, T), 0x0000FFu);
    EXPECT_EQ(pixelAt(painted, L + 2, T + 2), 0x00FF00u);
    b().setUseMaskColor(false);
    painted = paint(0);
    EXPECT_EQ(pixelAt(painted, L + 2, T + 2), 0xC0C0C0u);
}

TEST_F(Content, PicturesWithTransparencyAreLaidOverTheMaskColour)
{
    b().setColorScheme(2);
    b().setBackColor(0x00FF00);
    QImage icon(5, 3, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    // The one opaque pixel sits in the last column and row, so finding it at (L + 4, T + 2) shows
    // that the picture's pixels keep their places.
    icon.setPixelColor(4, 2, Qt::blue);
    b().setPictureNormal(Picture::fromImage(icon));
    const int L = b().layout().PictureLeft;
    const int T = b().layout().PictureTop;
    const QImage painted = paint(0);
    EXPECT_EQ(pixelAt(painted, L, T), 0x00FF00u) << "the clear parts stay transparent";
    EXPECT_EQ(pixelAt(painted, L + 4, T + 2), 0xFF0000u);
}

TEST_F(Content, ANarrowPictureKeepsItsRowsStraight)
{
    // Each of the 15 pixels has its own colour, 10 * x in red and 50 * y in green, so a row that
    // slips sideways shows up; (4, 2) is (40, 100, 200).
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgb(10 * x, 50 * y, 200));
    b().setPictureNormal(Picture::fromImage(image));
    const int L = b().layout().PictureLeft;
    const int T = b().layout().PictureTop;
    const QImage painted = paint(0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(pixelAt(painted, L + x, T + y), rgb(10 * x, 50 * y, 200)) << x << "," << y;
}

TEST_F(Content, GreyscaleRoundsHalvesToEvenUntilHovered)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(15, 0, 0)); // 15 * 0.3 = 4.5 rounds to 4
    image.setPixel(1, 0, qRgb(10, 20, 30));
    b().setPictureNormal(Picture::fromImage(image));
    b().setUseGreyscale(true);
    const int L = b().layout().PictureLeft;
    const int T = b().layout().PictureTop;
    QImage painted = paint(0);
    EXPECT_EQ(pixelAt(painted, L, T), 0x040404u);
    EXPECT_EQ(pixelAt(painted, L + 1, T), 0x121212u) << "20 * 0.59 + 3 + 30 * 0.11 = 18.1";
    QTest::mouseMove(&b(), QPoint(kPictureWidth / 2, kPictureHeight / 2));
    ASSERT_TRUE(b().mouseIsOver());
    EXPECT_EQ(pixelAt(b().image(), L, T), 0x00000Fu) << "in colour while hovered";
}

TEST_F(Content, LookNineWashesItsPictureUntilHoveredThenLiftsIt)
{
    b().setButtonType(9);
    b().setPictureNormal(solid(4, 4, QColor(255, 0, 0)));
    const int L = b().layout().PictureLeft;
    const int T = b().layout().PictureTop;
    // Two thirds picture, one third face: (2 * 255 + 192) / 3 = 234 and 192 / 3 = 64.
    EXPECT_EQ(pixelAt(paint(0), L, T), rgb(234, 64, 64));
    QTest::mouseMove(&b(), QPoint(kPictureWidth / 2, kPictureHeight / 2));
    ASSERT_TRUE(b().mouseIsOver());
    const QImage &hovered = b().image();
    EXPECT_EQ(pixelAt(hovered, L - 1, T - 1), 0x0000FFu) << "lifted by a pixel";
    // The lifted picture covers L - 1 to L + 2 and the resting place ends at L + 3, so a grey
    // pixel at L + 4 comes from the shadow.
    EXPECT_EQ(pixelAt(hovered, L + 4, T + 4), 0x808080u) << "over its shadow";
}

TEST_F(Content, ADisabledPictureIsASilhouetteWithoutItsBrightPixels)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 0)); // R + G + B = 510: too bright to appear
    // The dark pixels sum to 128 and are kept, while the yellow ones drop out. The highlight copy
    // lies one pixel down and right, so that of (1, 1) lands on (2, 2), where no shadow pixel
    // covers it; (3, 3) would need a dark pixel at (2, 2) and stays face.
    image.setPixelColor(0, 0, QColor(0, 0, 128));
    image.setPixelColor(1, 1, QColor(0, 0, 128));
    b().setButtonType(1);
    b().setPictureNormal(Picture::fromImage(image));
    b().setEnabled(false);
    const int L = b().layout().PictureLeft;
    const int T = b().layout().PictureTop;
    const QImage painted = paint(0);
    EXPECT_EQ(pixelAt(painted, L, T), 0x808080u) << "shadow silhouette";
    EXPECT_EQ(pixelAt(painted, L + 2, T + 2), 0xFFFFFFu) << "highlight silhouette below right";
    EXPECT_EQ(pixelAt(painted, L + 3, T + 3), kFace) << "bright pixels leave the face";
    b().setButtonType(3);
    // Blue 128 * 0.11 = 14.08, which rounds to 14 in each channel.
    EXPECT_EQ(pixelAt(paint(0), L + 1, T + 1), rgb(14, 14, 14)) << "look 3 greys it, one pixel in";
}

TEST_F(Content, PictureEffectsAddSilhouettesAroundThePicture)
{
    b().setPictureNormal(solid(16, 16, Qt::red));
    b().setSpecialEffect(1);
    const int L = b().layout().PictureLeft;
    const int T = b().layout().PictureTop;
    const QImage raised = paint(0);
    // The picture fills L to L + 15, so L - 1 and L + 16 are the pixels diagonally outside its
    // corners, where just the silhouettes reach.
    EXPECT_EQ(pixelAt(raised, L - 1, T - 1), 0xE8E8E8u) << "light copy above left";
    EXPECT_EQ(pixelAt(raised, L + 16, T + 16), 0x989898u) << "dark copy below right";
    b().setSpecialEffect(2);
    // Sunken swaps the two silhouettes and leaves the picture where it was, so L and T still hold.
    const QImage sunken = paint(0);
    EXPECT_EQ(pixelAt(sunken, L - 1, T - 1), 0x989898u);
    EXPECT_EQ(pixelAt(sunken, L + 16, T + 16), 0xE8E8E8u);
}

} // namespace
} // namespace plendra::test
