/*
 * Pins down which pixels a line covers: thin, styled and wide pens, mixes, clipping and odd
 * images. The reference is drawshapes::walkLine, which lists a line's pixels in order; several
 * tests compare that list with what DrawContext's moveTo and lineTo leave in an image. The context
 * keeps a current position, starting at (0, 0), that lineTo begins from and then moves, so tests
 * which skip moveTo rely on that start. Thin lines leave out their end point, which lets polylines
 * join without drawing a corner twice.
 */
#include "drawpicture_test.h"
#include "toolkit/drawcontext.h"
#include "toolkit/drawshapes.h"

#include <gtest/gtest.h>
#include <random>

namespace plendra::test {
namespace {

using PixelList = std::vector<std::pair<int, int>>;

// The pixels of one line in drawing order, taken from a large image so that nothing is clipped.
PixelList linePixels(QPoint from, QPoint to)
{
    // The offset of 32 leaves room for coordinates from -32 to 31, which covers the range of -20
    // to 20 used by the random lines.
    QImage image = blankImage(64, 64);
    DrawContext dc(image);
    PixelList order;
    drawshapes::walkLine(from.x() + 32, from.y() + 32, to.x() + 32, to.y() + 32, false, image.rect(),
                         [&](int x, int y, qint64) {
                             order.push_back({x - 32, y - 32});
                         });
    // The context must draw exactly what the walk lists.
    dc.moveTo(from.x() + 32, from.y() + 32);
    dc.lineTo(to.x() + 32, to.y() + 32);
    std::set<std::pair<int, int>> drawn;
    for (const auto &[x, y] : changedPixels(image))
        drawn.insert({x - 32, y - 32});
    // Sets drop the order, so this compares coverage alone. The order is checked by the callers,
    // which get the list back.
    const std::set<std::pair<int, int>> walked(order.begin(), order.end());
    EXPECT_EQ(drawn, walked);
    return order;
}

TEST(DrawLines, LineToLeavesOutItsEndPointAndMovesThePosition)
{
    QImage image = blankImage(8, 3);
    DrawContext dc(image);
    // moveTo returns the position it replaces, here the starting one of a fresh context.
    EXPECT_EQ(dc.moveTo(0, 1), QPoint(0, 0));
    dc.lineTo(5, 1);
    EXPECT_EQ(dc.currentPosition(), QPoint(5, 1));
    EXPECT_EQ(picture(image, {{kWhite, '.'}, {kBlack, '#'}}),
              (std::vector<std::string>{"........", "#####...", "........"}));
}

TEST(DrawLines, BresenhamPixelsWithTheTieRule)
{
    struct Case
    {
        QPoint from, to;
        PixelList pixels;
    };
    // Both tie rules come down to rounding an exact half to the smaller coordinate. From (0, 0) to
    // (4, 2) the line is at y = 0.5 for x = 1 and stays on 0; from (0, 2) to (4, 0) it is at y =
    // 1.5 and goes to 1. This makes a line cover the same pixels whichever end it starts from.
    const Case cases[] = {
        // x-major with exact half steps: running down the step waits, running up it is taken at once.
        {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {{4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {{0, 2}, {4, 0}, {{0, 2}, {1, 1}, {2, 1}, {3, 0}}},
        // y-major: running right waits, running left steps.
        {{0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {{2, 4}, {0, 0}, {{2, 4}, {1, 3}, {1, 2}, {0, 1}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{0, 0}, {0, -3}, {{0, 0}, {0, -1}, {0, -2}}},
        {{0, 0}, {5, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
        {{3, 3}, {3, 3}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.from.x() << "," << c.from.y() << ") to (" << c.to.x()
                                        << "," << c.to.y() << ")");
        EXPECT_EQ(linePixels(c.from, c.to), c.pixels);
    }
}

TEST(DrawLines, EveryLineCoversTheSamePixelsBothWaysAndStepsByOnePixel)
{
    // The seed is fixed so that a failing line turns up again on the next run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coord(-20, 20);
    for (int n = 0; n < 400; ++n) {
        const QPoint a(coord(random), coord(random)), b(coord(random), coord(random));
        PixelList forward = linePixels(a, b);
        PixelList backward = linePixels(b, a);
        // One pixel per step along the longer axis, without the end point. Two equal points
        // therefore give an empty list.
        ASSERT_EQ(forward.size(), size_t(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()))));
        if (forward.empty())
            continue;
        for (size_t i = 1; i < forward.size(); ++i) {
            ASSERT_LE(std::abs(forward[i].first - forward[i - 1].first), 1);
            ASSERT_LE(std::abs(forward[i].second - forward[i - 1].second), 1);
        }
        // Each list lacks its own end point, so the two differ at both ends until these are added.
        // For (0, 0) and (4, 2), forward gains (4, 2), backward gains (0, 0), and after reversing
        // both run from (0, 0) to (4, 2).
        forward.push_back({b.x(), b.y()});
        backward.push_back({a.x(), a.y()});
        std::reverse(backward.begin(), backward.end());
        ASSERT_EQ(forward, backward) << "from (" << a.x() << "," << a.y() << ") to (" << b.x() << "," << b.y()
                                     << ")";
    }
}

TEST(DrawLines, ClippingKeepsThePixelsOfTheUnclippedLine)
{
    // The same lines on a large image and on a small window of it must agree pixel for pixel.
    const QPoint lines[][2] = {
        {{-300, -170}, {400, 230}}, {{30, -1000}, {-20, 900}}, {{-5000, 7}, {5000, 12}}};
    for (const auto &l : lines) {
        // The small image matches columns and rows 95 to 104 of this one. The lines reach beyond
        // both images and enter them at different points, so they agree only if the stepping at
        // the entry point is worked out from the real start of the line, not restarted at the
        // clipped one.
        QImage big = blankImage(200, 200);
        DrawContext bigDc(big);
        bigDc.moveTo(l[0].x() + 95, l[0].y() + 95);
        bigDc.lineTo(l[1].x() + 95, l[1].y() + 95);
        QImage small = blankImage(10, 10);
        DrawContext smallDc(small);
        smallDc.moveTo(l[0].x(), l[0].y());
        smallDc.lineTo(l[1].x(), l[1].y());
        EXPECT_EQ(small, big.copy(95, 95, 10, 10).convertToFormat(QImage::Format_RGB32));
        // Guards against a pass in which both images are simply blank.
        EXPECT_FALSE(changedPixels(small).empty());
    }
}

TEST(DrawLines, HugeCoordinatesFinishQuickly)
{
    QImage image = blankImage(16, 16);
    DrawContext dc(image);
    // The ends are 4,000,000,000 columns apart, more than a 32-bit int holds and far too many to
    // step through one by one. The line has to be cut to the 16 visible columns first.
    dc.moveTo(-2000000000, 8);
    dc.lineTo(2000000000, 8);
    EXPECT_EQ(changedPixels(image).size(), 16u);
}

TEST(DrawLines, StyledPensFollowTheirDashPatternAcrossSegments)
{
    QImage image = blankImage(30, 2, kRed);
    DrawContext dc(image);
    dc.setPen(Pen::styled(PenStyle::Dot, kBlack));
    // Opaque background: the gaps are white; the pattern runs on through the corner of the polyline.
    const QPoint path[] = {{0, 0}, {7, 0}, {7, 1}, {0, 1}};
    // The pattern is three on, three off, counted along the whole path. The second dash takes
    // pixels 6 and 7 of the top row and then (7, 1), the ninth pixel; the next gap runs from x = 6
    // to 4 on the lower row. The last point (0, 1) is left out and keeps its red.
    dc.polyline(path);
    EXPECT_EQ(picture(image, {{kWhite, '-'}, {kBlack, '#'}, {kRed, '.'}}),
              (std::vector<std::string>{"###---##......................", ".###---#......................"}));

    QImage dashed = blankImage(30, 1, kRed);
    DrawContext dashes(dashed);
    // With a transparent background the gaps keep the red below them. The pattern repeats after 9
    // + 3 + 3 + 3 + 3 + 3 = 24 pixels, so the last 6 of the 30 belong to the next long dash.
    dashes.setBackgroundMode(BackgroundMode::Transparent);
    dashes.setPen(Pen::styled(PenStyle::DashDotDot, kBlack));
    dashes.lineTo(30, 0);
    EXPECT_EQ(picture(dashed, {{kBlack, '#'}, {kRed, '.'}}),
              std::vector<std::string>{"#########...###...###...######"});
}

TEST(DrawLines, XorMixErasesOnTheSecondDrawing)
{
    QImage image = blankImage(12, 12, 0x336699);
    const QImage before = image.copy();
    DrawContext dc(image);
    // XOR with white turns 0x336699 into 0xCC9966, and a second XOR turns it back, which is what
    // lets the repeated polyline restore the image.
    dc.setMix(Rop2::XorPen);
    dc.setPen(Pen::solid(0xFFFFFF));
    const QPoint path[] = {{1, 1}, {10, 3}, {4, 9}};
    dc.polyline(path);
    // Joints are drawn once, so each pixel of the path is inverted exactly once.
    for (const auto &[x, y] : changedPixels(image, 0x336699))
        EXPECT_EQ(colorAt(image, x, y), 0x336699u ^ 0xFFFFFFu);
    dc.polyline(path);
    EXPECT_EQ(image, before);
}

TEST(DrawLines, WidePensAreRoundAndIncludeTheEndPoint)
{
    QImage image = blankImage(12, 9);
    DrawContext dc(image);
    // A width of 2 around row 2 covers rows 1 and 2, and the round ends reach from column 1 to
    // column 8, so the end point is included, unlike with a thin pen.
    dc.setPen(Pen::solid(kBlack, 2));
    dc.moveTo(2, 2);
    dc.lineTo(8, 2);
    dc.setPen(Pen::solid(kBlack, 5));
    // A line of no length still draws the pen's round shape, 5 pixels across and centred on (5,
    // 6). A thin pen draws nothing in this case.
    dc.moveTo(5, 6);
    dc.lineTo(5, 6);
    EXPECT_EQ(picture(image, {{kWhite, '.'}, {kBlack, '#'}}), (std::vector<std::string>{
                                                                  "............",
                                                                  ".########...",
                                                                  ".########...",
                                                                  "............",
                                                                  "....###.....",
                                                                  "...#####....",
                                                                  "...#####....",
                                                                  "...#####....",
                                                                  "....###.....",
                                                              }));
}

TEST(DrawLines, WidePolylineUnderNotMixInvertsEachPixelOnce)
{
    QImage image = blankImage(20, 20);
    DrawContext dc(image);
    // Not ignores the pen colour and inverts the destination. If the segments were stroked one
    // after another, pixels shared at the joint (16, 3) would be inverted twice and end up white
    // again, so the whole outline has to be painted as one shape.
    dc.setMix(Rop2::Not);
    dc.setPen(Pen::solid(kBlack, 3));
    const QPoint path[] = {{3, 3}, {16, 3}, {16, 16}, {3, 10}};
    dc.polyline(path);
    for (const auto &[x, y] : changedPixels(image))
        EXPECT_EQ(colorAt(image, x, y), kBlack);
    EXPECT_EQ(colorAt(image, 16, 3), kBlack);
}

TEST(DrawLines, NullPenMovesWithoutDrawingAndSetPixelReportsOutside)
{
    QImage image = blankImage(4, 4);
    DrawContext dc(image);
    dc.setPen(Pen::null());
    // The null pen draws nothing, but the position still moves, so a later lineTo would start from
    // (3, 3).
    dc.lineTo(3, 3);
    EXPECT_EQ(dc.currentPosition(), QPoint(3, 3));
    EXPECT_TRUE(changedPixels(image).empty());
    EXPECT_EQ(dc.setPixel(1, 2, 0x80000012), 0u); // a system colour is translated (button text: black)
    EXPECT_EQ(dc.pixel(1, 2), 0u);
    EXPECT_EQ(dc.setPixel(4, 0, kRed), kInvalidColor);
    EXPECT_EQ(dc.pixel(-1, 0), kInvalidColor);
}

TEST(DrawLines, ImagesInOtherFormatsAreConvertedAndNullImagesIgnored)
{
    QImage indexed(4, 4, QImage::Format_RGB888);
    indexed.fill(Qt::white);
    // Creating the context converts the caller's own image in place, so its format and pixel
    // buffer may change here.
    DrawContext dc(indexed);
    EXPECT_EQ(indexed.format(), QImage::Format_RGB32);
    dc.lineTo(4, 0);
    EXPECT_EQ(changedPixels(indexed).size(), 4u);

    // A null image has no pixels: drawing calls must do nothing, and reading reports the invalid
    // colour.
    QImage none;
    DrawContext nothing(none);
    nothing.lineTo(10, 10);
    nothing.rectangle(0, 0, 5, 5);
    EXPECT_EQ(nothing.pixel(0, 0), kInvalidColor);
}

// Straight solid lines are drawn as runs: in every direction, clipped at every edge and under a mix that
// shows a pixel drawn twice, they set exactly the pixels the walk lists, each once.
TEST(DrawLines, StraightLinesCoverTheWalkedPixelsWhenClipped)
{
    // The image is 10 by 6, so x = -1, x = 10, y = -1 and y = 6 lie just outside and must draw
    // nothing. Direction matters as well: 2 to 7 covers columns 2 to 6, while 7 to 2 covers 7 to
    // 3.
    const std::pair<QPoint, QPoint> cases[] = {
        {{2, 3}, {7, 3}},   {{7, 3}, {2, 3}},  {{-4, 0}, {20, 0}}, {{20, 5}, {-4, 5}}, {{3, -5}, {3, 4}},
        {{3, 4}, {3, -5}},  {{0, 9}, {0, -9}}, {{9, -2}, {9, 12}}, {{-1, 2}, {-1, 9}}, {{10, 2}, {10, 9}},
        {{2, -1}, {9, -1}}, {{2, 6}, {9, 6}},  {{4, 4}, {4, 4}},   {{5, 1}, {6, 1}},   {{5, 2}, {5, 1}},
    };
    for (const auto &[from, to] : cases) {
        SCOPED_TRACE(testing::Message() << from.x() << ',' << from.y() << " to " << to.x() << ',' << to.y());
        QImage image = blankImage(10, 6);
        DrawContext dc(image);
        // A pixel inverted twice is white again and would be missing from the changed pixels, so
        // the comparison with the walk also catches double drawing.
        dc.setMix(Rop2::Not);
        dc.moveTo(from.x(), from.y());
        dc.lineTo(to.x(), to.y());
        std::set<std::pair<int, int>> walked;
        drawshapes::walkLine(from.x(), from.y(), to.x(), to.y(), false, image.rect(),
                             [&](int x, int y, qint64) {
                                 walked.insert({x, y});
                             });
        EXPECT_EQ(changedPixels(image), walked);
    }
}

} // namespace
} // namespace plendra::test
