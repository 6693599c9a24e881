// A context whose image holds only a window of the surface draws in that window exactly the pixels a
// full-size image gets there: what a huge control keeps of its face is its face.
#include "drawpicture_test.h"
#include "toolkit/drawcontext.h"
#include "toolkit/region.h"

#include <QFont>
#include <gtest/gtest.h>
#include <random>

namespace plendra::test {
namespace {

// One random drawing call made on both contexts, in surface coordinates.
void drawRandom(std::mt19937 &random, DrawContext &dc, const QImage &source, int step)
{
    // Reaches past the right and bottom of the 120 by 100 surface that starts at (-40, -40), so
    // shapes also cross its edges or miss it. The order of two corners is left to chance, so boxes
    // come reversed as well.
    std::uniform_int_distribution<int> near(-40, 110);
    const auto c = [&] { return near(random); };
    // The choices come from random and step and none from dc. Both contexts must use up the same
    // values in a call, or their generators drift apart and later steps compare different
    // drawings.
    dc.setPen(Pen{OleColor(random() & 0xFFFFFF), int(random() % 7), PenStyle(random() % 6)});
    dc.setBrush(Brush{BrushStyle(random() % 3), OleColor(random() & 0xFFFFFF), HatchStyle(random() % 6)});
    dc.setMix(Rop2(1 + random() % 16));
    dc.setBackgroundMode(random() % 2 ? BackgroundMode::Opaque : BackgroundMode::Transparent);
    const QPoint points[] = {{c(), c()}, {c(), c()}, {c(), c()}, {c(), c()}};
    // 1500 steps reach each of the 17 kinds 88 or 89 times; the default branch is kind 16.
    switch (step % 17) {
    case 0:
        dc.moveTo(c(), c());
        dc.lineTo(c(), c());
        dc.lineTo(c(), c());
        break;
    case 1:
        dc.polyline(points);
        break;
    case 2:
        dc.rectangle(c(), c(), c(), c());
        break;
    case 3:
        dc.ellipse(c(), c(), c(), c());
        break;
    case 4:
        dc.roundRect(c(), c(), c(), c(), c() / 4, c() / 4);
        break;
    case 5:
        dc.polygon(points);
        break;
    case 6:
        dc.fillRect(c(), c(), c(), c(), Brush::hatched(HatchStyle(random() % 6), 0x3366));
        break;
    case 7:
        dc.frameRect(c(), c(), c(), c(), Brush::hatched(HatchStyle::DiagonalCross, 0xFF));
        break;
    case 8:
        dc.drawFocusRect(c(), c(), c(), c());
        break;
    case 9:
        dc.patBlt(c(), c(), c(), c(), Rop(random() & 0xFF));
        break;
    case 10:
        // The source offsets run from -5 to 13 while the source is 9 by 7, so parts of the copy
        // can lie outside it.
        dc.bitBlt(c(), c(), c(), c(), source, c() / 8, c() / 8, Rop(random() & 0xFF));
        break;
    case 11:
        dc.stretchBlt(c(), c(), c(), c(), source, 0, 0, 1 + random() % 9, 1 + random() % 7, Rop(random() & 0xFF));
        break;
    case 12:
        dc.transparentBlt(c(), c(), 1 + random() % 60, 1 + random() % 60, source, 0, 0, 9, 7, 0x123456);
        break;
    case 13: {
        const TriVertex v[] = {TriVertex::fromColor(c(), c(), 0xFF), TriVertex::fromColor(c(), c(), 0),
                               TriVertex::fromColor(c(), c(), 0xFF00)};
        const GradientTriangle t[] = {{0, 1, 2}};
        const GradientRect r[] = {{0, 1}};
        dc.gradientFill(v, t);
        dc.gradientFill(v, r, GradientDirection(random() % 2));
        break;
    }
    case 14:
        dc.fillRegion(Region::fromEllipse(c(), c(), c(), c()), Brush::hatched(HatchStyle::Cross, 0xFF00));
        break;
    case 15:
        dc.setTextColor(OleColor(random() & 0xFFFFFF));
        dc.setFont(QFont(QStringLiteral("DejaVu Sans"), 11), random() % 2 ? 0 : 900);
        dc.textOut(c(), c(), QStringLiteral("Wg"));
        break;
    default:
        dc.setPixel(c(), c(), OleColor(random() & 0xFFFFFF));
        break;
    }
}

TEST(DrawWindow, AWindowOfTheSurfaceGetsTheSamePixelsAsTheWholeSurface)
{
    const QImage source = [] {
        QImage s = blankImage(9, 7, 0x123456);
        // One pixel per column, a row lower each time and back to the top after row 6, in nine
        // colours, so that a shift in x or y is visible.
        for (int i = 0; i < 9; ++i)
            s.setPixel(i, i % 7, pixelFromColor(OleColor(0x10203 * (i + 1))));
        return s;
    }();
    // Odd offsets, so hatches, the focus checkerboard and dashes would show any misalignment.
    for (const QPoint origin : {QPoint(0, 0), QPoint(31, 19), QPoint(-7, 13), QPoint(45, -3)}) {
        SCOPED_TRACE(testing::Message() << origin.x() << "," << origin.y());
        QImage whole = blankImage(120, 100);
        // Surface point (-40, -40) is pixel (0, 0) here, so the window is moved by 40 each way
        // before it is copied out of this image.
        DrawContext full(whole, QPoint(-40, -40));
        const QRect window(origin, QSize(23, 17));
        QImage part = whole.copy(window.translated(40, 40));
        DrawContext windowed(part, origin);
        // Equal seeds give both contexts the same calls.
        std::mt19937 a(7), b(7);
        for (int step = 0; step < 1500; ++step) {
            drawRandom(a, full, source, step);
            drawRandom(b, windowed, source, step);
            // Compared after each step, because mixes and raster operations read what is already
            // there, and an early difference would spread through later ones.
            ASSERT_EQ(part, whole.copy(window.translated(40, 40))) << "step " << step;
        }
    }
}

TEST(DrawWindow, PixelReadsAndTheCurrentPositionAreInSurfaceCoordinates)
{
    QImage part = blankImage(10, 10);
    // The image stands for columns 1000 to 1009 and rows 2000 to 2009, so (1003, 2004) lands on
    // its pixel (3, 4).
    DrawContext dc(part, QPoint(1000, 2000));
    EXPECT_EQ(dc.setPixel(1003, 2004, kRed), kRed);
    EXPECT_EQ(colorAt(part, 3, 4), kRed);
    EXPECT_EQ(dc.pixel(1003, 2004), kRed);
    EXPECT_EQ(dc.pixel(3, 4), kInvalidColor) << "outside the window";
    dc.moveTo(1001, 2001);
    dc.lineTo(1005, 2001);
    // The position moves on to the end point although the line does not paint that pixel.
    EXPECT_EQ(dc.currentPosition(), QPoint(1005, 2001));
    EXPECT_EQ(colorAt(part, 1, 1), kBlack);
    EXPECT_EQ(colorAt(part, 4, 1), kBlack);
    EXPECT_EQ(colorAt(part, 5, 1), kWhite) << "the end point left out";
}

} // namespace
} // namespace plendra::test
