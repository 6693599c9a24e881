/*
 * Tests the gradient label control by setting its properties and then reading pixels back from the
 * image it paints. Tests that need a label on screen use a fixture, which names the label, gives
 * it an ambient font, initialises it and only then shows the window. Colour helpers turn image
 * pixels into the control's own colour values, and ink helpers reduce a picture to the box or
 * number of matching pixels, so captions are checked by place and size instead of exact glyphs.
 * Sizes go in as twips at 15 to the pixel, while image checks count in pixels.
 */
#include "controls/gradientlabel.h"

#include "toolkit/drawtypes.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace plendra::test {

namespace {

// Red sits in the lowest byte and blue in the third, the reverse of QRgb, so 0x0000FF is red and
// 0x00FFFF is red plus green, yellow.
constexpr OleColor kGrey = 0x404040, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF,
                   kMagenta = 0xFF00FF, kWhite = 0xFFFFFF;

// Records the arguments of a mouse event signal, whose arguments come by reference.
template <typename Sender, typename Signal>
std::shared_ptr<QList<QList<float>>> recordMouse(Sender *sender, Signal signal)
{
    // The connection's lambda and the caller share the list, so it lives as long as either needs
    // it. Each entry holds button, shift, x, y in that order, which makes index 2 the x position
    // and index 3 the y position.
    auto log = std::make_shared<QList<QList<float>>>();
    QObject::connect(sender, signal, sender, [log](int &button, int &shift, float &x, float &y) {
        log->append({float(button), float(shift), x, y});
    });
    return log;
}

// Reads the control's own picture, not the screen, and converts the pixel so that it compares
// directly with the constants above. The position must lie inside the image.
OleColor at(const GradientLabel &label, int x, int y)
{
    return colorFromPixel(label.image().pixel(x, y));
}

// Each channel within `tolerance` of the expected colour's.
bool near(OleColor actual, OleColor expected, int tolerance)
{
    // The bounds are inclusive: against kBlue with a tolerance of 2, a blue of 253 passes and 252
    // fails.
    return std::abs(redOf(actual) - redOf(expected)) <= tolerance &&
           std::abs(greenOf(actual) - greenOf(expected)) <= tolerance &&
           std::abs(blueOf(actual) - blueOf(expected)) <= tolerance;
}

// The bounding box of the pixels that pass the test.
QRect inkBox(const QImage &image, const std::function<bool(OleColor)> &ink)
{
    // Starts as a null rectangle, which a union ignores, so the first matching pixel sets the box
    // and later ones only widen it. With no match the box stays null and isEmpty() is true, which
    // callers check before they trust its edges.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (ink(colorFromPixel(image.pixel(x, y))))
                box |= QRect(x, y, 1, 1);
    // QRect's right() and bottom() name the last pixel inside: a single match at (5, 7) gives left
    // and right 5, top and bottom 7.
    return box;
}

// All three channels must pass, so a white caption counts while the blue end of a default
// gradient, with red and green at 0, does not. Smoothed glyph edges at half strength or below drop
// out too.
bool bright(OleColor c)
{
    return redOf(c) > 128 && greenOf(c) > 128 && blueOf(c) > 128;
}

// Measures how heavy a caption is drawn, where inkBox only tells how far it reaches.
int inkCount(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += bright(colorFromPixel(image.pixel(x, y))) ? 1 : 0;
    return n;
}

// A shown window holding one gradient label created as a new control, sized in pixels.
class GradientLabelOnWindow : public ::testing::Test
{
protected:
    // The object name and the ambient font are set before InitProperties because a new label takes
    // its caption from the name and its font name from the ambient font. A fatal failure here
    // keeps the test body from running.
    void SetUp() override
    {
        window.resize(400, 400);
        label = new GradientLabel(&window);
        label->setObjectName(QStringLiteral("GradientLabel1"));
        label->setAmbientFont(makeFont(QStringLiteral("Arial"), 12));
        label->InitProperties();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Move takes twips, 15 to the pixel: 200 x 40 pixels go in as 3000 x 600.
    void sizePixels(int w, int h) { ASSERT_TRUE(label->Move(0, 0, float(w * 15), float(h * 15)).ok()); }
    // A plain dark label, so that only what a test adds stands out.
    void plain()
    {
        // Two equal end colours make the gradient one flat colour. Colour3 and Colour4 can stay as
        // they are, since the default gradient type does not show them.
        label->setColour1(kGrey);
        label->setColour2(kGrey);
        label->setCaption(QString());
    }

    // The window owns the label as its child and deletes it when the fixture goes, so the plain
    // pointer below must not be deleted by a test.
    QWidget window;
    GradientLabel *label = nullptr;
};

} // namespace

// Relies on the fixture setting no colour, caption or font property itself, so what is read here
// are the defaults.
TEST_F(GradientLabelOnWindow, ANewLabelShowsItsNameInWhiteOverBlackToBlue)
{
    sizePixels(200, 40);
    EXPECT_EQ(label->Caption(), QStringLiteral("GradientLabel1"));
    EXPECT_EQ(label->Fount()->name(), QStringLiteral("Arial"));
    // The label holds a font object of its own, equal in name to the ambient one but not shared
    // with it, so changing one leaves the other alone.
    EXPECT_NE(label->Fount(), label->ambientFont());
    EXPECT_EQ(label->image().size(), QSize(200, 40));
    EXPECT_EQ(at(*label, 0, 0), 0u);                 // Colour1 at the left edge, no edge drawn
    // Over 200 pixels blue rises by about 1.3 a column, so a tolerance of 2 lets the last column
    // stop one step short of Colour2.
    EXPECT_TRUE(near(at(*label, 199, 0), kBlue, 2)); // Colour2 at the right
    const QRect caption = inkBox(label->image(), bright);
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_GT(caption.width(), caption.height());
    EXPECT_LT(caption.left(), 20); // left alignment, one space in
}

// Four distinct colours let each corner show which property painted it. At 100 pixels one step is
// about 2.6, hence the tolerance of 3 at the far ends.
TEST_F(GradientLabelOnWindow, GradientEndColoursFollowTheGradientType)
{
    sizePixels(100, 100);
    label->setCaption(QString());
    label->setColour1(kRed);
    label->setColour2(kBlue);
    label->setColour3(kGreen);
    label->setColour4(kYellow);

    label->setGradientType(0);
    EXPECT_EQ(at(*label, 0, 50), kRed);
    EXPECT_TRUE(near(at(*label, 99, 50), kBlue, 3));
    // A second row with the same left colour shows that type 0 varies along x only.
    EXPECT_EQ(at(*label, 0, 99), kRed);

    for (int type : {1, 5}) { // any type but 0 and 2 paints vertically
        label->setGradientType(type);
        EXPECT_EQ(at(*label, 50, 0), kRed) << type;
        EXPECT_TRUE(near(at(*label, 50, 99), kBlue, 3)) << type;
        EXPECT_EQ(at(*label, 99, 0), kRed) << type;
    }

    // Type 2 places Colour1 to Colour4 clockwise from the top left. At the centre, red 255 and
    // green 255 each count half, giving 0x7F in both channels; Colour2 and Colour4 add nothing
    // there, so blue stays 0.
    label->setGradientType(2);
    EXPECT_EQ(at(*label, 0, 0), kRed);
    EXPECT_TRUE(near(at(*label, 99, 0), kBlue, 3));
    EXPECT_TRUE(near(at(*label, 99, 99), kGreen, 3));
    EXPECT_TRUE(near(at(*label, 0, 99), kYellow, 3));
    // The centre lies on the diagonal that the two triangles share: Colour1 and Colour3 half and half.
    EXPECT_TRUE(near(at(*label, 50, 50), rgb(0x7F, 0x7F, 0), 1));
}

// Type 0 wants a label at least as wide as tall and type 1 one at least as tall as wide; otherwise
// width and height change places. Squares and type 3 are left alone.
TEST_F(GradientLabelOnWindow, ALabelThatDoesNotFitItsTypeSwapsItsSides)
{
    struct Case
    {
        int type;
        QSize before, after;
    };
    const Case cases[] = {
        {1, {200, 40}, {40, 200}}, {0, {40, 200}, {200, 40}}, {1, {50, 50}, {50, 50}},
        {0, {50, 50}, {50, 50}},   {0, {200, 40}, {200, 40}}, {1, {40, 200}, {40, 200}},
        {3, {200, 40}, {200, 40}}, {3, {40, 200}, {40, 200}},
    };
    for (const Case &c : cases) {
        label->setLabelType(3); // a type that never swaps, while the size is set
        // The position is not zero so that the check on Left below would notice a swap that also
        // moved the label. For the first case, 200 x 40 pixels turn into 40 x 200, read back as
        // 600 x 3000 twips.
        ASSERT_TRUE(label->Move(150, 300, float(c.before.width() * 15), float(c.before.height() * 15)).ok());
        label->setLabelType(c.type);
        EXPECT_EQ(label->size(), c.after) << c.type << " " << c.before.width() << "x" << c.before.height();
        EXPECT_EQ(label->Width(), float(c.after.width() * 15));
        EXPECT_EQ(label->Height(), float(c.after.height() * 15));
        EXPECT_EQ(label->Left(), 150.0f);
        EXPECT_EQ(label->image().size(), c.after) << "the resizes painted the label at its new size";
    }
}

// Each edge property gets its own colour, so a corner pixel tells which property painted it and
// which side of the frame owns the corner.
TEST_F(GradientLabelOnWindow, EdgeStylesPaintTheirCornerPixels)
{
    sizePixels(60, 30);
    plain();
    label->setHighlightColour(kRed);
    label->setHighlightDKColour(kGreen);
    label->setShadowColour(kBlue);
    label->setShadowDKColour(kYellow);
    label->setFlatBorderColour(kMagenta);
    const int W = 60, H = 30;
    // Corners of the outer frame, then of the inner frame.
    struct Case
    {
        int style;
        OleColor tl, tr, bl, br, innerTl, innerTr, innerBr;
    };
    // Grey means that no edge was drawn. Styles 1, 2 and 4 draw one frame, 3, 5, 6 and 7 draw two,
    // and values outside 1 to 7 draw none. In the two-frame styles the top right corner goes with
    // the bottom and right sides: style 3 has red only at the outer top left and yellow at the
    // other three corners.
    const OleColor g = kGrey;
    const Case cases[] = {
        {0, g, g, g, g, g, g, g},
        {1, kMagenta, kMagenta, kMagenta, kMagenta, g, g, g},
        {2, kRed, kRed, kBlue, kBlue, g, g, g},
        {3, kRed, kYellow, kYellow, kYellow, kGreen, kBlue, kBlue},
        {4, kBlue, kBlue, kRed, kRed, g, g, g},
        {5, kYellow, kRed, kRed, kRed, kBlue, kGreen, kGreen},
        {6, kBlue, kRed, kRed, kRed, kRed, kBlue, kBlue},
        {7, kRed, kBlue, kBlue, kBlue, kBlue, kRed, kRed},
        {8, g, g, g, g, g, g, g},
        {-1, g, g, g, g, g, g, g},
    };
    for (const Case &c : cases) {
        label->setBorderStyle(c.style);
        EXPECT_EQ(at(*label, 0, 0), c.tl) << c.style;
        EXPECT_EQ(at(*label, W - 1, 0), c.tr) << c.style;
        EXPECT_EQ(at(*label, 0, H - 1), c.bl) << c.style;
        EXPECT_EQ(at(*label, W - 1, H - 1), c.br) << c.style;
        EXPECT_EQ(at(*label, 1, 1), c.innerTl) << c.style;
        EXPECT_EQ(at(*label, W - 2, 1), c.innerTr) << c.style;
        EXPECT_EQ(at(*label, W - 2, H - 2), c.innerBr) << c.style;
        // No style reaches a third pixel inward, so the gradient must show here.
        EXPECT_EQ(at(*label, 2, 2), g) << c.style;
    }
}

// Style 3 is used because it shows all four edge colours at once: highlight and dark shadow in the
// outer frame, dark highlight and shadow in the inner one.
TEST_F(GradientLabelOnWindow, DefaultEdgeColoursAreTheSystemsThreeDColours)
{
    sizePixels(60, 30);
    plain();
    label->setBorderStyle(3);
    EXPECT_EQ(at(*label, 0, 0), translateColor(0x80000014));
    EXPECT_EQ(at(*label, 59, 29), translateColor(0x80000015));
    EXPECT_EQ(at(*label, 1, 1), translateColor(0x80000016));
    EXPECT_EQ(at(*label, 58, 28), translateColor(0x80000010));
}

// The properties must keep the system colour references and not the colours they resolve to, or a
// saved label would no longer follow the system's colours. Gradient type 2 makes the paint use all
// four.
TEST_F(GradientLabelOnWindow, PaintingLeavesSystemColoursInTheProperties)
{
    sizePixels(100, 20);
    label->setCaption(QString());
    label->setColour1(0x80000005); // window background
    label->setColour2(0x8000000F); // button face
    label->setGradientType(2);
    label->setColour3(0x80000010);
    label->setColour4(0x80000012);
    label->Refresh();
    EXPECT_EQ(label->Colour1(), 0x80000005u);
    EXPECT_EQ(label->Colour2(), 0x8000000Fu);
    EXPECT_EQ(label->Colour3(), 0x80000010u);
    EXPECT_EQ(label->Colour4(), 0x80000012u);
    EXPECT_EQ(at(*label, 0, 0), translateColor(0x80000005));

    label->setGradientType(0);
    EXPECT_TRUE(near(at(*label, 99, 5), translateColor(0x8000000F), 1));
    label->setCaptionColour(0x80000012);
    EXPECT_EQ(label->CaptionColour(), 0x80000012u);
}

// Plain colours come back unchanged. An unresolvable value gives 0, which is also black, so the
// result alone does not tell a refusal from black.
TEST(GradientLabel, TranslateColourResolvesAndRefusesWithoutChangingItsArgument)
{
    GradientLabel label;
    OleColor c = 0x8000000F;
    EXPECT_EQ(label.TranslateColour(c), translateColor(0x8000000F));
    EXPECT_EQ(c, 0x8000000Fu);
    EXPECT_EQ(label.TranslateColour(0x123456), 0x123456u);
    EXPECT_EQ(label.TranslateColour(0x800000FF), 0u); // no such system colour
    EXPECT_EQ(label.TranslateColour(0x05123456), 0u); // no such kind of colour value
}

// The gradient drops the top byte and paints 0x123456, that is red 0x56, green 0x34, blue 0x12.
// The same pixel is read again once the border covers it, where the same value gives black.
TEST_F(GradientLabelOnWindow, AColourThatNamesNothingPaintsItsLowBytesInTheGradient)
{
    sizePixels(50, 20);
    label->setCaption(QString());
    label->setColour1(0x05123456);
    EXPECT_EQ(at(*label, 0, 10), 0x123456u);
    label->setBorderStyle(1);
    label->setFlatBorderColour(0x05123456); // an edge in such a colour is black
    EXPECT_EQ(at(*label, 0, 10), 0u);
}

// Both ends are black, so the bright pixels are the caption alone and its box shows direction and
// alignment.
TEST_F(GradientLabelOnWindow, TheCaptionTurnsWithAVerticalLabelAndFollowsItsAlignment)
{
    label->setColour1(0);
    label->setColour2(0);
    label->setCaption(QStringLiteral("Turned caption"));
    sizePixels(200, 40);
    const QRect level = inkBox(label->image(), bright);
    ASSERT_FALSE(level.isEmpty());
    EXPECT_GT(level.width(), 3 * level.height());

    label->setLabelType(1); // swaps to 40 x 200 and turns the caption
    ASSERT_EQ(label->size(), QSize(40, 200));
    const QRect turned = inkBox(label->image(), bright);
    ASSERT_FALSE(turned.isEmpty());
    EXPECT_GT(turned.height(), 3 * turned.width());
    // Turning swaps the caption's sides, so its height should match the former width; 2 pixels are
    // left for differences in glyph smoothing.
    EXPECT_NEAR(turned.height(), level.width(), 2);
    // Alignment 0 starts it near the bottom edge and runs it upward.
    EXPECT_GT(turned.bottom(), 180);
    EXPECT_NEAR(turned.center().x(), 20, 3);

    label->setCaptionAlignment(2); // ends near the top
    const QRect top = inkBox(label->image(), bright);
    EXPECT_LT(top.top(), 20);

    label->setCaptionAlignment(1); // centred on y = H / 2
    EXPECT_NEAR(inkBox(label->image(), bright).center().y(), 100, 2);

    // The label is 40 x 200 here, too tall for type 0, so it swaps back. Alignment 1 is still set,
    // which puts the caption's centre at x = 100.
    label->setLabelType(0);
    ASSERT_EQ(label->size(), QSize(200, 40));
    EXPECT_NEAR(inkBox(label->image(), bright).center().x(), 100, 2);
    label->setCaptionAlignment(2);
    EXPECT_GT(inkBox(label->image(), bright).right(), 180);
}

TEST_F(GradientLabelOnWindow, TheTextShadowLiesOffsetBehindTheCaption)
{
    // Takes the red shadow but not the white caption, whose green and blue are high. The limit of
    // 128 on red matches the one in bright, so both tests cut smoothed glyph edges at the same
    // strength and the boxes can be compared exactly.
    const auto reddish = [](OleColor c) { return redOf(c) > 128 && greenOf(c) < 64 && blueOf(c) < 64; };
    label->setColour1(0);
    label->setColour2(0);
    label->setCaption(QStringLiteral("Shadow"));
    sizePixels(200, 40);
    const QRect alone = inkBox(label->image(), bright);

    label->setTextShadowColour(kRed);
    label->setTextShadow(true);
    EXPECT_EQ(inkBox(label->image(), bright), alone) << "the caption keeps its place";

    label->setCaptionColour(0); // the caption vanishes into the black, the shadow stays
    // The offsets have not been set yet, so this also checks their defaults of 2 right and 2 down.
    EXPECT_EQ(inkBox(label->image(), reddish), alone.translated(2, 2));

    // A negative offset moves the shadow left, and 0 keeps it level with the caption.
    ASSERT_TRUE(label->setTextShadowXOffset(-3).ok());
    ASSERT_TRUE(label->setTextShadowYOffset(0).ok());
    EXPECT_EQ(inkBox(label->image(), reddish), alone.translated(-3, 0));

    // 40000 does not fit a signed 16-bit integer. The set reports error 6 and leaves the earlier
    // -3 in place.
    const Status overflow = label->setTextShadowXOffset(40000);
    ASSERT_FALSE(overflow.ok());
    EXPECT_EQ(overflow.error().number, 6);
    EXPECT_EQ(label->TextShadowXOffset(), -3);
}

TEST_F(GradientLabelOnWindow, BoldThickensTheCaptionAndStrikeThroughIsNotDrawn)
{
    label->setColour1(0);
    label->setColour2(0);
    label->setCaption(QStringLiteral("Weight"));
    sizePixels(200, 40);
    // A deep copy keeps this picture apart from the paints that follow.
    const QImage regular = label->image().copy();

    label->Fount()->setStrikethrough(true);
    // Changing the font object does not repaint, so the same caption is set again to force a
    // paint. Without it the comparison would pass on the old picture.
    label->setCaption(QStringLiteral("Weight"));
    EXPECT_EQ(label->image(), regular);

    label->Fount()->setBold(true);
    label->setCaption(QStringLiteral("Weight"));
    // Asks for over a tenth more bright pixels: from 1000, more than 1100. The margin keeps small
    // smoothing differences from passing as bold.
    EXPECT_GT(inkCount(label->image()), inkCount(regular) * 11 / 10);
}

TEST_F(GradientLabelOnWindow, ChangingTheFountObjectRepaintsOnlyWithTheNextSet)
{
    sizePixels(200, 40);
    const QImage before = label->image().copy();
    label->Fount()->setSize(20);
    EXPECT_EQ(label->image(), before);
    // Setting a property to the value it already has still repaints, and that is when the new font
    // size shows.
    label->setCaption(label->Caption());
    EXPECT_NE(label->image(), before);
}

TEST_F(GradientLabelOnWindow, EverySetReportsItsNameAndRepaintsAtOnce)
{
    sizePixels(40, 20);
    label->setCaption(QString());
    // The spy starts after the caption is cleared, so that set is not in the list of names.
    QSignalSpy changed(label, &GradientLabel::PropertyChanged);
    label->setColour1(kRed);
    EXPECT_EQ(at(*label, 0, 0), kRed);
    label->setGradientType(1);
    label->setCaption(QStringLiteral("x"));
    ASSERT_TRUE(label->setFount(makeFont()).ok());
    label->setCaptionColour(0);
    label->setColour2(0);
    label->setColour3(0);
    label->setColour4(0);
    label->setLabelType(0);
    label->setCaptionAlignment(1);
    label->setBorderStyle(2);
    label->setHighlightColour(0);
    label->setHighlightDKColour(0);
    label->setShadowColour(0);
    label->setShadowDKColour(0);
    label->setFlatBorderColour(0);
    label->setTextShadowColour(0);
    label->setTextShadow(true);
    ASSERT_TRUE(label->setTextShadowYOffset(1).ok());
    ASSERT_TRUE(label->setTextShadowXOffset(1).ok());
    QStringList names;
    for (const auto &args : changed)
        names << args.at(0).toString();
    // The order is that of the calls above, with TextShadowYOffset set before TextShadowXOffset. A
    // set that reports twice or not at all breaks the match.
    EXPECT_EQ(
        names,
        QStringList({"Colour1",           "GradientType",     "Caption",           "Fount",
                     "CaptionColour",     "Colour2",          "Colour3",           "Colour4",
                     "LabelType",         "CaptionAlignment", "BorderStyle",       "HighlightColour",
                     "HighlightDKColour", "ShadowColour",     "ShadowDKColour",    "FlatBorderColour",
                     "TextShadowColour",  "TextShadow",       "TextShadowYOffset", "TextShadowXOffset"}));
    // A label must have a font, so null is refused. The names were gathered before this call and
    // are not affected by it.
    EXPECT_FALSE(label->setFount(nullptr).ok());
}

TEST_F(GradientLabelOnWindow, StoredSettingsRoundTripWithoutPainting)
{
    sizePixels(80, 20);
    PropertyBag fresh;
    // Only values that differ from their defaults are stored, so an untouched label writes
    // nothing. The caption counts as default because it equals the object name.
    label->WriteProperties(fresh);
    EXPECT_TRUE(fresh.isEmpty()) << fresh.keys().join(',').toStdString();

    label->setCaption(QStringLiteral("Menu"));
    label->Fount()->setName(QStringLiteral("Tahoma"));
    label->Fount()->setBold(true);
    label->setColour1(0x8000000F);
    label->setGradientType(2);
    label->setBorderStyle(5);
    label->setTextShadow(true);
    ASSERT_TRUE(label->setTextShadowXOffset(-4).ok());
    PropertyBag bag;
    label->WriteProperties(bag);
    // The keys follow the order in which WriteProperties stores them, not the order of the sets
    // above.
    EXPECT_EQ(bag.keys(), QStringList({"GradientType", "Caption", "Fount", "Colour1", "BorderStyle",
                                       "TextShadow", "TextShadowXOffset"}));

    GradientLabel other(&window);
    other.setObjectName(QStringLiteral("GradientLabel2"));
    other.resize(80, 20);
    other.InitProperties();
    other.show();
    // Taken before the read, so that equality afterwards proves that the picture is still the one
    // from before.
    const QImage before = other.image().copy();
    QSignalSpy changed(&other, &GradientLabel::PropertyChanged);
    other.ReadProperties(bag);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(other.image(), before) << "reading settings does not paint";
    EXPECT_EQ(other.Caption(), QStringLiteral("Menu"));
    EXPECT_EQ(other.Fount()->name(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(other.Fount()->bold());
    // The font's settings are carried over, but the second label gets an object of its own.
    EXPECT_NE(other.Fount(), label->Fount());
    EXPECT_EQ(other.Colour1(), 0x8000000Fu);
    EXPECT_EQ(other.GradientType(), 2);
    EXPECT_EQ(other.BorderStyle(), 5);
    EXPECT_TRUE(other.TextShadow());
    EXPECT_EQ(other.TextShadowXOffset(), -4);
    EXPECT_EQ(other.TextShadowYOffset(), 2);
    EXPECT_EQ(other.HighlightColour(), 0x80000014u);

    // Absent keys read their defaults, the caption the control's own name.
    other.ReadProperties(PropertyBag());
    // The empty bag is read over the settings loaded before, so a missing key resets its property:
    // "Menu" gives way to the control's name.
    EXPECT_EQ(other.Caption(), QStringLiteral("GradientLabel2"));
    EXPECT_EQ(other.Colour2(), 0xFF0000u);
    EXPECT_EQ(other.Colour3(), 0xFFFFu);
    EXPECT_EQ(other.Colour4(), 255u);

    // A damaged store reads as the defaults.
    PropertyBag damaged;
    // An offset out of range and a string where a font belongs are each replaced without an error,
    // by 2 and by the ambient font.
    damaged.write(QStringLiteral("TextShadowYOffset"), 99999);
    damaged.write(QStringLiteral("Fount"), QStringLiteral("not a font"));
    other.ReadProperties(damaged);
    EXPECT_EQ(other.TextShadowYOffset(), 2);
    EXPECT_EQ(other.Fount()->name(), other.ambientFont()->name());
}

// The unit of the reported position depends on whether the label has painted yet, so the order of
// the steps matters: the same point is sent before and after a caption set.
TEST(GradientLabel, MousePositionsAreTwipsUntilTheFirstPaintThenPixels)
{
    GradientLabel label;
    label.resize(50, 20);
    auto downs = recordMouse(&label, &GradientLabel::MouseDown);
    QSignalSpy clicks(&label, &GradientLabel::Click);
    QSignalSpy dbl(&label, &GradientLabel::DblClick);
    const auto send = [&](QEvent::Type type) {
        QMouseEvent e(type, QPointF(10, 4), QPointF(10, 4), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&label, &e);
    };
    send(QEvent::MouseButtonPress);
    ASSERT_EQ(downs->count(), 1);
    // 10 pixels at 15 twips each.
    EXPECT_FLOAT_EQ(downs->at(0).at(2), 150);

    // Setting the caption paints the label, and from here on positions arrive as pixels.
    label.setCaption(QStringLiteral("paints"));
    send(QEvent::MouseButtonRelease);
    EXPECT_EQ(clicks.count(), 1);
    send(QEvent::MouseButtonPress);
    EXPECT_FLOAT_EQ(downs->at(1).at(2), 10);
    EXPECT_FLOAT_EQ(downs->at(1).at(3), 4);
    send(QEvent::MouseButtonDblClick);
    EXPECT_EQ(dbl.count(), 1);
    // The double click raises DblClick only, so the count stays at the two single presses.
    EXPECT_EQ(downs->count(), 2);
}

TEST(GradientLabel, HelpTextsOfTheMembers)
{
    EXPECT_EQ(GradientLabel::memberDescription(QStringLiteral("Fount")),
              QStringLiteral("The fount used by the Caption property."));
    EXPECT_EQ(GradientLabel::memberDescription(QStringLiteral("LabelType")),
              QStringLiteral("The alignment of the Caption."));
    // A member without a help text gives an empty string.
    EXPECT_EQ(GradientLabel::memberDescription(QStringLiteral("BorderStyle")), QString());
}

} // namespace plendra::test
