/*
 * Checks a Shaper, a control that draws one of six outline kinds through an inner primitive and
 * raises mouse events over its whole rectangle. The fixture places a 200 by 100 pixel control on a
 * visible host, and the drawing tests render the primitive to an image and read single pixels from
 * it. Setters that can refuse a value return a status, while reading from a store skips refused
 * values and reports no change. The tests cover defaults, storing, fitting, refusal, drawing,
 * mouse events and copying into a control array.
 */
#include "controls/shaper.h"
#include "mouserecord.h"
#include "support/clicks.h"
#include "toolkit/controlarray.h"
#include "toolkit/drawtypes.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace plendra::test {

namespace {

// A fully transparent pixel: nothing was drawn there.
constexpr QRgb kNothing = 0;

class ShaperTest : public ::testing::Test
{
protected:
    ShaperTest()
    {
        host.resize(400, 300);
        shaper = new Shaper(&host);
        shaper->setObjectName(QStringLiteral("Shaper1"));
        // The ambient font has to be in place before InitProperties, because the control's own
        // default font takes its name from it.
        shaper->setAmbientFont(makeFont(QStringLiteral("Arial"), 8));
        (void)shaper->Move(150, 150, 3000, 1500); // 200 x 100 pixels at (10, 10)
        shaper->InitProperties();
        host.show();
        // An EXPECT because this is a constructor, where the ASSERT macros cannot be used as they
        // return from the function.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // Renders the primitive alone and not the host window, so places without drawing stay
    // transparent and can be told from drawn ones.
    QImage drawn() const { return shaper->Shape1()->render(); }
    // Turns a property colour, in blue-green-red order, into the pixel value found in the rendered
    // image.
    static QRgb px(OleColor c) { return pixelFromColor(c); }

    QWidget host;
    Shaper *shaper;
};

} // namespace

TEST_F(ShaperTest, ANewControlStoresNothingAndAnEmptyStoreLoadsTheDefaults)
{
    EXPECT_EQ(shaper->Shape(), 0);
    EXPECT_EQ(shaper->BackStyle(), 0);
    EXPECT_EQ(shaper->BorderStyle(), 1);
    EXPECT_EQ(shaper->BorderWidth(), 1);
    EXPECT_EQ(shaper->FillColor(), 0u);
    EXPECT_EQ(shaper->BackColor(), 0x80000005u);
    EXPECT_EQ(shaper->BorderColor(), 0u);
    EXPECT_EQ(shaper->ForeColor(), 0u);
    EXPECT_FALSE(shaper->Enabled());
    EXPECT_EQ(shaper->Font()->name(), "Arial");
    // The font has the ambient font's name but is an object of its own, so changing one does not
    // alter the other.
    EXPECT_NE(shaper->Font(), shaper->ambientFont());
    PropertyBag bag;
    shaper->WriteProperties(bag);
    // Settings equal to their defaults are left out of the store, and that includes the font while
    // it matches the ambient one.
    EXPECT_TRUE(bag.isEmpty()) << bag.keys().join(',').toStdString();

    // A control changed in every way loads back to the defaults from an empty store.
    (void)shaper->setShape(3);
    (void)shaper->setBackStyle(1);
    (void)shaper->setBorderStyle(3);
    (void)shaper->setBorderWidth(4);
    shaper->setBorderColor(0xFF);
    shaper->setBackColor(0xFF00);
    shaper->setFillColor(0xFF0000);
    shaper->setForeColor(5);
    shaper->setEnabled(true);
    // A missing key stands for the default value and not for leaving the setting alone, so an
    // empty store resets all that was changed above.
    shaper->ReadProperties(PropertyBag());
    PropertyBag again;
    shaper->WriteProperties(again);
    EXPECT_TRUE(again.isEmpty()) << again.keys().join(',').toStdString();
}

TEST_F(ShaperTest, EverySettingSurvivesAWriteAndARead)
{
    (void)shaper->setShape(4);
    (void)shaper->setBackStyle(1);
    (void)shaper->setBorderStyle(6);
    (void)shaper->setBorderWidth(12);
    shaper->setBorderColor(0x0000FF);
    shaper->setBackColor(0x00FF00);
    shaper->setFillColor(0xABCDEF);
    shaper->setForeColor(0x123456);
    shaper->setEnabled(true);
    shaper->setFont(makeFont(QStringLiteral("Tahoma"), 12));
    PropertyBag bag;
    shaper->WriteProperties(bag);
    // The keys come in the order the control writes them, which differs from the order of the sets
    // above.
    EXPECT_EQ(bag.keys(), (QStringList{"ForeColor", "Enabled", "Font", "BackStyle", "BorderStyle",
                                       "BorderWidth", "FillColor", "Shape", "BackColor", "BorderColor"}));
    // Gets neither an ambient font nor InitProperties, so the values checked below have to come
    // from the store.
    Shaper loaded(&host);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Shape(), 4);
    EXPECT_EQ(loaded.BackStyle(), 1);
    EXPECT_EQ(loaded.BorderStyle(), 6);
    EXPECT_EQ(loaded.BorderWidth(), 12);
    EXPECT_EQ(loaded.BorderColor(), 0x0000FFu);
    EXPECT_EQ(loaded.BackColor(), 0x00FF00u);
    EXPECT_EQ(loaded.FillColor(), 0xABCDEFu);
    EXPECT_EQ(loaded.ForeColor(), 0x123456u);
    EXPECT_TRUE(loaded.Enabled());
    EXPECT_EQ(loaded.Font()->name(), "Tahoma");
    EXPECT_EQ(loaded.Font()->size(), 12);
}

TEST_F(ShaperTest, SettingTheShapeRefitsThePrimitiveButLoadingItDoesNot)
{
    QSignalSpy changed(shaper, &UserControl::PropertyChanged);
    for (int kind = 0; kind <= 5; ++kind) {
        // Something moved the primitive; a set puts it back over the whole control.
        (void)shaper->Shape1()->Move(30, 30, 600, 600);
        // Kind 0 is already set on the first round, yet the primitive must be fitted and the
        // change reported all the same. That makes six reports for six sets.
        ASSERT_TRUE(shaper->setShape(kind));
        EXPECT_EQ(shaper->Shape(), kind);
        EXPECT_EQ(shaper->Shape1()->Left(), 0);
        EXPECT_EQ(shaper->Shape1()->Top(), 0);
        EXPECT_EQ(shaper->Shape1()->Width(), 3000);
        EXPECT_EQ(shaper->Shape1()->Height(), 1500);
    }
    EXPECT_EQ(changed.count(), 6);

    (void)shaper->Shape1()->Move(30, 30, 600, 600);
    PropertyBag bag;
    bag.write("Shape", 3);
    // Drops the six reports from the loop, so the count at the end covers the load alone.
    changed.clear();
    shaper->ReadProperties(bag);
    EXPECT_EQ(shaper->Shape(), 3);
    // Loading changes the kind without touching the geometry, so the size and position given by
    // Move just above stay as they are.
    EXPECT_EQ(shaper->Shape1()->Width(), 600);
    EXPECT_EQ(shaper->Shape1()->Left(), 30);
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ShaperTest, ResizingFitsThePrimitiveAndTheMouseLayer)
{
    ASSERT_TRUE(shaper->Move(150, 150, 4500, 900));
    // At 15 twips a pixel, 4500 by 900 twips is 300 by 60 pixels. The primitive and the mouse
    // layer start at the control's corner and cover all of it.
    EXPECT_EQ(shaper->Shape1()->geometry(), QRect(0, 0, 300, 60));
    EXPECT_EQ(shaper->Label1()->geometry(), QRect(0, 0, 300, 60));
    EXPECT_EQ(shaper->Shape1()->Width(), 4500);
    EXPECT_EQ(shaper->Label1()->Height(), 900);
    EXPECT_EQ(drawn().size(), QSize(300, 60));
}

TEST_F(ShaperTest, ValuesThePrimitiveRefusesAreErrorsAndNotReported)
{
    QSignalSpy changed(shaper, &UserControl::PropertyChanged);
    // The kinds tried lie next to the accepted range 0 to 5 and the border styles next to 0 to 6.
    // A border width of 0 or 8193 is refused too.
    const std::vector<std::function<Status()>> refused = {
        [&] { return shaper->setShape(6); },          [&] { return shaper->setShape(-1); },
        [&] { return shaper->setBackStyle(2); },      [&] { return shaper->setBorderStyle(7); },
        [&] { return shaper->setBorderStyle(-1); },   [&] { return shaper->setBorderWidth(0); },
        [&] { return shaper->setBorderWidth(8193); },
    };
    for (const auto &set : refused) {
        const Status s = set();
        ASSERT_FALSE(s);
        EXPECT_EQ(s.error().number, 380);
        EXPECT_EQ(s.error().description, "Invalid property value");
    }
    // Refused sets raise no PropertyChanged, and the getters below still return the defaults.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(shaper->Shape(), 0);
    EXPECT_EQ(shaper->BackStyle(), 0);
    EXPECT_EQ(shaper->BorderStyle(), 1);
    EXPECT_EQ(shaper->BorderWidth(), 1);

    // Refused stored values leave those settings as they were; the rest loads.
    PropertyBag bag;
    bag.write("Shape", 9);
    bag.write("BorderWidth", 0);
    bag.write("BorderColor", quint32(0xFF));
    // Reading has no status to return, so refused entries are skipped silently and the border
    // colour after them is still applied.
    shaper->ReadProperties(bag);
    EXPECT_EQ(shaper->Shape(), 0);
    EXPECT_EQ(shaper->BorderWidth(), 1);
    EXPECT_EQ(shaper->BorderColor(), 0xFFu);
}

TEST_F(ShaperTest, EveryAcceptedSetIsReportedUnderItsName)
{
    const std::vector<std::pair<QString, std::function<void()>>> sets = {
        {"ForeColor", [&] { shaper->setForeColor(1); }},
        {"Enabled", [&] { shaper->setEnabled(true); }},
        {"Font", [&] { shaper->setFont(makeFont()); }},
        {"BackStyle", [&] { (void)shaper->setBackStyle(1); }},
        {"BorderStyle", [&] { (void)shaper->setBorderStyle(0); }},
        {"BorderWidth", [&] { (void)shaper->setBorderWidth(50); }},
        {"FillColor", [&] { shaper->setFillColor(2); }},
        {"Shape", [&] { (void)shaper->setShape(2); }},
        {"BackColor", [&] { shaper->setBackColor(3); }},
        {"BorderColor", [&] { shaper->setBorderColor(4); }},
    };
    for (const auto &[name, set] : sets) {
        // A new spy for each setter, so the count of one rules out both a missing report and a
        // second one under another name.
        QSignalSpy changed(shaper, &UserControl::PropertyChanged);
        set();
        ASSERT_EQ(changed.count(), 1) << name.toStdString();
        EXPECT_EQ(changed.at(0).at(0).toString(), name);
    }
}

TEST_F(ShaperTest, EachKindIsDrawnInsideTheControlsRectangle)
{
    shaper->setBorderColor(0x0000FF);
    // 200 x 100 pixels: the square kinds take the 100 x 100 box in the middle.
    struct Case
    {
        int kind;
        QPoint border;  // a pixel of the border
        QPoint outside; // a pixel of the control outside the kind
    };
    // The middle box spans x 50 to 149. For kind 3, (55, 5) is inside that box but about 64 pixels
    // from the centre at (100, 50), beyond the radius of 50. For kind 5, (50, 0) is a corner of
    // the box that the rounding cuts off.
    const Case cases[] = {
        {0, {0, 0}, {-1, -1}},  {1, {50, 0}, {10, 50}}, {2, {100, 0}, {0, 0}},
        {3, {100, 0}, {55, 5}}, {4, {100, 0}, {0, 0}},  {5, {100, 0}, {50, 0}},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(shaper->setShape(c.kind));
        const QImage img = drawn();
        EXPECT_EQ(img.pixel(c.border), px(0x0000FF)) << c.kind;
        // Kind 0 fills the whole control and has no pixel outside it; its entry uses (-1, -1) to
        // skip this check.
        if (c.outside.x() >= 0) {
            EXPECT_EQ(img.pixel(c.outside), kNothing) << c.kind;
        }
        // Transparent back style: the middle shows what lies behind.
        EXPECT_EQ(img.pixel(100, 50), kNothing) << c.kind;
    }
}

TEST_F(ShaperTest, TheBackColourShowsOnlyWhenOpaqueAndTheFillColourNever)
{
    shaper->setBackColor(0x00FF00);
    // The back colour is already set, but back style 0 is transparent, so the middle stays empty
    // until the style becomes 1.
    EXPECT_EQ(drawn().pixel(100, 50), kNothing);
    const QImage before = drawn();
    shaper->setFillColor(0xFF00FF);
    shaper->setForeColor(0x00FFFF);
    shaper->setEnabled(true);
    shaper->setFont(makeFont(QStringLiteral("Tahoma"), 30));
    // Compares the whole image, so the fill colour, fore colour, enabled state and font must not
    // alter a single pixel.
    EXPECT_EQ(drawn(), before);
    ASSERT_TRUE(shaper->setBackStyle(1));
    EXPECT_EQ(drawn().pixel(100, 50), px(0x00FF00));
    // The system colour of the stored default is drawn as the window colour.
    shaper->setBackColor(0x80000005);
    EXPECT_EQ(drawn().pixel(100, 50), px(0xFFFFFF));
}

TEST_F(ShaperTest, BorderStylesAndWidths)
{
    const QRgb red = px(0x0000FF);
    shaper->setBorderColor(0x0000FF);
    // Counts the red pixels in the top row: 0 means no border, 200 a solid line across the full
    // width, and anything between a pattern with gaps.
    auto topRow = [&] {
        const QImage img = drawn();
        int on = 0;
        for (int x = 0; x < img.width(); ++x)
            on += img.pixel(x, 0) == red;
        return on;
    };
    ASSERT_TRUE(shaper->setBorderStyle(0));
    EXPECT_EQ(topRow(), 0);
    ASSERT_TRUE(shaper->setBorderStyle(1));
    EXPECT_EQ(topRow(), 200);
    // The exact pattern is left open: some pixels must be drawn and some left out.
    for (int style = 2; style <= 5; ++style) {
        ASSERT_TRUE(shaper->setBorderStyle(style));
        const int on = topRow();
        EXPECT_GT(on, 0) << style;
        EXPECT_LT(on, 200) << style;
    }
    // Patterns are for one-pixel borders; a wider border is solid and lies inside the control.
    ASSERT_TRUE(shaper->setBorderWidth(6));
    // The round pen rounds the outer corners a little.
    EXPECT_GT(topRow(), 190);
    const QImage img = drawn();
    EXPECT_EQ(img.pixel(0, 50), red);
    // A 6 pixel border covers x 0 to 5, so 5 is the last red column and 8 is already clear. Drawn
    // centred on the edge, it would reach only half as far in.
    EXPECT_EQ(img.pixel(5, 50), red);
    EXPECT_EQ(img.pixel(199, 50), red);
    EXPECT_EQ(img.pixel(8, 50), kNothing);
    ASSERT_TRUE(shaper->setBorderStyle(6));
    // The image was drawn with style 5, the last one set in the loop. Style 6 gives the same
    // pixels, since a border this wide ignores the pattern.
    EXPECT_EQ(drawn(), img);
}

TEST_F(ShaperTest, AClickAnywhereInTheRectangleRaisesTheEventsWhateverTheSettings)
{
    ASSERT_TRUE(shaper->setShape(3));
    // The events must come through although the control is disabled, and the point clicked lies
    // outside the circle that is drawn.
    shaper->setEnabled(false);
    QSignalSpy clicks(shaper, &Shaper::Click);
    QSignalSpy doubles(shaper, &Shaper::DblClick);
    auto downs = recordMouseByReference(shaper, &Shaper::MouseDown);
    auto moves = recordMouseByReference(shaper, &Shaper::MouseMove);
    // The corner beside the circle, through the window as the user clicks it.
    const QPoint corner(12, 12);
    // Two points, so that at least one is a move whatever the pointer's last position.
    QTest::mouseMove(&host, corner + QPoint(1, 1));
    QTest::mouseMove(&host, corner);
    clickAt(host, corner);
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(downs->count(), 1);
    EXPECT_EQ(downs->at(0).at(0), 1);
    // The control sits at (10, 10) of the host, so (12, 12) is its pixel (2, 2), which is 30 twips
    // each way.
    EXPECT_EQ(downs->at(0).at(2), 30.0f);
    EXPECT_EQ(downs->at(0).at(3), 30.0f);
    EXPECT_GE(moves->count(), 1);
    // The point is in host coordinates and falls on (190, 90) of the control, near the opposite
    // corner and again outside the circle.
    doubleClickAt(host, QPoint(200, 100));
    EXPECT_EQ(doubles.count(), 1);
    // Refresh does nothing.
    const QImage before = drawn();
    shaper->Refresh();
    EXPECT_EQ(drawn(), before);
}

TEST_F(ShaperTest, AnArrayElementCopiesTheTemplatesSettings)
{
    ControlArray<Shaper> shapes(&host, QStringLiteral("Shaper1"));
    ASSERT_TRUE(shapes.base().setShape(5));
    ASSERT_TRUE(shapes.base().setBorderWidth(3));
    shapes.base().setBorderColor(0xFF);
    // The template's settings are copied when the element is loaded, so they have to be set before
    // this call. The result is tested before its value is used, because loading can fail.
    auto element = shapes.load(1);
    ASSERT_TRUE(element);
    EXPECT_EQ(element.value()->Shape(), 5);
    EXPECT_EQ(element.value()->BorderWidth(), 3);
    EXPECT_EQ(element.value()->BorderColor(), 0xFFu);
}

} // namespace plendra::test
