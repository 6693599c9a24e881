/*
 * Checks how a picture and a key colour become a window region that keeps only the pixels
 * differing from the key. The first two tests feed small painted images straight to
 * clsTransparency and compare whole regions. The last takes the mask of a start screen actually
 * shown and tests it pixel by pixel against that screen's own image.
 */
#include "shell/clstransparency.h"
#include "startscreentest.h"

#include <QWidget>

namespace plendra::test {
namespace {

// Red and blue are both FF, so the value is magenta whichever of the two bytes comes first.
constexpr OleColor kMagenta = 0x00FF00FFu;

QImage filled(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The right and bottom edges of expected are exclusive: the lone pixel at (3, 2) gives fromRect(3,
// 2, 4, 3).
struct RegionCase
{
    const char *name;
    QImage image;
    OleColor key;
    Region expected;
};

TEST(TransparencyTest, RegionCases)
{
    QImage single = filled(8, 6, Qt::magenta);
    single.setPixelColor(3, 2, Qt::black);
    // Column 5 is white in rows 3 to 5, so an exact bottom edge would be 6; the expected 7 pins
    // the extra row.
    QImage bottom = filled(8, 6, Qt::magenta);
    for (int y = 3; y < 6; ++y)
        bottom.setPixelColor(5, y, Qt::white);
    QImage edges = filled(8, 6, Qt::magenta);
    for (int x = 0; x < 8; ++x)
        edges.setPixelColor(x, 0, Qt::white); // row 0 and column 0 are never scanned
    for (int y = 0; y < 6; ++y)
        edges.setPixelColor(0, y, Qt::white);
    QImage face = filled(8, 6, QColor(0xc0, 0xc0, 0xc0)); // the classic button face, &H8000000F
    face.setPixelColor(2, 2, Qt::blue);

    const RegionCase cases[] = {
        {"no key pixel: all but column 0 and row 0, one row below", filled(8, 6, Qt::white), kMagenta,
         Region::fromRect(1, 1, 8, 7)},
        {"all key colour: nothing", filled(8, 6, Qt::magenta), kMagenta, Region()},
        {"a single pixel", single, kMagenta, Region::fromRect(3, 2, 4, 3)},
        {"a run reaching the last row ends below it", bottom, kMagenta, Region::fromRect(5, 3, 6, 7)},
        {"first row and column left out", edges, kMagenta, Region()},
        {"a system colour keys by its value", face, 0x8000000Fu, Region::fromRect(2, 2, 3, 3)},
    };
    for (const RegionCase &c : cases) {
        // The key is translated first, because 0x8000000F is a system colour index and matches no
        // pixel as it stands.
        const Region r = clsTransparency::transparentRegion(c.image, TranslateSysColour(c.key),
                                                            c.image.width(), c.image.height());
        EXPECT_TRUE(r == c.expected) << c.name << ": bounding " << r.boundingRect().x() << ","
                                     << r.boundingRect().y() << " " << r.boundingRect().width() << "x"
                                     << r.boundingRect().height();
    }
}

TEST(TransparencyTest, TheImageIsCutToTheWindow)
{
    // A larger picture than the window: only the window's pixels count, the bottom run still one below.
    const Region r = clsTransparency::transparentRegion(filled(10, 9, Qt::white), kMagenta, 6, 4);
    // Width 6 stays the right edge, while height 4 gives bottom 5.
    EXPECT_TRUE(r == Region::fromRect(1, 1, 6, 5));
}

using StartScreenShapeTest = StartScreenTest;

TEST_F(StartScreenShapeTest, TheStartScreenIsCutToItsFrameWithoutAMagentaPixel)
{
    Form4 &screen = shownStartScreen();
    EXPECT_EQ(screen.size(), QSize(682, 545));
    const QRegion mask = screen.mask();
    const QImage image = screen.persistentImage();
    ASSERT_FALSE(mask.isEmpty());
    // Counting the visited pixels keeps the magenta check from passing on a nearly empty mask:
    // over 300000 of the 371690 must be shown.
    int shown = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!mask.contains(QPoint(x, y)))
                continue;
            ++shown;
            ASSERT_NE(image.pixelColor(x, y), QColor(Qt::magenta)) << x << "," << y;
        }
    EXPECT_GT(shown, 600 * 500);
    EXPECT_FALSE(mask.contains(QPoint(2, 2)));     // the rounded corner
    EXPECT_TRUE(mask.contains(QPoint(340, 270)));  // the body
    EXPECT_FALSE(mask.contains(QPoint(681, 270))); // the margin
}

} // namespace
} // namespace plendra::test
