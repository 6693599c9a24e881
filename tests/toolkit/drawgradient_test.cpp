/*
 * Checks gradient fills of rectangles and triangles, through DrawContext and through the free
 * functions it shares them with, by reading single pixels back from small images. Most images
 * start out in a sentinel colour, so a pixel that still holds it was not drawn. Colours travel as
 * bytes packed blue-green-red into 16-bit vertex channels, are interpolated there and come back as
 * the high byte, which is why expected values are written as a division followed by a shift of 8.
 * Right and bottom edges are expected to stay undrawn throughout.
 */
#include "drawpicture_test.h"
#include "toolkit/drawcontext.h"

#include <gtest/gtest.h>

namespace plendra::test {
namespace {

constexpr OleColor kYellow = 0x00FFFF;
// Must differ from any blend the tests produce. Where red, green, blue and yellow corners are
// mixed, the channels add up to about 255 or more, while this colour's add up to 6.
constexpr OleColor kSentinel = 0x010203;

::testing::AssertionResult near(OleColor actual, OleColor expected, int tolerance)
{
    // The largest single channel difference decides, so a tolerance of 3 allows all three channels
    // to be off by 3 at once but none by 4.
    const int d =
        std::max({std::abs(redOf(actual) - redOf(expected)), std::abs(greenOf(actual) - greenOf(expected)),
                  std::abs(blueOf(actual) - blueOf(expected))});
    if (d <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << actual << " is not within " << std::dec << tolerance
                                         << " of " << std::hex << expected;
}

TEST(DrawGradient, VertexChannelsCarryTheByteInTheirHighByte)
{
    const TriVertex v = TriVertex::fromColor(3, 4, 0x80FF01);
    EXPECT_EQ(v.red, 0x0100);
    EXPECT_EQ(v.green, 0xFF00);
    EXPECT_EQ(v.blue, 0x8000);
    EXPECT_EQ(v.alpha, 0);
    EXPECT_EQ(TriVertex::fromColor(0, 0, 0x8000000F).red, 0xC000); // button face, through the colour table
}

TEST(DrawGradient, HorizontalRectStartsWithTheFirstColourAndInterpolatesLinearly)
{
    // Two columns wider and one row higher than the filled 10 by 2 area, so that an overrun at the
    // right or bottom edge would show.
    QImage image = blankImage(12, 3, kSentinel);
    const TriVertex vertices[] = {TriVertex::fromColor(0, 0, 0x000000), TriVertex::fromColor(10, 2, kRed)};
    const GradientRect rect[] = {{0, 1}};
    DrawContext dc(image);
    ASSERT_TRUE(dc.gradientFill(vertices, rect, GradientDirection::Horizontal));
    for (int x = 0; x < 10; ++x) {
        // The divisor is the width 10, not 9, so the last column stops short of full red: 0xFF00 *
        // 9 / 10 = 58752, and 58752 >> 8 = 229. Red is the low byte, so the result is already a
        // whole colour.
        const OleColor expected = OleColor((0xFF00 * x / 10) >> 8);
        EXPECT_EQ(colorAt(image, x, 0), expected) << x;
        EXPECT_EQ(colorAt(image, x, 1), expected) << x;
        EXPECT_EQ(colorAt(image, x, 2), kSentinel) << x;
    }
    EXPECT_EQ(colorAt(image, 0, 0), 0u);
    EXPECT_EQ(colorAt(image, 9, 0), 229u);
    EXPECT_EQ(colorAt(image, 10, 0), kSentinel);
}

TEST(DrawGradient, VerticalRectRunsFromTheTopVertexWhicheverComesFirst)
{
    QImage image = blankImage(4, 6, kSentinel);
    // The bottom right vertex comes first here. The fill has to sort the corners and carry their
    // colours along, otherwise green and blue would swap ends.
    const TriVertex vertices[] = {TriVertex::fromColor(3, 5, kBlue), TriVertex::fromColor(0, 0, kGreen)};
    const GradientRect rect[] = {{0, 1}};
    ASSERT_TRUE(gradientFillRects(image, vertices, rect, GradientDirection::Vertical));
    EXPECT_EQ(colorAt(image, 0, 0), kGreen);
    EXPECT_EQ(colorAt(image, 2, 0), kGreen);
    // Row 4 of 5 is four fifths blue and one fifth green: 52224 >> 8 = 204 and 13056 >> 8 = 51,
    // which gives 0xCC3300.
    EXPECT_EQ(colorAt(image, 0, 4), OleColor(((0xFF00 * 4 / 5) >> 8) << 16 | ((0xFF00 * 1 / 5) >> 8) << 8));
    EXPECT_EQ(colorAt(image, 3, 0), kSentinel);
    EXPECT_EQ(colorAt(image, 0, 5), kSentinel);
}

TEST(DrawGradient, BadVertexIndexDrawsNothing)
{
    QImage image = blankImage(4, 4, kSentinel);
    const QImage before = image.copy();
    const TriVertex vertices[] = {TriVertex::fromColor(0, 0, kRed), TriVertex::fromColor(4, 4, kBlue)};
    // The first rectangle is valid and only the second names a vertex past the end, so the indices
    // must all be checked before the first pixel is written.
    const GradientRect rects[] = {{0, 1}, {0, 2}};
    const GradientTriangle triangles[] = {{0, 1, 7}};
    DrawContext dc(image);
    EXPECT_FALSE(dc.gradientFill(vertices, rects, GradientDirection::Horizontal));
    EXPECT_FALSE(dc.gradientFill(vertices, triangles));
    EXPECT_EQ(image, before);
}

TEST(DrawGradient, FourColourMeshCoversEveryPixelOnceWithTheCornerColours)
{
    // The four-colour label: corners 0..3 clockwise from the top left, two triangles on the diagonal.
    const TriVertex vertices[] = {TriVertex::fromColor(0, 0, kRed), TriVertex::fromColor(100, 0, kGreen),
                                  TriVertex::fromColor(100, 100, kBlue),
                                  TriVertex::fromColor(0, 100, kYellow)};
    const GradientTriangle first[] = {{0, 1, 2}};
    const GradientTriangle second[] = {{0, 2, 3}};
    // One image per triangle shows which of them owns a pixel. On the shared diagonal a sum of 2
    // would mean a pixel drawn twice, and 0 a gap between the two.
    QImage a = blankImage(102, 102, kSentinel), b = blankImage(102, 102, kSentinel);
    ASSERT_TRUE(gradientFillTriangles(a, vertices, first));
    ASSERT_TRUE(gradientFillTriangles(b, vertices, second));
    for (int y = 0; y < 102; ++y) {
        for (int x = 0; x < 102; ++x) {
            const bool inA = colorAt(a, x, y) != kSentinel, inB = colorAt(b, x, y) != kSentinel;
            ASSERT_EQ(inA + inB, (x < 100 && y < 100) ? 1 : 0) << x << "," << y;
        }
    }
    QImage both = blankImage(100, 100);
    const GradientTriangle mesh[] = {{0, 1, 2}, {0, 2, 3}};
    DrawContext dc(both);
    ASSERT_TRUE(dc.gradientFill(vertices, mesh));
    EXPECT_EQ(colorAt(both, 0, 0), kRed);
    // This pixel is one step from the vertex at (100, 0), so green has weight 99/100: 255 * 0.99
    // is about 252, hence the tolerance of 3.
    EXPECT_TRUE(near(colorAt(both, 99, 0), kGreen, 3));
    EXPECT_TRUE(near(colorAt(both, 99, 99), kBlue, 3));
    EXPECT_TRUE(near(colorAt(both, 0, 99), kYellow, 3));
    // The centre lies on the shared diagonal, halfway between the first and third colours.
    EXPECT_EQ(colorAt(both, 50, 50), 0x7F007Fu);
}

TEST(DrawGradient, TriangleVertexPixelsTakeTheirVertexColour)
{
    QImage image = blankImage(30, 30, kSentinel);
    const TriVertex vertices[] = {TriVertex::fromColor(10, 0, kRed), TriVertex::fromColor(20, 20, kGreen),
                                  TriVertex::fromColor(0, 10, kBlue)};
    const GradientTriangle triangle[] = {{0, 1, 2}};
    ASSERT_TRUE(gradientFillTriangles(image, vertices, triangle));
    // The left corner lies on a left edge, so its pixel is drawn, in exactly its colour.
    EXPECT_EQ(colorAt(image, 0, 10), kBlue);
    // One row in from the vertex its weight is 14/15, so the channel is about 238, 17 below full
    // and within the tolerance of 30.
    EXPECT_TRUE(near(colorAt(image, 10, 1), kRed, 30));
    EXPECT_TRUE(near(colorAt(image, 19, 19), kGreen, 30));
    // Right and bottom edges stay out.
    EXPECT_EQ(colorAt(image, 20, 20), kSentinel);
    // On row 10 the right edge from (10, 0) to (20, 20) is at x = 10 + 10 / 2 = 15, so 14 is the
    // last column drawn.
    EXPECT_EQ(colorAt(image, 15, 10), kSentinel);
    EXPECT_NE(colorAt(image, 14, 10), kSentinel);
}

TEST(DrawGradient, DegenerateAndFarTrianglesAreHarmless)
{
    QImage image = blankImage(8, 8, kSentinel);
    const TriVertex vertices[] = {TriVertex::fromColor(0, 0, kRed),
                                  TriVertex::fromColor(5, 5, kGreen),
                                  TriVertex::fromColor(10, 10, kBlue),
                                  TriVertex::fromColor(-2000000000, 4, kRed),
                                  TriVertex::fromColor(2000000000, 4, kGreen),
                                  TriVertex::fromColor(0, 2000000000, kBlue)};
    // The three points lie on y = x, so the area is zero. That counts as success with nothing
    // drawn, not as a bad call.
    const GradientTriangle line[] = {{0, 1, 2}};
    ASSERT_TRUE(gradientFillTriangles(image, vertices, line));
    EXPECT_TRUE(changedPixels(image, kSentinel).empty());
    // The top edge lies on row 4 and spans 4,000,000,000 columns, more than a 32-bit int can hold.
    // Row 4 is drawn as a top edge while row 3 stays untouched.
    const GradientTriangle far[] = {{3, 4, 5}};
    ASSERT_TRUE(gradientFillTriangles(image, vertices, far));
    EXPECT_EQ(colorAt(image, 0, 3), kSentinel);
    EXPECT_NE(colorAt(image, 0, 4), kSentinel);
}

} // namespace
} // namespace plendra::test
