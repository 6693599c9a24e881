/*
 * Checks text drawing, text measuring and icon compositing by looking at which pixels changed and
 * in what colours. The drawing tests share one set-up, a fixed font in red without a background,
 * and judge position by the box around the changed pixels, so they do not depend on exact glyph
 * shapes. One measuring test compares extents with Qt's own font metrics; another watches the
 * number of extents kept, which is asked of the class and not of one context.
 */
#include "drawpicture_test.h"
#include "toolkit/drawcontext.h"

#include <QFontMetricsF>
#include <QtMath>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// Sized in pixels so that the result does not hang on the image's resolution, and without
// smoothing so that glyph pixels have exactly the text colour the tests compare with.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QRect boundsOf(const std::set<std::pair<int, int>> &pixels)
{
    // Starts as a null rectangle, which adds nothing when united, so the first pixel sets the box;
    // an empty set returns it as it is.
    QRect r;
    for (const auto &[x, y] : pixels)
        r |= QRect(x, y, 1, 1);
    return r;
}

struct TextSheet
{
    TextSheet() : image(blankImage(160, 120)), dc(image)
    {
        dc.setFont(testFont());
        dc.setTextColor(kRed);
        dc.setBackgroundMode(BackgroundMode::Transparent);
    }
    QImage image;
    DrawContext dc;
};

TEST(DrawText, TransparentTextSitsRightOfAndBelowItsPointByDefault)
{
    TextSheet s;
    s.dc.textOut(20, 30, QStringLiteral("HHHH"));
    const auto pixels = changedPixels(s.image);
    ASSERT_FALSE(pixels.empty());
    for (const auto &[x, y] : pixels)
        EXPECT_EQ(colorAt(s.image, x, y), kRed);
    const QRect box = boundsOf(pixels);
    const QSize extent = s.dc.textExtent(QStringLiteral("HHHH"));
    EXPECT_GE(box.left(), 20);
    EXPECT_GE(box.top(), 30);
    EXPECT_LE(box.right(), 20 + extent.width());
    EXPECT_LE(box.bottom(), 30 + extent.height());
    // More than half the extent, so that a single drawn letter of the four would not pass.
    EXPECT_GT(box.width(), extent.width() / 2);
}

TEST(DrawText, AlignmentPlacesTheTextAroundItsPoint)
{
    TextSheet right, centre, baseline;
    right.dc.setTextAlign(AlignRight | AlignTop);
    right.dc.textOut(100, 30, QStringLiteral("HHHH"));
    EXPECT_LE(boundsOf(changedPixels(right.image)).right(), 100);
    EXPECT_GE(boundsOf(changedPixels(right.image)).left(),
              100 - right.dc.textExtent(QStringLiteral("HHHH")).width());

    centre.dc.setTextAlign(AlignCenter);
    centre.dc.textOut(80, 30, QStringLiteral("HHHH"));
    const QRect c = boundsOf(changedPixels(centre.image));
    EXPECT_NEAR(c.center().x(), 80, 2);

    baseline.dc.setTextAlign(AlignLeft | AlignBaseline);
    baseline.dc.textOut(20, 60, QStringLiteral("HHHH"));
    // H has no part below the baseline, so with the baseline at 60 its lowest pixels are in row
    // 59.
    EXPECT_EQ(boundsOf(changedPixels(baseline.image)).bottom(), 59);
}

TEST(DrawText, EscapementTurnsTheTextCounterClockwise)
{
    TextSheet s;
    // The angle is in tenths of a degree, so 900 is a quarter turn.
    s.dc.setFont(testFont(), 900);
    EXPECT_EQ(s.dc.escapement(), 900);
    s.dc.textOut(40, 110, QStringLiteral("HHHHHH"));
    const QRect box = boundsOf(changedPixels(s.image));
    // Read upwards from the point, the tops of the letters facing left.
    EXPECT_GT(box.height(), 2 * box.width());
    EXPECT_LE(box.bottom(), 110);
    // The top of the turned line lies at x = 40 and the letters extend to the right of it.
    EXPECT_GE(box.left(), 40);
}

TEST(DrawText, OpaqueBackgroundFillsTheTextCell)
{
    TextSheet s;
    s.dc.setBackgroundMode(BackgroundMode::Opaque);
    s.dc.setBackgroundColor(kBlue);
    s.dc.textOut(10, 10, QStringLiteral("Hi"));
    EXPECT_EQ(colorAt(s.image, 10, 10), kBlue);
    EXPECT_EQ(colorAt(s.image, 9, 10), kWhite);
    EXPECT_EQ(colorAt(s.image, 10, 9), kWhite);
    const QSize extent = s.dc.textExtent(QStringLiteral("Hi"));
    EXPECT_EQ(colorAt(s.image, 10, 10 + extent.height() + 1), kWhite);
    int red = 0;
    for (const auto &[x, y] : changedPixels(s.image)) {
        const OleColor c = colorAt(s.image, x, y);
        EXPECT_TRUE(c == kRed || c == kBlue);
        red += c == kRed;
    }
    EXPECT_GT(red, 0);
}

TEST(DrawText, ExtentGrowsWithTheText)
{
    TextSheet s;
    const QSize one = s.dc.textExtent(QStringLiteral("W"));
    const QSize two = s.dc.textExtent(QStringLiteral("WW"));
    EXPECT_GT(two.width(), one.width());
    EXPECT_EQ(two.height(), one.height());
    EXPECT_GE(one.height(), 16);
}

// Extents are kept between measurements; each must still be that of its own font and surface: sizes
// and weights in turn (and back), and a font in points on surfaces of other resolutions.
TEST(DrawText, ExtentIsThatOfTheFontAndSurfaceOfEachMeasurement)
{
    const auto fontOf = [](int pixels, int points, bool bold) {
        QFont font = testFont();
        if (points > 0)
            font.setPointSize(points);
        else
            font.setPixelSize(pixels);
        font.setBold(bold);
        return font;
    };
    struct Case
    {
        int pixels;
        int points;
        bool bold;
        int dpi;
    };
    // Entry 3 repeats entry 0 after two other fonts, to catch an extent kept under the wrong font.
    // The last four share one 12 point font: 12 * 96 / 72 = 16 pixels at 96 dpi, 32 at 192 and 12
    // at 72.
    const Case cases[] = {{16, 0, false, 96}, {32, 0, false, 96},  {32, 0, true, 96},  {16, 0, false, 96},
                          {0, 12, false, 96}, {0, 12, false, 192}, {0, 12, false, 72}, {0, 12, false, 96}};
    QList<int> heights;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.pixels << " px " << c.points << " pt " << c.bold << " " << c.dpi);
        QImage image = blankImage(40, 40);
        // QImage takes dots per metre: 96 / 0.0254 rounds to 3780.
        image.setDotsPerMeterX(qRound(c.dpi / 0.0254));
        image.setDotsPerMeterY(qRound(c.dpi / 0.0254));
        DrawContext dc(image);
        dc.setFont(fontOf(c.pixels, c.points, c.bold));
        const QFontMetricsF metrics(fontOf(c.pixels, c.points, c.bold), &image);
        // A space leaves no ink but has a width, so the extent must come from the advance.
        for (const QString &text : {QStringLiteral("X"), QStringLiteral(" "), QStringLiteral("Caption")}) {
            const QSize expected(qCeil(metrics.horizontalAdvance(text)),
                                 qCeil(metrics.ascent() + metrics.descent()));
            EXPECT_EQ(dc.textExtent(text), expected) << text.toStdString();
        }
        heights << dc.textExtent(QStringLiteral("X")).height();
    }
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_EQ(heights[0], heights[3]);
    EXPECT_LT(heights[4], heights[5]);
    EXPECT_GT(heights[4], heights[6]);
}

// Owner-drawn labels measure ever new captions over a day of editing: the extents kept stay bounded.
TEST(DrawText, ExtentsKeptStayBoundedAfterManyDistinctTexts)
{
    QImage image = blankImage(40, 40);
    DrawContext dc(image);
    QFont font = testFont();
    for (int i = 0; i < 4000; ++i) {
        // Forty sizes, 8 to 47, and a new number in each text make every one of the 4000
        // measurements a new one.
        font.setPixelSize(8 + i % 40);
        dc.setFont(font);
        (void)dc.textExtent(QStringLiteral("Caption %1").arg(i));
        ASSERT_LE(DrawContext::keptTextExtents(), DrawContext::kKeptTextExtents) << i;
    }
    // Without this, keeping nothing at all would meet the bound.
    EXPECT_GT(DrawContext::keptTextExtents(), 0);
}

TEST(DrawIcon, CompositesByAlphaAtItsOwnSizeOrStretched)
{
    QImage icon(3, 1, QImage::Format_ARGB32);
    // The clear pixel holds red, which would show if alpha were ignored.
    icon.setPixel(0, 0, qRgba(255, 0, 0, 0));
    icon.setPixel(1, 0, qRgba(0, 0, 255, 255));
    icon.setPixel(2, 0, qRgba(0, 0, 0, 128));
    QImage image = blankImage(8, 3);
    DrawContext dc(image);
    dc.drawIcon(1, 1, icon);
    EXPECT_EQ(colorAt(image, 1, 1), kWhite);
    EXPECT_EQ(colorAt(image, 2, 1), kBlue);
    // White under black at alpha 128 keeps 255 - 128 = 127 of its red.
    EXPECT_NEAR(redOf(colorAt(image, 3, 1)), 127, 2);
    EXPECT_EQ(qAlpha(image.pixel(3, 1)), 255);
    EXPECT_EQ(colorAt(image, 4, 1), kWhite);

    QImage wide = blankImage(6, 2);
    DrawContext wdc(wide);
    // Each icon pixel becomes two columns: 0 and 1 clear, 2 and 3 blue, 4 and 5 half black.
    wdc.drawIcon(0, 0, 6, 2, icon);
    EXPECT_EQ(colorAt(wide, 0, 1), kWhite);
    EXPECT_EQ(colorAt(wide, 1, 1), kWhite);
    EXPECT_EQ(colorAt(wide, 2, 0), kBlue);
    EXPECT_EQ(colorAt(wide, 3, 1), kBlue);
}

} // namespace
} // namespace plendra::test
