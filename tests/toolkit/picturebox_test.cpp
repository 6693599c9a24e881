/*
 * Checks a picture box that keeps its drawing in an image, by comparing pixels of that image with
 * pixels grabbed from the widget. Sizes go in as twips and the image comes out in pixels, 15 twips
 * to one here, so a box of 600 twips without a border has an image 40 pixels wide. Tests that
 * compare pixels switch the border off first, so that a point in the image is the same point in
 * the grab.
 */
#include "toolkit/picturebox.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

TEST(PictureBox, AutoRedrawImageSurvivesRepaintHideAndShow)
{
    QWidget page;
    PictureBox box(&page);
    box.setAutoRedraw(true);
    box.setBorderStyle(0);
    box.setBackColor(rgb(255, 255, 255));
    ASSERT_TRUE(box.Move(0, 0, 600, 600).ok());
    page.show();
    box.show();
    {
        // The block ends the painter before the box is refreshed and grabbed, so no painter is
        // still active on the image when it is read.
        QPainter p(&box.image());
        p.fillRect(QRect(10, 10, 5, 5), Qt::blue);
    }
    box.Refresh();
    EXPECT_EQ(box.grab().toImage().pixelColor(12, 12), QColor(Qt::blue));
    box.hide();
    box.show();
    box.repaint();
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(12, 12), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(30, 30), QColor(Qt::white));
}

TEST(PictureBox, GrowingKeepsTheDrawingAndClsClearsToBackgroundAndPicture)
{
    PictureBox box;
    box.setBorderStyle(0);
    box.setBackColor(rgb(0, 255, 0));
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(Qt::red);
    box.setPicture(Picture::fromImage(dot));
    ASSERT_TRUE(box.Move(0, 0, 300, 300).ok());
    // The blue point lies outside the 2 by 2 picture, so it can only come from drawing: it must
    // outlive the growth from 20 to 40 pixels and vanish with `Cls`.
    box.image().setPixelColor(10, 10, Qt::blue);
    ASSERT_TRUE(box.Move(0, 0, 600, 600).ok());
    ASSERT_EQ(box.image().size(), QSize(40, 40));
    EXPECT_EQ(box.image().pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(box.image().pixelColor(35, 35), QColor(0, 255, 0));
    // Moved off zero so that the check after `Cls` sees a real reset.
    box.setCurrentX(100);
    box.Cls();
    EXPECT_EQ(box.image().pixelColor(10, 10), QColor(0, 255, 0));
    EXPECT_EQ(box.image().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(box.CurrentX(), 0.f);
}

// A box dressed and sized several times before it is drawn on or shown, as a page load does, holds
// the image of its last size, background and picture; so does one whose back colour changes after.
TEST(PictureBox, TheImageFollowsEverySettingMadeBeforeItIsFirstUsed)
{
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(Qt::red);
    PictureBox templ;
    templ.setBackColor(rgb(0, 0, 255));
    templ.setPicture(Picture::fromImage(dot));
    PictureBox box;
    box.copySettingsFrom(templ);
    box.setBorderStyle(0);
    ASSERT_TRUE(box.Move(0, 0, 300, 300).ok());
    ASSERT_TRUE(box.Move(0, 0, 450, 150).ok());
    box.setBackColor(rgb(0, 255, 0));
    // 450 by 150 twips give 30 by 10 pixels. The point at x = 20 lies just outside the earlier 20
    // pixel width, so it exists only if the last size was taken.
    ASSERT_EQ(box.image().size(), QSize(30, 10));
    EXPECT_EQ(box.image().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(box.image().pixelColor(20, 5), QColor(0, 255, 0));
    EXPECT_EQ(box.grab().toImage().pixelColor(20, 5), QColor(0, 255, 0));
    box.setBackColor(rgb(255, 255, 0));
    EXPECT_EQ(box.grab().toImage().pixelColor(20, 5), QColor(255, 255, 0));
    EXPECT_EQ(box.image().pixelColor(1, 1), QColor(Qt::red));
}

TEST(PictureBox, ScaleModeAndBorderGiveTheInnerSize)
{
    PictureBox box;
    ASSERT_TRUE(box.Move(0, 0, 1500, 750).ok());
    EXPECT_EQ(box.borderWidth(), 2);
    // 1500 twips are 100 pixels, less a border of 2 on both sides: 96. The height goes the same
    // way, 750 twips to 50 and then 46.
    EXPECT_FLOAT_EQ(box.ScaleWidth(), 96 * 15.f);
    box.setScaleMode(3);
    EXPECT_FLOAT_EQ(box.ScaleWidth(), 96.f);
    EXPECT_FLOAT_EQ(box.ScaleHeight(), 46.f);
    EXPECT_EQ(box.image().size(), QSize(96, 46));
}

TEST(PictureBox, ResizeOncePerChangeSoAHandlerMayPutTheSizeBack)
{
    // The page's timers keep themselves 420 twips square this way.
    PictureBox timer;
    QSignalSpy resizes(&timer, &PictureBox::Resize);
    // Setting a size inside the handler can raise Resize again, nested in the first. This ends
    // only because setting 420 on a box already at 420 raises nothing.
    QObject::connect(&timer, &PictureBox::Resize, &timer, [&] {
        (void)timer.setWidth(420);
        (void)timer.setHeight(420);
    });
    ASSERT_TRUE(timer.Move(20, 20, 1000, 1000).ok());
    EXPECT_FLOAT_EQ(timer.Width(), 420.f);
    EXPECT_FLOAT_EQ(timer.Height(), 420.f);
    EXPECT_FLOAT_EQ(timer.Left(), 20.f);
    const int afterMove = int(resizes.count());
    timer.setLeft(40);
    // A move that leaves the size alone must not raise Resize.
    EXPECT_EQ(resizes.count(), afterMove);
}

TEST(PictureBox, WithoutAutoRedrawPaintAsksTheOwnerToDraw)
{
    PictureBox box;
    box.setBorderStyle(0);
    ASSERT_TRUE(box.Move(0, 0, 300, 300).ok());
    int paints = 0;
    QObject::connect(&box, &PictureBox::Paint, &box, [&] {
        ++paints;
        box.image().setPixelColor(3, 3, Qt::magenta);
    });
    box.show();
    EXPECT_EQ(box.grab().toImage().pixelColor(3, 3), QColor(Qt::magenta));
    // Showing and grabbing may each ask for a paint, so only a lower bound holds.
    EXPECT_GE(paints, 1);
}

} // namespace
} // namespace plendra::test
