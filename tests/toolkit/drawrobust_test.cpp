/*
 * Runs thousands of random drawing calls with extreme coordinates and then looks for writes
 * outside the image, and checks how a context treats the image it is bound to. The image is a
 * window into a larger buffer filled with a marker byte, so a stray write into the margins leaves
 * a trace. That works only while the image keeps using this buffer, which is verified after each
 * call. The second test covers the opposite situation, where the image has to move to other memory
 * or is replaced.
 */
#include "drawpicture_test.h"
#include "toolkit/drawcontext.h"
#include "toolkit/region.h"

#include <climits>
#include <gtest/gtest.h>
#include <random>

namespace plendra::test {
namespace {

TEST(DrawRobust, RandomCallsNeverWriteOutsideTheImage)
{
    // The image lives inside a larger buffer whose margins must stay untouched.
    constexpr int width = 23, height = 17, margin = 64;
    // Bytes per row of the whole buffer: (23 + 2 * 64) * 4 = 604. The image is given the same
    // stride, so its rows step over the margins on both sides.
    constexpr int stride = (width + 2 * margin) * 4;
    std::vector<uchar> buffer(size_t(stride) * (height + 2 * margin), 0xA5);
    // Pixel (0, 0) lies 64 rows and 64 pixels into the buffer, at byte 64 * 604 + 256 = 38912.
    // QImage does not own this memory, so the buffer must outlive it. RGB32 is the format a
    // context works in, so no conversion moves the pixels elsewhere.
    QImage image(buffer.data() + size_t(margin) * stride + margin * 4, width, height, stride,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    DrawContext dc(image);

    std::mt19937 random(11);
    // The ends of the int range provoke overflow when widths or sums are formed; 22, 23 and 24 lie
    // around the right edge of the 23-pixel-wide image.
    const int special[] = {INT_MIN, INT_MIN + 1, -kMaxDrawCoord - 5, -100000, -1, 0, 1, 22, 23, 24,
                           100000,  INT_MAX};
    std::uniform_int_distribution<int> pick(0, 2 * int(std::size(special)));
    std::uniform_int_distribution<int> near(-30, 50);
    const auto coord = [&] {
        // The index runs from 0 to 24. The first 12 values pick a special coordinate, the other 13
        // an ordinary one near the image, so extreme and ordinary values mix within one call.
        const int i = pick(random);
        return i < int(std::size(special)) ? special[i] : near(random);
    };
    QImage source = blankImage(9, 7, 0x123456);
    // Covers 17 values: 0 to 15 have their own case, and 16 falls through to the default,
    // setPixel.
    std::uniform_int_distribution<int> op(0, 16);
    for (int n = 0; n < 3000; ++n) {
        // The pen width comes out between 0 and 8, so thin and wide lines both take part.
        dc.setPen(Pen{OleColor(random() & 0xFFFFFF), std::abs(near(random)) % 9, PenStyle(random() % 6)});
        dc.setBrush(Brush{BrushStyle(random() % 3), OleColor(random() & 0xFFFFFF), HatchStyle(random() % 6)});
        dc.setMix(Rop2(1 + random() % 16));
        const QPoint points[] = {
            {coord(), coord()}, {coord(), coord()}, {coord(), coord()}, {coord(), coord()}};
        switch (op(random)) {
        case 0:
            dc.moveTo(coord(), coord());
            dc.lineTo(coord(), coord());
            break;
        case 1:
            dc.polyline(points);
            break;
        case 2:
            dc.rectangle(coord(), coord(), coord(), coord());
            break;
        case 3:
            dc.ellipse(coord(), coord(), coord(), coord());
            break;
        case 4:
            dc.roundRect(coord(), coord(), coord(), coord(), coord(), coord());
            break;
        case 5:
            dc.polygon(points);
            break;
        case 6:
            dc.fillRect(coord(), coord(), coord(), coord(), Brush::hatched(HatchStyle::Cross, 0));
            break;
        case 7:
            dc.frameRect(coord(), coord(), coord(), coord(), Brush::solid(0xFF));
            break;
        case 8:
            dc.drawFocusRect(coord(), coord(), coord(), coord());
            break;
        case 9:
            // Any byte is a valid truth table, including those without a name in Rop.
            dc.patBlt(coord(), coord(), coord(), coord(), Rop(random() & 0xFF));
            break;
        case 10:
            dc.bitBlt(coord(), coord(), coord(), coord(), source, coord(), coord(), Rop(random() & 0xFF));
            break;
        case 11:
            dc.stretchBlt(coord(), coord(), coord(), coord(), source, coord(), coord(), coord(), coord(),
                          Rop(random() & 0xFF));
            break;
        case 12:
            dc.transparentBlt(coord(), coord(), coord(), coord(), source, coord(), coord(), coord(), coord(),
                              0x123456);
            break;
        case 13:
            // Here the image is its own source, so reads and writes may overlap in any direction.
            dc.bitBlt(coord(), coord(), coord(), coord(), image, coord(), coord(), Rop::SrcCopy);
            break;
        case 14: {
            const TriVertex v[] = {TriVertex::fromColor(coord(), coord(), 0xFF),
                                   TriVertex::fromColor(coord(), coord(), 0),
                                   TriVertex::fromColor(coord(), coord(), 0xFF00)};
            const GradientTriangle t[] = {{0, 1, 2}};
            const GradientRect r[] = {{0, 1}};
            dc.gradientFill(v, t);
            dc.gradientFill(v, r, GradientDirection(random() % 2));
            break;
        }
        case 15:
            dc.fillRegion(Region::fromPolygon(points, FillMode(random() % 2)), Brush::solid(0xFF00));
            break;
        default:
            dc.setPixel(coord(), coord(), 0);
            break;
        }
        // If the image had detached or been converted, drawing would go to another buffer and the
        // margin check below would prove nothing. constBits is used because bits could itself
        // cause a detach.
        ASSERT_EQ(image.constBits(), buffer.data() + size_t(margin) * stride + margin * 4)
            << "image was moved";
    }
    // Any byte outside the image's own pixels changed means a stray write.
    for (int row = 0; row < height + 2 * margin; ++row) {
        for (int col = 0; col < stride; ++col) {
            // The image's own bytes are rows 64 to 80 and, within a row, bytes 256 to 347. Those
            // may hold anything after the drawing and are skipped.
            const bool inside =
                row >= margin && row < margin + height && col >= margin * 4 && col < (margin + width) * 4;
            if (!inside) {
                ASSERT_EQ(buffer[size_t(row) * stride + col], 0xA5) << row << "," << col;
            }
        }
    }
}

TEST(DrawRobust, DrawingLeavesShallowCopiesAloneAndFollowsAReplacedImage)
{
    QImage image = blankImage(6, 6);
    DrawContext dc(image);
    // The copy shares its pixels with the image until one of them is written to. The context must
    // detach before it draws, or the snapshot would turn red as well.
    const QImage snapshot = image;
    dc.fillRect(0, 0, 6, 6, 0x0000FF);
    EXPECT_EQ(colorAt(snapshot, 2, 2), 0xFFFFFFu);
    EXPECT_EQ(colorAt(image, 2, 2), 0x0000FFu);

    // The assignment swaps both the pixels and the size under the existing context. Pixel (19, 2)
    // lies outside the old 6 by 6 image, so it is reached only if the context looks up the image
    // again instead of keeping an old pointer or size.
    image = blankImage(20, 3);
    dc.fillRect(0, 0, 20, 3, 0x00FF00);
    EXPECT_EQ(colorAt(image, 19, 2), 0x00FF00u);
}

} // namespace
} // namespace plendra::test
