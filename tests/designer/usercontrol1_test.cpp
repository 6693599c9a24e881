/*
 * Checks how the resizer and the control bound to it follow each other, in twips, at 15 twips to
 * the pixel. The first fixture puts a bare resizer and a simple control on a plain widget and
 * covers binding, handle drags and body drags with move mode off and on. The second takes the
 * designer's own resizer, already in move mode, round a link label and checks that handle drags
 * stay separate from body drags. Both send mouse events to the handles or the body and then
 * compare the positions and sizes of the two.
 */
#include "designer/usercontrol1.h"

#include "controls/linklabel.h"
#include "designer/form1.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// A minimal control to bind. QLabel stands first among the bases, so the widget part is already
// built when Control receives the pointer to it.
class Box : public QLabel, public Control
{
public:
    explicit Box(QWidget *parent) : QLabel(parent), Control(this) {}
};

class Resizer : public ::testing::Test
{
protected:
    Resizer()
    {
        page.resize(800, 600);
        (void)box.Move(1000, 1000, 2000, 500);
        box.show();
        resizer.show();
        page.show();
    }
    // Drags with the left button on handle i from `from` to `to` (pixels of the handle).
    void dragHandle(int i, QPoint from, QPoint to)
    {
        QWidget *h = resizer.handle(i);
        QTest::mousePress(h, Qt::LeftButton, {}, from);
        // Built by hand so that it carries the left button as held down. The global position is
        // taken before the event is sent, while the handle is still where it was pressed.
        QMouseEvent move(QEvent::MouseMove, to, h->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(h, &move);
        QTest::mouseRelease(h, Qt::LeftButton, {}, to);
    }
    // Declaration order matters: members are destroyed in reverse, so the resizer and the box
    // leave their parent before the page goes. With the page destroyed first, it would delete
    // children that were never allocated on the heap.
    QWidget page;
    Box box{&page};
    UserControl1 resizer{&page};
};

TEST_F(Resizer, BindingLaysItRoundTheControl)
{
    // The resizer stands 100 twips outside the box on each side: 1000 - 100 = 900 for its corner,
    // 2000 + 200 = 2200 and 500 + 200 = 700 for its size.
    resizer.setBoundControl(&box);
    EXPECT_FLOAT_EQ(resizer.Left(), 900);
    EXPECT_FLOAT_EQ(resizer.Top(), 900);
    EXPECT_FLOAT_EQ(resizer.Width(), 2200);
    EXPECT_FLOAT_EQ(resizer.Height(), 700);
    EXPECT_EQ(resizer.frame()->geometry(), QRect(6, 6, 133, 33));
    EXPECT_EQ(resizer.handle(7)->geometry().topLeft(), QPoint(140, 40));
    EXPECT_FALSE(resizer.MoveMode());
}

TEST_F(Resizer, RightHandleDragWidensByTheDistanceFromTheHandlesLeftEdge)
{
    resizer.setBoundControl(&box);
    // Pressed 3 px (45 twips) right of the handle's left edge, moved 20 px (300 twips) on.
    dragHandle(4, QPoint(3, 3), QPoint(23, 3));
    EXPECT_FLOAT_EQ(resizer.Width(), 2200 + 345);
    EXPECT_FLOAT_EQ(box.Width(), 2000 + 345);
    EXPECT_FLOAT_EQ(box.Left(), 1000);
}

TEST_F(Resizer, LeftHandleDraggedPastTheRightEdgeShiftsBothWithoutResizing)
{
    resizer.setBoundControl(&box);
    // The resizer is 2200 twips wide, so 2200 - 2400 = -200. In this case both are shifted by the
    // full 2400 and keep their widths.
    dragHandle(3, QPoint(0, 0), QPoint(160, 0)); // 2400 twips: the width would go negative
    EXPECT_FLOAT_EQ(resizer.Left(), 900 + 2400);
    EXPECT_FLOAT_EQ(resizer.Width(), 2200);
    EXPECT_FLOAT_EQ(box.Left(), 1000 + 2400);
    EXPECT_FLOAT_EQ(box.Width(), 2000);
}

TEST_F(Resizer, NarrowerThanTwoHandlesIsLaidRoundTheControlAgain)
{
    resizer.setBoundControl(&box);
    // Here the resizer itself would still be 2200 - 2100 = 100 wide, so this is not the shifting
    // case above. The box keeps its place and size, and the resizer returns to it.
    dragHandle(3, QPoint(0, 0), QPoint(140, 0)); // 2100 twips: the box would be -100 wide
    EXPECT_FLOAT_EQ(box.Left(), 1000);
    EXPECT_FLOAT_EQ(box.Width(), 2000);
    EXPECT_FLOAT_EQ(resizer.Left(), 900);
    EXPECT_FLOAT_EQ(resizer.Width(), 2200);
}

TEST_F(Resizer, BodyDragMovesBothOnlyInMoveMode)
{
    resizer.setBoundControl(&box);
    QSignalSpy downs(&resizer, &UserControl1::MouseDown);
    // With move mode off, the body press is still reported through MouseDown, but the box stays
    // put.
    QTest::mousePress(&resizer, Qt::LeftButton, {}, QPoint(50, 20));
    QTest::mouseRelease(&resizer, Qt::LeftButton, {}, QPoint(60, 30));
    EXPECT_EQ(downs.count(), 1);
    EXPECT_FLOAT_EQ(box.Left(), 1000);

    resizer.setMoveMode(true);
    QTest::mousePress(&resizer, Qt::LeftButton, {}, QPoint(50, 20));
    // The test sends no move in between, so the release position alone brings the 10 px, or 150
    // twips, each way: the box goes from 1000 to 1150, the resizer from 900 to 1050.
    QTest::mouseRelease(&resizer, Qt::LeftButton, {}, QPoint(60, 30));
    EXPECT_FLOAT_EQ(box.Left(), 1150);
    EXPECT_FLOAT_EQ(box.Top(), 1150);
    EXPECT_FLOAT_EQ(resizer.Left(), 1050);
}

TEST_F(Resizer, BindingNothingMovesNothing)
{
    // Unbinding leaves the resizer where the last binding laid it, at 900, instead of moving it to
    // some default place.
    resizer.setBoundControl(&box);
    resizer.setBoundControl(nullptr);
    EXPECT_EQ(resizer.BoundControl(), nullptr);
    EXPECT_FLOAT_EQ(resizer.Left(), 900);
}

// The designer's own resizer, in move mode as the program sets it up, round a link label.
class FormResizer : public AppFixture
{
protected:
    FormResizer() : form(app().form1())
    {
        app().mdiForm1().show();
        form.parentWidget()->show();
        form.show();
        link = form.lnk.load(1).value();
        (void)link->Move(1500, 1500, 1500, 300);
        link->show();
        form.Resizer->setBoundControl(link);
        form.Resizer->show();
    }
    Form1 &form;
    LinkLabel *link = nullptr;
};

TEST_F(FormResizer, AHandleDragInMoveModeOnlySizesAndRaisesNoBodyEvent)
{
    UserControl1 &resizer = *form.Resizer;
    ASSERT_TRUE(resizer.MoveMode());
    QSignalSpy downs(&resizer, &UserControl1::MouseDown);
    QSignalSpy moves(&resizer, &UserControl1::MouseMove);
    QSignalSpy ups(&resizer, &UserControl1::MouseUp);
    struct Case
    {
        int handle;
        float width, height; // added to the link label's size by a drag of (20, 10) px from (3, 3)
    };
    // The first move puts the handle's corner under the pointer: 23 x 13 px, 345 x 195 twips.
    const Case cases[] = {{4, 345, 0}, {6, 0, 195}, {7, 345, 195}};
    for (const Case &c : cases) {
        // Sizes are read afresh for each case because the drags add up: 1500 x 300 becomes 1845 x
        // 300, then 1845 x 495, then 2190 x 690. The top-left corner stays fixed throughout, as
        // these handles pull only the right and bottom edges.
        const float width = link->Width(), height = link->Height();
        QWidget *h = resizer.handle(c.handle);
        QTest::mousePress(h, Qt::LeftButton, {}, QPoint(3, 3));
        QMouseEvent move(QEvent::MouseMove, QPointF(23, 13), h->mapToGlobal(QPointF(23, 13)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(h, &move);
        QTest::mouseRelease(h, Qt::LeftButton, {}, QPoint(23, 13));
        EXPECT_FLOAT_EQ(link->Left(), 1500) << c.handle;
        EXPECT_FLOAT_EQ(link->Top(), 1500) << c.handle;
        EXPECT_FLOAT_EQ(link->Width(), width + c.width) << c.handle;
        EXPECT_FLOAT_EQ(link->Height(), height + c.height) << c.handle;
        EXPECT_FLOAT_EQ(resizer.Left(), 1400) << c.handle;
        EXPECT_FLOAT_EQ(resizer.Top(), 1400) << c.handle;
    }
    // A handle drag that leaked through to the body would show up in these counts, and in move
    // mode it could shift the link label as well as size it.
    EXPECT_EQ(downs.count(), 0);
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(ups.count(), 0);

    // The body still moves both.
    QTest::mousePress(&resizer, Qt::LeftButton, {}, QPoint(50, 10));
    QTest::mouseRelease(&resizer, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_EQ(downs.count(), 1);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_FLOAT_EQ(link->Left(), 1650);
    EXPECT_FLOAT_EQ(link->Top(), 1650);
}

} // namespace
} // namespace plendra::test
