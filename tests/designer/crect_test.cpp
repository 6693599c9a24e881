/*
 * Checks the designer's integer rectangle: point tests, lines stored as ordered edges, width
 * arithmetic, and the exchange of edges with a control. The controls are RectBox labels placed in
 * twips on a plain widget, whose screen origin the pixel conversion uses. Operations that can fail
 * return a result, so the tests look at ok() as well as at the edges.
 */
#include "designer/crect.h"
#include "toolkit/control.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

class RectBox : public QLabel, public Control
{
public:
    explicit RectBox(QWidget *parent) : QLabel(parent), Control(this) {}
};

TEST(CRect, PointTestIncludesLeftAndTopEdgesOnly)
{
    CRect r;
    r.setRight(10);
    r.setBottom(10);
    struct Case
    {
        double x, y;
        bool inside;
    };
    // Points are compared unrounded: 9.99 rounded to 10 would fall outside, and -0.01 rounded to 0
    // would fall inside.
    for (const Case &c : {Case{0, 0, true}, Case{9.99, 9.99, true}, Case{10, 5, false}, Case{5, 10, false},
                          Case{-0.01, 5, false}})
        EXPECT_EQ(r.PtInRect(c.x, c.y), c.inside) << c.x << "," << c.y;
    CRect empty;
    empty.setLeft(5);
    empty.setRight(5);
    empty.setBottom(10);
    EXPECT_FALSE(empty.PtInRect(5, 5));
}

TEST(CRect, LineKeepsItsDirectionThroughARoundTrip)
{
    CRect r;
    r.SetRectToLine(100, 200, 50, 20);
    EXPECT_EQ(r.Left(), 50);
    EXPECT_EQ(r.Top(), 20);
    EXPECT_EQ(r.Right(), 100);
    EXPECT_EQ(r.Bottom(), 200);
    // The ordered edges alone cannot tell which corner the line started from; the flags keep that
    // for the way back.
    EXPECT_EQ(r.lineFlags(), 3);
    const auto e = r.SetLineToRect();
    EXPECT_EQ(e.x1, 100);
    EXPECT_EQ(e.y1, 200);
    EXPECT_EQ(e.x2, 50);
    EXPECT_EQ(e.y2, 20);
}

TEST(CRect, SetCtrlToRectPutsEdgesInOrderFirst)
{
    QWidget page;
    RectBox b(&page);
    CRect r;
    r.setLeft(300);
    r.setRight(100);
    r.setBottom(50);
    r.SetCtrlToRect(b);
    EXPECT_FLOAT_EQ(b.Left(), 100);
    EXPECT_FLOAT_EQ(b.Width(), 200);
}

TEST(CRect, WidthLetAndOverflow)
{
    CRect r;
    r.setLeft(40);
    ASSERT_TRUE(r.setWidth(0).ok());
    EXPECT_EQ(r.Right(), 40);
    ASSERT_TRUE(r.setWidth(-10).ok());
    EXPECT_EQ(r.Right(), 30);
    r.setLeft(-2147483647 - 1);
    r.setRight(2147483647);
    // 2147483647 - (-2147483648) is 4294967295, which no 32-bit int holds.
    const auto w = r.Width();
    ASSERT_FALSE(w.ok());
    EXPECT_EQ(w.error().number, 6);
    r.setLeft(2147483000);
    EXPECT_FALSE(r.setWidth(1000).ok());
    // The failed call leaves the old right edge in place.
    EXPECT_EQ(r.Right(), 2147483647);
}

TEST(CRect, TwipsToScreenAndBackSnapsEachEdgeToTheNearestPixel)
{
    QWidget page;
    page.move(40, 30);
    page.resize(400, 300);
    page.show();
    RectBox b(&page);
    ASSERT_TRUE(b.Move(100, 100, 1000, 1000).ok());
    CRect r;
    r.SetRectToCtrl(b);
    r.TwipsToScreen(b);
    const QPoint origin = page.mapToGlobal(QPoint(0, 0));
    // At 15 twips a pixel, 100 is 6.67 and goes to 7, while 1100 is 73.33 and goes to 73. Back in
    // twips these are 105 and 1095, hence the width of 990.
    EXPECT_EQ(r.Left(), origin.x() + 7);
    EXPECT_EQ(r.Right(), origin.x() + 73);
    r.ScreenToTwips(b);
    r.SetCtrlToRect(b);
    EXPECT_FLOAT_EQ(b.Left(), 105);
    EXPECT_FLOAT_EQ(b.Width(), 990);
}

TEST(CRect, RoundsHalvesToEvenWhenTakingAControl)
{
    QWidget page;
    RectBox b(&page);
    ASSERT_TRUE(b.Move(2.5f, 3.5f, 10, 10).ok());
    CRect r;
    r.SetRectToCtrl(b);
    EXPECT_EQ(r.Left(), 2);
    EXPECT_EQ(r.Top(), 4);
    EXPECT_EQ(r.Right(), 12);
    EXPECT_EQ(r.Bottom(), 14);
}

} // namespace
} // namespace plendra::test
