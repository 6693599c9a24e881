/*
 * Checks which pixels a region covers, whether it is built from a rectangle, ellipse, rounded
 * rectangle, polygon or image, and that combining, moving and converting regions keeps the right
 * ones. Small shapes are drawn as rows of text, so a wrong pixel shows in the failure message;
 * others are probed at single points or compared with the same shape built another way. Each test
 * makes its own regions, so their order does not matter.
 */
#include "drawpicture_test.h"
#include "toolkit/region.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

using Rows = std::vector<std::string>;

// Only pixels from 0, 0 up to the given size are looked at, so a window one larger than the shape
// is needed to see that its right and bottom edges stop in time.
Rows regionRows(const Region &region, int width, int height)
{
    Rows rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += region.contains(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(Region, RectangleLeavesOutRightAndBottom)
{
    const Region r = Region::fromRect(0, 0, 4, 3);
    EXPECT_EQ(regionRows(r, 5, 4), (Rows{"####.", "####.", "####.", "....."}));
    // Corners given in reverse are put in order first: 4, 3 to 0, 0 covers the same 12 pixels.
    EXPECT_EQ(Region::fromRect(4, 3, 0, 0), r);
    EXPECT_TRUE(Region::fromRect(2, 0, 2, 5).isEmpty());
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 4, 3));
}

TEST(Region, EllipseIsOnePixelShortAtTheRightAndBottom)
{
    const Region r = Region::fromEllipse(0, 0, 10, 10);
    EXPECT_EQ(regionRows(r, 10, 10), (Rows{
                                         "..#####...",
                                         ".#######..",
                                         "#########.",
                                         "#########.",
                                         "#########.",
                                         "#########.",
                                         "#########.",
                                         ".#######..",
                                         "..#####...",
                                         "..........",
                                     }));
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 9, 9));
    EXPECT_EQ(Region::fromEllipse(10, 10, 0, 0), r);
    EXPECT_TRUE(Region::fromEllipse(0, 0, 1, 10).isEmpty());
}

TEST(Region, RoundRectCornerPixels)
{
    const Region r = Region::fromRoundRect(0, 0, 20, 10, 6, 6);
    struct Pixel
    {
        int x, y;
        bool in;
    };
    // Filled pixels lie within x 0 to 18 and y 0 to 8, so 19, 4 and 9, 9 fall in the column and
    // row left out. At each corner just the outermost pixel goes.
    const Pixel pixels[] = {{0, 0, false}, {1, 0, true},   {17, 0, true}, {18, 0, false}, {0, 1, true},
                            {18, 1, true}, {0, 8, false},  {1, 8, true},  {17, 8, true},  {18, 8, false},
                            {18, 7, true}, {19, 4, false}, {9, 9, false}, {9, 8, true}};
    for (const Pixel &p : pixels)
        EXPECT_EQ(r.contains(p.x, p.y), p.in) << p.x << "," << p.y;

    // Corners as large as the shape leave no straight sides, which makes an ellipse. Corners only
    // 2 wide round nothing off, whatever their height.
    EXPECT_EQ(Region::fromRoundRect(0, 0, 10, 10, 10, 10), Region::fromEllipse(0, 0, 10, 10));
    EXPECT_EQ(Region::fromRoundRect(0, 0, 10, 10, 2, 30), Region::fromRect(0, 0, 9, 9));
}

TEST(Region, PolygonInteriorByTheTopLeftRule)
{
    // A pixel is in when x + y is below 6: row 0 keeps x 0 to 5, row 5 only x 0, and points on the
    // slanted edge, such as 3, 3, stay out.
    const QPoint triangle[] = {{0, 0}, {6, 0}, {0, 6}};
    EXPECT_EQ(regionRows(Region::fromPolygon(triangle), 7, 7),
              (Rows{"######.", "#####..", "####...", "###....", "##.....", "#......", "......."}));
    const QPoint box[] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
    EXPECT_EQ(Region::fromPolygon(box).toQRegion(), QRegion(0, 0, 4, 3));
    const QPoint line[] = {{0, 0}, {4, 4}};
    EXPECT_TRUE(Region::fromPolygon(line).isEmpty());

    // The outline goes round 5, 6 twice. A line to the right crosses two edges, an even number, so
    // the default mode leaves the middle empty, while winding counts 2, not zero, and fills it.
    const QPoint star[] = {{5, 0}, {8, 10}, {0, 4}, {10, 4}, {2, 10}};
    EXPECT_FALSE(Region::fromPolygon(star).contains(5, 6));
    EXPECT_TRUE(Region::fromPolygon(star, FillMode::Winding).contains(5, 6));
}

TEST(Region, CombiningRegions)
{
    // A button outline: the rectangle less three pixels at each corner.
    const int w = 8, h = 5;
    Region button = Region::fromRect(0, 0, w, h);
    const QPoint cuts[] = {{0, 0},     {1, 0},         {0, 1},         {w - 2, 0},
                           {w - 1, 0}, {w - 1, 1},     {0, h - 1},     {1, h - 1},
                           {0, h - 2}, {w - 2, h - 1}, {w - 1, h - 1}, {w - 1, h - 2}};
    for (const QPoint &p : cuts)
        button = button.subtracted(Region::fromRect(p.x(), p.y(), p.x() + 1, p.y() + 1));
    EXPECT_EQ(regionRows(button, w, h), (Rows{"..####..", ".######.", "########", ".######.", "..####.."}));

    const Region a = Region::fromRect(0, 0, 4, 4), b = Region::fromRect(2, 2, 6, 6);
    EXPECT_EQ((a | b).boundingRect(), QRect(0, 0, 6, 6));
    EXPECT_EQ(a & b, Region::fromRect(2, 2, 4, 4));
    EXPECT_EQ(a - b, Region::fromRect(0, 0, 4, 2) | Region::fromRect(0, 2, 2, 4));
    EXPECT_EQ(a ^ b, (a | b) - (a & b));
    EXPECT_EQ(a.translated(2, 2), b.intersected(Region::fromRect(0, 0, 10, 10)));
    EXPECT_TRUE(a.contains(3, 3) && !a.contains(4, 3));
}

TEST(Region, RowByRowShapesComeOutInQtsOwnForm)
{
    // The same pixels built by union of single rows must compare equal as plain QRegions too.
    const Region ellipse = Region::fromEllipse(3, 2, 40, 31);
    QRegion rows;
    // The scan runs to x 44 and y 39, beyond the ellipse's corner at 40, 31, so no pixel of it is
    // missed.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 45; ++x) {
            if (ellipse.contains(x, y))
                rows = rows.united(QRect(x, y, 1, 1));
        }
    }
    EXPECT_EQ(ellipse.toQRegion(), rows);
}

TEST(Region, FromImageKeepsThePixelsThatDifferFromTheKey)
{
    QImage image = blankImage(4, 3, 0xFF00FF);
    EXPECT_TRUE(Region::fromImage(image, 0xFF00FF).isEmpty());
    image.setPixel(1, 1, pixelFromColor(0x000000));
    EXPECT_EQ(Region::fromImage(image, 0xFF00FF), Region::fromRect(1, 1, 2, 2));
    EXPECT_EQ(Region::fromImage(blankImage(4, 3, 0x123456), 0xFF00FF), Region::fromRect(0, 0, 4, 3));
    QImage argb(2, 1, QImage::Format_ARGB32);
    // Alpha is 0, yet a pixel with the key's red, green and blue must still match the key.
    argb.fill(qRgba(255, 0, 255, 0));
    EXPECT_TRUE(Region::fromImage(argb, 0xFF00FF).isEmpty());
}

TEST(Region, MaskBitmapShowsTheRegionOnAWidget)
{
    const Region shape = Region::fromEllipse(0, 0, 30, 20).subtracted(Region::fromRect(10, 5, 15, 10));
    // The ellipse reaches x 28 but the bitmap is 25 wide, so columns 25 to 28 are cut off. The
    // expected regions are clipped to the same size for that reason.
    const QBitmap mask = shape.toBitmap(QSize(25, 20));
    EXPECT_EQ(Region(QRegion(mask)), shape & Region::fromRect(0, 0, 25, 20));
    QWidget widget;
    widget.resize(25, 20);
    widget.setMask(mask);
    EXPECT_EQ(Region(widget.mask()), shape & Region::fromRect(0, 0, 25, 20));
    EXPECT_FALSE(widget.mask().contains(QPoint(12, 7)));
}

TEST(Region, HugeShapesStayBounded)
{
    // From corner to corner is 4000000000, more than a 32-bit int holds, so a plain int width or
    // height would overflow. The number of rows must also stay limited instead of following the
    // coordinates.
    const Region big = Region::fromEllipse(-2000000000, -2000000000, 2000000000, 2000000000);
    EXPECT_TRUE(big.contains(0, 0));
    EXPECT_LE(big.boundingRect().height(), 2 * Region::kRowLimit + 1);
    const QPoint far[] = {{-2000000000, -2000000000}, {2000000000, 0}, {0, 2000000000}};
    EXPECT_TRUE(Region::fromPolygon(far).contains(0, 0));
    EXPECT_TRUE(Region::fromRect(-2000000000, 0, 2000000000, 1).contains(1000000, 0));
}

} // namespace
} // namespace plendra::test
