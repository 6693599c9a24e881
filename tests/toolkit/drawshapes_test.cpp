/*
 * Draws shapes on small images and compares the result pixel by pixel, so an edge that moves by
 * one pixel fails a test. A Sheet pairs an image with the context that paints into it; rows turns
 * the image into strings through the legend, while other tests compare two images, or the set of
 * changed pixels with the set a region contains. Sheets are built afresh for each drawing, since a
 * call paints over what earlier calls left. Boxes are half-open: right and bottom lie one past the
 * last pixel.
 */
#include "drawpicture_test.h"
#include "toolkit/drawcontext.h"
#include "toolkit/region.h"

#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// A colour missing from this map comes out as '?', as red does once it is inverted.
const std::map<OleColor, char> kLegend = {{kWhite, '.'}, {kBlack, '#'}, {kRed, 'r'}};

using Rows = std::vector<std::string>;

// A context with a black one-pixel pen and a red brush.
struct Sheet
{
    Sheet(int width, int height) : image(blankImage(width, height)), dc(image)
    {
        dc.setBrush(Brush::solid(kRed));
    }
    Rows rows() const { return picture(image, kLegend); }
    // Must stay above dc: members are built in the order of declaration, and dc is given this
    // image to paint into.
    QImage image;
    DrawContext dc;
};

// Asks the region about each pixel of a width by height area at the origin; whatever the region
// holds outside that area is not reported.
std::set<std::pair<int, int>> regionPixels(const Region &region, int width, int height)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (region.contains(x, y))
                out.insert({x, y});
        }
    }
    return out;
}

TEST(DrawShapes, RectangleOutlinesAndFillsLeavingOutRightAndBottom)
{
    Sheet s(6, 5);
    s.dc.rectangle(0, 0, 4, 3);
    EXPECT_EQ(s.rows(), (Rows{"####..", "#rr#..", "####..", "......", "......"}));

    Sheet swapped(6, 5);
    swapped.dc.rectangle(4, 3, 0, 0);
    EXPECT_EQ(swapped.image, s.image);

    Sheet hollow(6, 5);
    hollow.dc.setBrush(Brush::hollow());
    hollow.dc.rectangle(0, 0, 4, 3);
    EXPECT_EQ(hollow.rows(), (Rows{"####..", "#..#..", "####..", "......", "......"}));
}

TEST(DrawShapes, RectangleWithTheNullPenIsOnePixelSmaller)
{
    Sheet s(6, 5);
    s.dc.setPen(Pen::null());
    s.dc.rectangle(0, 0, 4, 3);
    EXPECT_EQ(s.rows(), (Rows{"rrr...", "rrr...", "......", "......", "......"}));
}

TEST(DrawShapes, InvertingWidePenRectangleDrawnTwiceLeavesNoTrace)
{
    // The drag frame: a two-pixel pen that inverts, over a hollow brush.
    Sheet s(10, 9);
    const QImage before = s.image.copy();
    s.dc.setPen(Pen::solid(kBlack, 2));
    s.dc.setBrush(Brush::hollow());
    s.dc.setMix(Rop2::Not);
    // The pen covers each outline pixel and the one before it, so the left edge takes columns 1
    // and 2 and the right edge, at 7, takes 6 and 7. Each pixel must be inverted just once in a
    // call; a corner painted by two sides would turn back to white.
    s.dc.rectangle(2, 2, 8, 7);
    EXPECT_EQ(s.rows(), (Rows{"..........", ".#######..", ".#######..", ".##...##..", ".##...##..",
                              ".#######..", ".#######..", "..........", ".........."}));
    s.dc.rectangle(2, 2, 8, 7);
    EXPECT_EQ(s.image, before);
}

TEST(DrawShapes, PenAndBrushNeverShareAPixel)
{
    // Under an exclusive-or mix a pixel painted by both would show a third colour.
    const std::function<void(DrawContext &)> shapes[] = {
        [](DrawContext &dc) { dc.rectangle(3, 3, 20, 16); },
        [](DrawContext &dc) { dc.ellipse(1, 1, 23, 19); },
        [](DrawContext &dc) { dc.roundRect(1, 1, 23, 19, 9, 7); },
    };
    for (int width : {1, 2, 3, 4}) {
        for (const auto &draw : shapes) {
            Sheet s(24, 20);
            s.dc.setMix(Rop2::XorPen);
            s.dc.setPen(Pen::solid(0x00FF00, width));
            draw(s.dc);
            int pen = 0, brush = 0;
            for (const auto &[x, y] : changedPixels(s.image)) {
                const OleColor c = colorAt(s.image, x, y);
                // Each comparison adds 0 or 1. A pixel touched by both pen and brush would hold
                // white ^ green ^ red, match neither colour and stop the test below.
                pen += c == (kWhite ^ 0x00FF00u);
                brush += c == (kWhite ^ kRed);
                ASSERT_TRUE(c == (kWhite ^ 0x00FF00u) || c == (kWhite ^ kRed))
                    << width << ": " << x << "," << y;
            }
            EXPECT_GT(pen, 0);
            EXPECT_GT(brush, 0);
        }
    }
}

TEST(DrawShapes, EllipseOutlineAndFill)
{
    Sheet s(12, 12);
    s.dc.ellipse(0, 0, 10, 10);
    EXPECT_EQ(s.rows(), (Rows{
                            "...####.....",
                            ".##rrrr##...",
                            ".#rrrrrr#...",
                            "#rrrrrrrr#..",
                            "#rrrrrrrr#..",
                            "#rrrrrrrr#..",
                            "#rrrrrrrr#..",
                            ".#rrrrrr#...",
                            ".##rrrr##...",
                            "...####.....",
                            "............",
                            "............",
                        }));
}

TEST(DrawShapes, NullPenShapesFillExactlyTheirRegions)
{
    struct Case
    {
        const char *name;
        std::function<void(DrawContext &)> draw;
        Region region;
    };
    // Elliptic and rounded regions take the same numbers as the drawing call, as they leave out
    // the last column and row themselves. A rectangular region does not, so the square drawn to 9,
    // 7 is matched with one ending at 8, 6.
    const Case cases[] = {
        {"ellipse", [](DrawContext &dc) { dc.ellipse(1, 2, 18, 13); }, Region::fromEllipse(1, 2, 18, 13)},
        {"flat ellipse", [](DrawContext &dc) { dc.ellipse(0, 5, 20, 8); }, Region::fromEllipse(0, 5, 20, 8)},
        {"round rect", [](DrawContext &dc) { dc.roundRect(1, 1, 19, 15, 9, 7); },
         Region::fromRoundRect(1, 1, 19, 15, 9, 7)},
        {"square", [](DrawContext &dc) { dc.rectangle(2, 3, 9, 7); }, Region::fromRect(2, 3, 8, 6)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sheet s(20, 16);
        s.dc.setPen(Pen::null());
        c.draw(s.dc);
        EXPECT_EQ(changedPixels(s.image), regionPixels(c.region, 20, 16));
    }
}

TEST(DrawShapes, RoundRectWithCornersAsLargeAsTheBoxIsTheEllipse)
{
    Sheet round(16, 12), oval(16, 12);
    // Corners of 40 by 40 exceed the 14 by 10 box and are cut down to it, which leaves no straight
    // edge.
    round.dc.roundRect(1, 1, 15, 11, 40, 40);
    oval.dc.ellipse(1, 1, 15, 11);
    EXPECT_EQ(round.image, oval.image);

    Sheet square(16, 12), plain(16, 12);
    square.dc.roundRect(1, 1, 15, 11, 1, 1);
    plain.dc.rectangle(1, 1, 15, 11);
    EXPECT_EQ(square.image, plain.image);
}

TEST(DrawShapes, TwoPixelOvalInsideItsRegionShowsOnePixelOnEachSide)
{
    // The oval button: its outline drawn over the whole control, the window cut to the elliptic region.
    Sheet s(20, 20);
    s.dc.setPen(Pen::solid(kBlack, 2));
    s.dc.ellipse(0, 0, 20, 20);
    const Region window = Region::fromEllipse(0, 0, 20, 20);
    // The region ends at column 18, the outline at 19. The two-pixel pen covers columns -1 and 0
    // on the left, 18 and 19 on the right, so the image edge and the region each hide one of the
    // two and a single black pixel remains on either side.
    EXPECT_TRUE(window.contains(0, 9) && window.contains(18, 9) && !window.contains(19, 9));
    EXPECT_EQ(colorAt(s.image, 0, 9), kBlack);
    EXPECT_EQ(colorAt(s.image, 1, 9), kRed);
    EXPECT_EQ(colorAt(s.image, 18, 9), kBlack);
    EXPECT_EQ(colorAt(s.image, 17, 9), kRed);
    EXPECT_EQ(colorAt(s.image, 9, 0), kBlack);
    EXPECT_EQ(colorAt(s.image, 9, 1), kRed);
    EXPECT_EQ(colorAt(s.image, 9, 18), kBlack);
    EXPECT_EQ(colorAt(s.image, 9, 17), kRed);
}

TEST(DrawShapes, PolygonFillsByTheTopLeftRuleThenOutlines)
{
    Sheet filled(7, 7);
    filled.dc.setPen(Pen::null());
    const QPoint triangle[] = {{0, 0}, {6, 0}, {0, 6}};
    // Row y fills columns 0 to 5 - y: pixels on the slanted right edge and at the bottom vertex
    // are left out.
    filled.dc.polygon(triangle);
    EXPECT_EQ(filled.rows(),
              (Rows{"rrrrrr.", "rrrrr..", "rrrr...", "rrr....", "rr.....", "r......", "......."}));

    Sheet outlined(7, 7);
    outlined.dc.polygon(triangle);
    EXPECT_EQ(outlined.rows(),
              (Rows{"#######", "#rrrr#.", "#rrr#..", "#rr#...", "#r#....", "##.....", "#......"}));

    Sheet box(6, 5), fill(6, 5);
    box.dc.setPen(Pen::null());
    const QPoint corners[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    box.dc.polygon(corners);
    // With the null pen a polygon keeps its full 4 by 3 fill, whereas rectangle with the same
    // corners gives 3 by 2.
    fill.dc.fillRect(0, 0, 4, 3, kRed);
    EXPECT_EQ(box.image, fill.image);
}

TEST(DrawShapes, PolygonFillModes)
{
    // The edges cross, so they go round the centre (5,6) twice and round the top arm (5,2) once.
    // Two is even, which the alternate rule leaves empty, but not zero, which is enough for
    // winding.
    const QPoint star[] = {{5, 0}, {8, 10}, {0, 4}, {10, 4}, {2, 10}};
    Sheet alternate(11, 11), winding(11, 11);
    alternate.dc.setPen(Pen::null());
    winding.dc.setPen(Pen::null());
    winding.dc.setPolygonFillMode(FillMode::Winding);
    alternate.dc.polygon(star);
    winding.dc.polygon(star);
    EXPECT_EQ(colorAt(alternate.image, 5, 6), kWhite);
    EXPECT_EQ(colorAt(winding.image, 5, 6), kRed);
    EXPECT_EQ(colorAt(alternate.image, 5, 2), kRed);
    EXPECT_EQ(colorAt(winding.image, 5, 2), kRed);
}

TEST(DrawShapes, FillRectFrameRectAndInvertRect)
{
    Sheet s(6, 5);
    s.dc.fillRect(0, 0, 4, 3, kRed);
    EXPECT_EQ(s.rows(), (Rows{"rrrr..", "rrrr..", "rrrr..", "......", "......"}));
    s.dc.frameRect(1, 1, 6, 5, Brush::solid(kBlack));
    EXPECT_EQ(s.rows(), (Rows{"rrrr..", "r#####", "r#rr.#", ".#...#", ".#####"}));
    s.dc.invertRect(0, 0, 2, 2);
    EXPECT_EQ(s.rows(), (Rows{"??rr..", "?.####", "r#rr.#", ".#...#", ".#####"}));
    EXPECT_EQ(colorAt(s.image, 0, 0), kRed ^ 0xFFFFFFu);

    // Edges given the wrong way round: fills reach back from the left edge, frames draw nothing.
    Sheet back(6, 3);
    // The width is 1 - 3 = -2 and counts back from column 3 itself, so columns 3 and 2 are filled,
    // not 1 and 2.
    back.dc.fillRect(3, 1, 1, 2, kRed);
    back.dc.frameRect(3, 1, 1, 2, Brush::solid(kBlack));
    EXPECT_EQ(back.rows(), (Rows{"......", "..rr..", "......"}));
}

TEST(DrawShapes, HatchBrushesFollowTheBackgroundMode)
{
    Sheet opaque(8, 8);
    // Green is neither a brush colour nor in the legend, so a gap that the opaque background
    // failed to paint white would show as '?'.
    opaque.image.fill(pixelFromColor(0x00FF00));
    opaque.dc.fillRect(0, 0, 8, 8, Brush::hatched(HatchStyle::Cross, kBlack));
    EXPECT_EQ(opaque.rows(), (Rows{"....#...", "....#...", "....#...", "########", "....#...", "....#...",
                                   "....#...", "....#..."}));
    Sheet clear(8, 8);
    clear.image.fill(pixelFromColor(kRed));
    clear.dc.setBackgroundMode(BackgroundMode::Transparent);
    clear.dc.setBrush(Brush::hatched(HatchStyle::ForwardDiagonal, kBlack));
    clear.dc.setPen(Pen::null());
    // One larger than the image each way, because the null pen shortens the fill to columns and
    // rows 0 to 7.
    clear.dc.rectangle(0, 0, 9, 9);
    EXPECT_EQ(clear.rows(), (Rows{"#rrrrrrr", "r#rrrrrr", "rr#rrrrr", "rrr#rrrr", "rrrr#rrr", "rrrrr#rr",
                                  "rrrrrr#r", "rrrrrrr#"}));
}

TEST(DrawShapes, FillRegionPaintsTheRegionsPixels)
{
    Sheet s(5, 5);
    const Region plus = Region::fromRect(1, 0, 4, 5).united(Region::fromRect(0, 1, 5, 4));
    s.dc.fillRegion(plus.subtracted(Region::fromRect(2, 2, 3, 3)), Brush::solid(kBlack));
    EXPECT_EQ(s.rows(), (Rows{".###.", "#####", "##.##", "#####", ".###."}));
}

TEST(DrawShapes, AbsurdSizesDoNotHang)
{
    Sheet s(8, 8);
    s.dc.setPen(Pen::solid(kBlack, 1000000));
    // The box is 4000000000 wide, more than a 32-bit int holds, so sizes need wider arithmetic,
    // and the work must follow the visible 8 by 8 pixels rather than the shape. The test has no
    // timer: a hang shows as a run that does not end.
    s.dc.ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
    s.dc.roundRect(-2000000000, 3, 2000000000, 2000000000, 2000000000, -2000000000);
    s.dc.rectangle(-2000000000, -2000000000, 2000000000, 2000000000);
    s.dc.moveTo(-2000000000, 0);
    s.dc.lineTo(2000000000, 2000000000);
    const QPoint far[] = {{-2000000000, -5}, {2000000000, 3}, {5, 2000000000}};
    s.dc.polygon(far);
    EXPECT_FALSE(changedPixels(s.image).empty());
}

} // namespace
} // namespace plendra::test
