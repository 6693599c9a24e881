/*
 * Checks the block transfers pixel by pixel: raster operations with source, brush and destination,
 * clipping, stretching, mirroring, masked copies and the focus rectangle. A raster operation is a
 * truth table applied to each bit, so expected values are worked out by hand from small colour
 * constants. Images are built by twoByTwo and read back by colors in the same order, row by row
 * from the top left, which lets the expected lists be read like the images. A DrawContext writes
 * straight into the image it was made for, and the tests then inspect that image.
 */
#include "drawpicture_test.h"
#include "toolkit/drawcontext.h"

#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// The colours go in reading order: top left, top right, bottom left, bottom right.
QImage twoByTwo(OleColor a, OleColor b, OleColor c, OleColor d)
{
    QImage image = blankImage(2, 2);
    image.setPixel(0, 0, pixelFromColor(a));
    image.setPixel(1, 0, pixelFromColor(b));
    image.setPixel(0, 1, pixelFromColor(c));
    image.setPixel(1, 1, pixelFromColor(d));
    return image;
}

std::vector<OleColor> colors(const QImage &image)
{
    std::vector<OleColor> out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            out.push_back(colorAt(image, x, y));
    }
    return out;
}

TEST(DrawRaster, EachOperationOnATwoByTwoImage)
{
    // The first pixel alone covers the whole truth table: 0xF0F0F0 over 0xFF00FF meets all four
    // pairings of source and destination bits. SrcErase, source AND NOT destination, gives
    // 0xF0F0F0 & 0x00FF00 = 0x00F000 there.
    const QImage source = twoByTwo(0xF0F0F0, 0x0F0F0F, 0x123456, 0xFFFFFF);
    struct Case
    {
        Rop rop;
        std::vector<OleColor> expected;
    };
    // Destination 0xFF00FF, 0x00FF00, 0x654321, 0x000000 before each operation.
    const Case cases[] = {
        {Rop::SrcCopy, {0xF0F0F0, 0x0F0F0F, 0x123456, 0xFFFFFF}},
        {Rop::SrcAnd, {0xF000F0, 0x000F00, 0x000000, 0x000000}},
        {Rop::SrcPaint, {0xFFF0FF, 0x0FFF0F, 0x777777, 0xFFFFFF}},
        {Rop::SrcInvert, {0x0FF00F, 0x0FF00F, 0x777777, 0xFFFFFF}},
        {Rop::SrcErase, {0x00F000, 0x0F000F, 0x123456, 0xFFFFFF}},
        {Rop::NotSrcCopy, {0x0F0F0F, 0xF0F0F0, 0xEDCBA9, 0x000000}},
        {Rop::NotSrcErase, {0x000F00, 0xF000F0, 0x888888, 0x000000}},
        {Rop::MergePaint, {0xFF0FFF, 0xF0FFF0, 0xEDCBA9, 0x000000}},
        {Rop::DstInvert, {0x00FF00, 0xFF00FF, 0x9ABCDE, 0xFFFFFF}},
        {Rop::Blackness, {0, 0, 0, 0}},
        {Rop::Whiteness, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "rop " << std::hex << int(c.rop));
        // Built anew for each operation, since the previous one has overwritten its destination.
        QImage dest = twoByTwo(0xFF00FF, 0x00FF00, 0x654321, 0x000000);
        DrawContext dc(dest);
        dc.bitBlt(0, 0, 2, 2, source, 0, 0, c.rop);
        EXPECT_EQ(colors(dest), c.expected);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(qAlpha(dest.pixel(x, y)), 255);
        }
    }
}

TEST(DrawRaster, PatternOperationsUseTheBrushAndAnyTruthTableWorks)
{
    QImage dest = twoByTwo(0xFF00FF, 0x00FF00, 0x654321, 0x000000);
    DrawContext dc(dest);
    dc.setBrush(Brush::solid(0x0F0F0F));
    // The top row is XORed with the brush, 0xFF00FF ^ 0x0F0F0F = 0xF00FF0; the next call replaces
    // the bottom row with the brush colour, whatever was there.
    dc.patBlt(0, 0, 2, 1, Rop::PatInvert);
    dc.patBlt(0, 1, 2, 1, Rop::PatCopy);
    EXPECT_EQ(colors(dest), (std::vector<OleColor>{0xF00FF0, 0x0FF00F, 0x0F0F0F, 0x0F0F0F}));

    // 0xCA takes S where the pattern's bit is 1 and D where it is 0: the source through a mask brush.
    const QImage source = twoByTwo(0x123456, 0x123456, 0x123456, 0x123456);
    QImage masked = twoByTwo(0xABCDEF, 0xABCDEF, 0xABCDEF, 0xABCDEF);
    DrawContext mdc(masked);
    mdc.setBrush(Brush::solid(0xFF00FF));
    // Pattern, source and destination bits form a number from 0 to 7 that picks a bit of the
    // table. 0xCA is 11001010: the upper half, 1100, follows the source and the lower half, 1010,
    // the destination. Here that gives 0x120056 | 0x00CD00 = 0x12CD56.
    mdc.bitBlt(0, 0, 2, 2, source, 0, 0, Rop(0xCA));
    EXPECT_EQ(colorAt(masked, 0, 0), (0x123456u & 0xFF00FFu) | (0xABCDEFu & 0x00FF00u));
    EXPECT_TRUE(ropUsesPattern(Rop(0xCA)) && ropUsesSource(Rop(0xCA)));
    EXPECT_FALSE(ropUsesPattern(Rop::SrcAnd));
    EXPECT_FALSE(ropUsesSource(Rop::PatCopy));
}

TEST(DrawRaster, MaskAndSpriteShowTheSpriteOverTheBackground)
{
    // The transparent-frame sequence: AND with a mask that is white where the frame is transparent,
    // then OR with the frame's opaque pixels on black (made by SrcErase of the frame with the mask).
    const QImage frame = twoByTwo(kRed, kWhite, kBlue, kWhite);
    const QImage mask = twoByTwo(kBlack, kWhite, kBlack, kWhite);
    QImage sprite = mask.copy();
    DrawContext sdc(sprite);
    // The sprite starts as the mask, and frame AND NOT mask then keeps the frame where the mask is
    // black and leaves black where it is white.
    sdc.bitBlt(0, 0, 2, 2, frame, 0, 0, Rop::SrcErase);
    EXPECT_EQ(colors(sprite), (std::vector<OleColor>{kRed, kBlack, kBlue, kBlack}));

    QImage display = twoByTwo(0x00FF00, 0x00FF00, 0x00FF00, 0x123456);
    DrawContext dc(display);
    // The AND has to come first, as it blackens the places the sprite will fill. Without it the OR
    // would mix the colours: green with red would give 0x00FFFF instead of red.
    dc.bitBlt(0, 0, 2, 2, mask, 0, 0, Rop::SrcAnd);
    dc.bitBlt(0, 0, 2, 2, sprite, 0, 0, Rop::SrcPaint);
    EXPECT_EQ(colors(display), (std::vector<OleColor>{kRed, 0x00FF00, kBlue, 0x123456}));
}

TEST(DrawRaster, BlitsClipToBothImagesAndMayReadTheirOwnImage)
{
    QImage source = blankImage(3, 3, kRed);
    QImage dest = blankImage(4, 4);
    DrawContext dc(dest);
    // Cutting off the row above the image also moves the start in the source, so row 0 reads
    // source row 1. Pixels without a source pixel keep their white.
    dc.bitBlt(2, -1, 5, 5, source, 1, 0, Rop::SrcCopy);
    // Destination columns 2..3 read source columns 1..2; rows 0..1 read source rows 1..2.
    EXPECT_EQ(picture(dest, {{kWhite, '.'}, {kRed, 'r'}}),
              (std::vector<std::string>{"..rr", "..rr", "....", "...."}));

    QImage strip = blankImage(5, 1);
    for (int x = 0; x < 5; ++x)
        strip.setPixel(x, 0, pixelFromColor(OleColor(x)));
    DrawContext self(strip);
    // Source and destination overlap in the same image. A plain copy from left to right would read
    // pixels it had just written and spread the first 0 over the whole strip.
    self.bitBlt(1, 0, 4, 1, strip, 0, 0, Rop::SrcCopy);
    EXPECT_EQ(colors(strip), (std::vector<OleColor>{0, 0, 1, 2, 3}));
}

TEST(DrawRaster, SourceAlphaIsIgnoredAndTheResultOpaque)
{
    // ARGB32 is not premultiplied, so the colour survives in the source even though its alpha is
    // 0; the copy must take it without blending.
    QImage source(1, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(0x12, 0x34, 0x56, 0));
    QImage dest = blankImage(1, 1);
    DrawContext dc(dest);
    dc.bitBlt(0, 0, 1, 1, source, 0, 0, Rop::SrcCopy);
    EXPECT_EQ(dest.pixel(0, 0), qRgba(0x12, 0x34, 0x56, 255));
}

TEST(DrawRaster, StretchBltTakesTheNearestPixelAndMirrors)
{
    const QImage source = twoByTwo(kRed, kBlue, kWhite, kBlack);
    const std::map<OleColor, char> legend = {
        {kRed, 'r'}, {kBlue, 'b'}, {kWhite, 'w'}, {kBlack, 'k'}, {0x00FF00, '.'}};
    QImage big = blankImage(4, 4, 0x00FF00);
    DrawContext dc(big);
    dc.stretchBlt(0, 0, 4, 4, source, 0, 0, 2, 2, Rop::SrcCopy);
    EXPECT_EQ(picture(big, legend), (std::vector<std::string>{"rrbb", "rrbb", "wwkk", "wwkk"}));

    // Shrinking takes the pixel under each destination pixel's centre: columns 1 and 3 of four.
    QImage wide = blankImage(4, 1);
    for (int x = 0; x < 4; ++x)
        wide.setPixel(x, 0, pixelFromColor(OleColor(x + 1)));
    QImage narrow = blankImage(2, 1);
    DrawContext ndc(narrow);
    // The centre of destination column x maps to (x + 0.5) * 4 / 2, that is 1 and 3, and those
    // columns hold the colours 2 and 4.
    ndc.stretchBlt(0, 0, 2, 1, wide, 0, 0, 4, 1, Rop::SrcCopy);
    EXPECT_EQ(colors(narrow), (std::vector<OleColor>{2, 4}));

    // A negative destination width mirrors onto the pixels from x + width + 1 to x.
    QImage mirrored = blankImage(4, 2, 0x00FF00);
    DrawContext mdc(mirrored);
    // The two pixels written are columns 1 and 2. Source column 0 lands on column 2 and source
    // column 1 on column 1.
    mdc.stretchBlt(2, 0, -2, 2, source, 0, 0, 2, 2, Rop::SrcCopy);
    EXPECT_EQ(picture(mirrored, legend), (std::vector<std::string>{".br.", ".kw."}));
    QImage flipped = blankImage(2, 2, 0x00FF00);
    DrawContext fdc(flipped);
    // A negative source height reads upwards from row 1, so the lower source row arrives on top.
    // XOR also shows that the flip pairs each source pixel with the right destination pixel.
    fdc.stretchBlt(0, 0, 2, 2, source, 0, 1, 2, -2, Rop::SrcInvert);
    EXPECT_EQ(colors(flipped), (std::vector<OleColor>{kWhite ^ 0x00FF00u, kBlack ^ 0x00FF00u,
                                                      kRed ^ 0x00FF00u, kBlue ^ 0x00FF00u}));
}

TEST(DrawRaster, TransparentBltSkipsTheMaskColourAlsoWhenStretching)
{
    const QImage source = twoByTwo(kRed, 0xFF00FF, 0xFF00FF, kBlue);
    // The mask colour has its own letter, so a masked pixel copied by mistake would show up as m.
    const std::map<OleColor, char> legend = {{kRed, 'r'}, {kBlue, 'b'}, {0xFF00FF, 'm'}, {kWhite, '.'}};
    QImage dest = blankImage(2, 2);
    DrawContext dc(dest);
    EXPECT_TRUE(dc.transparentBlt(0, 0, 2, 2, source, 0, 0, 2, 2, 0xFF00FF));
    EXPECT_EQ(picture(dest, legend), (std::vector<std::string>{"r.", ".b"}));

    QImage big = blankImage(5, 4);
    DrawContext bdc(big);
    // Nearest-pixel stretching makes no blended colours, so the mask colour still matches exactly
    // and whole 2 by 2 blocks stay white. Unlike stretchBlt, this call refuses a negative width,
    // as the last check shows.
    EXPECT_TRUE(bdc.transparentBlt(1, 0, 4, 4, source, 0, 0, 2, 2, 0xFF00FF));
    EXPECT_EQ(picture(big, legend), (std::vector<std::string>{".rr..", ".rr..", "...bb", "...bb"}));
    EXPECT_FALSE(bdc.transparentBlt(0, 0, -2, 2, source, 0, 0, 2, 2, 0xFF00FF));
}

TEST(DrawRaster, FocusRectangleDotsAndErase)
{
    QImage image = blankImage(7, 6);
    const QImage before = image.copy();
    DrawContext dc(image);
    // Right and bottom are exclusive. Dots are inverted, and the pixels between them are XORed
    // with the text colour, which is black here and so changes nothing.
    dc.drawFocusRect(1, 1, 6, 5);
    // The frame of columns 1..5 and rows 1..4; the dots fall where x + y is odd.
    EXPECT_EQ(picture(image, {{kWhite, '.'}, {kBlack, '#'}}),
              (std::vector<std::string>{".......", "..#.#..", ".#...#.", ".......", ".#.#.#.", "......."}));
    dc.drawFocusRect(1, 1, 6, 5);
    EXPECT_EQ(image, before);

    // The other pixels of the frame are XORed with the text colour.
    dc.setTextColor(kRed);
    // (0, 0) has an even sum and becomes 0xFFFFFF ^ 0x0000FF = 0xFFFF00; (1, 0) has an odd sum and
    // is inverted to black.
    dc.drawFocusRect(0, 0, 2, 2);
    EXPECT_EQ(colorAt(image, 0, 0), kWhite ^ kRed);
    EXPECT_EQ(colorAt(image, 1, 0), kBlack);
    EXPECT_EQ(colorAt(image, 1, 1), kWhite ^ kRed);

    QImage row = blankImage(4, 1);
    DrawContext rdc(row);
    // Neither a rectangle one pixel high nor one whose right side lies left of its left side draws
    // anything. Otherwise dots would appear at columns 1 and 3.
    rdc.drawFocusRect(0, 0, 4, 1);
    rdc.drawFocusRect(3, 0, 0, 1);
    EXPECT_TRUE(changedPixels(row).empty());
}

} // namespace
} // namespace plendra::test
