// A page's objects are one stack. A page of more objects than its stack packs together behaves as if the
// page held them all: presses sent through the window reach the object under the pointer, bring-to-front
// and send-to-back stack across the packing, the handles keep their place in the stacking without
// splitting it, and the order of the stack, the order presses find and the Tab order agree after every
// edit a user makes. The accessible tree holds each object once, under the page.
#include "controls/shapedbutton.h"
#include "designer/kindcodes.h"
#include "selectiontest.h"
#include "toolkit/accessiblefactory.h"
#include "toolkit/objectstack.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace plendra::test {
namespace {

// More than one layer of the stack's packing holds.
constexpr int kManyObjects = 130;

class ObjectStackTest : public SelectionTest
{
protected:
    // As the program does before its first window.
    static void SetUpTestSuite() { installAccessibleFactory(); }

    ObjectStackTest() { form.page.assign(QStringLiteral("1")); }

    ObjectStack &stack() { return form.objectStack(); }

    // The first label, then enough more far off to fill its layer, then the last one over the right
    // half of the first: the first and the last are packed apart.
    void placeFirstAndLast()
    {
        first = placeAt(form.Label1, 1, 1500, 1500);
        for (int i = 2; i < kManyObjects; ++i)
            placeAt(form.Label1, i, float(6000 + 15 * i), 6000);
        last = placeAt(form.Label1, kManyObjects, 2250, 1500);
        QApplication::processEvents();
    }

    // The widget Qt routes a press at this page point to, once the event loop has run.
    QWidget *routedTo(QPoint at)
    {
        QApplication::processEvents();
        return form.childAt(at);
    }
    static bool isIn(const QWidget *w, const QWidget *object)
    {
        return w && object && (w == object || object->isAncestorOf(w));
    }
    static bool isIn(const QWidget *w, const Control &object) { return isIn(w, object.widget()); }
    // A left press and release through the window, where the platform delivers the user's.
    void pressThroughWindow(QPoint at)
    {
        QWidget *top = form.window();
        QWindow *window = top->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint inWindow = form.mapTo(top, at);
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow);
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow);
        endDrag();
    }
    void command(const char *code) { form.t.setText(QString::fromLatin1(code)); }

    // The objects of the stack in the order the page's focus chain goes through them.
    QList<QWidget *> focusOrder()
    {
        QList<QWidget *> order;
        for (QWidget *w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
            if (stack().contains(*w))
                order.append(w);
        return order;
    }

    // At `at`, presses find the stack's objects there from the top down: each hidden in turn uncovers
    // the next, for Qt's routing and for the stack alike.
    void expectPressesFollowTheStack(QPoint at)
    {
        QList<QWidget *> there;
        for (QWidget *w : stack().objects())
            if (!w->isHidden() && w->geometry().contains(at) &&
                (w->mask().isEmpty() || w->mask().contains(at - w->pos())))
                there.prepend(w); // topmost first
        ASSERT_GE(there.size(), 2) << "a pile to look into";
        for (QWidget *w : there) {
            EXPECT_EQ(stack().objectAt(at), w);
            EXPECT_TRUE(isIn(routedTo(at), w)) << w->objectName().toStdString();
            w->hide();
        }
        for (QWidget *w : there)
            w->show();
        QApplication::processEvents();
    }
    // The page's face lists the page's widgets as the stack has them now, whatever it handed out before.
    void expectAccessibleFaceFollowsTheStack()
    {
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(&form);
        ASSERT_NE(page, nullptr);
        const QList<QWidget *> widgets = stack().pageWidgets();
        ASSERT_EQ(page->childCount(), widgets.size());
        for (int i = 0; i < widgets.size(); ++i) {
            QAccessibleInterface *child = page->child(i);
            ASSERT_NE(child, nullptr) << i;
            EXPECT_EQ(child->object(), widgets.at(i)) << i;
            EXPECT_EQ(page->indexOfChild(child), i) << i;
        }
    }
    void expectOrdersAgree(QPoint at, bool restackedSinceMade)
    {
        expectAccessibleFaceFollowsTheStack();
        expectPressesFollowTheStack(at);
        EXPECT_EQ(focusOrder(), stack().tabOrder());
        if (!restackedSinceMade)
            EXPECT_EQ(stack().tabOrder(), stack().objects());
    }

    Label *first = nullptr;
    Label *last = nullptr;
    const QPoint firstOnly{105, 110}; // the left half of the first label only
    const QPoint overlap{175, 110};   // both labels
};

TEST_F(ObjectStackTest, PressesReachTheObjectUnderThePointerWhereverItIsPacked)
{
    placeFirstAndLast();
    EXPECT_GE(stack().layerCount(), 2);
    EXPECT_TRUE(isIn(routedTo(firstOnly), *first));
    EXPECT_TRUE(isIn(routedTo(overlap), *last));
    pressThroughWindow(firstOnly);
    EXPECT_EQ(form.copy_id.text(), kind::Label);
    EXPECT_EQ(form.lb.text(), QStringLiteral("1"));
    pressThroughWindow(overlap);
    EXPECT_EQ(form.lb.text(), QString::number(kManyObjects));

    // Moved away, hidden, or shown again, the upper object takes its place in the routing with it: a
    // press that comes before the event loop has run finds it where it is now.
    (void)last->Move(9000, 300);
    EXPECT_EQ(stack().objectAt(overlap), first->widget());
    pressThroughWindow(overlap);
    EXPECT_EQ(form.lb.text(), QStringLiteral("1"));
    EXPECT_TRUE(isIn(routedTo(QPoint(605, 25)), *last));
    (void)last->Move(2250, 1500);
    pressThroughWindow(overlap);
    EXPECT_EQ(form.lb.text(), QString::number(kManyObjects));
    last->hide();
    EXPECT_TRUE(isIn(routedTo(overlap), *first));
    last->show();
    EXPECT_TRUE(isIn(routedTo(overlap), *last));

    // A page made larger is covered too.
    ASSERT_TRUE(form.setWidth(15.f * 3000).ok());
    (void)last->Move(15.f * 2900, 1500);
    EXPECT_TRUE(isIn(routedTo(QPoint(2905, 105)), *last));
}

// Within an object's rectangle, a press its shape leaves out reaches what lies beneath: the picture
// button's rounded picture leaves out its left edge.
TEST_F(ObjectStackTest, APressAShapedObjectLeavesOutReachesTheObjectBeneath)
{
    placeFirstAndLast();
    ShapedButton *shaped = placeAt(form.imageover, 1, 1500, 1500);
    QWidget *button = shaped->widget();
    const QPoint leftOut(0, button->height() / 2);
    const QPoint taken = button->rect().center();
    ASSERT_FALSE(button->mask().isEmpty());
    ASSERT_FALSE(button->mask().contains(leftOut));
    ASSERT_TRUE(button->mask().contains(taken));

    EXPECT_TRUE(isIn(routedTo(button->pos() + leftOut), *first));
    EXPECT_TRUE(isIn(routedTo(button->pos() + taken), *shaped));
    EXPECT_EQ(stack().objectAt(button->pos() + leftOut), first->widget());
    pressThroughWindow(button->pos() + leftOut);
    EXPECT_EQ(form.copy_id.text(), kind::Label);
    EXPECT_EQ(form.lb.text(), QStringLiteral("1"));
}

TEST_F(ObjectStackTest, BringToFrontAndSendToBackStackAcrossThePacking)
{
    placeFirstAndLast();
    first->ZOrder(0);
    EXPECT_EQ(stack().objects().constLast(), first->widget());
    EXPECT_TRUE(isIn(routedTo(overlap), *first));
    pressThroughWindow(overlap);
    EXPECT_EQ(form.lb.text(), QStringLiteral("1"));
    first->ZOrder(1);
    EXPECT_EQ(stack().objects().constFirst(), first->widget());
    EXPECT_TRUE(isIn(routedTo(overlap), *last));
    last->ZOrder(1);
    EXPECT_TRUE(isIn(routedTo(overlap), *first));
    EXPECT_LT(stack().indexOf(*last->widget()), stack().indexOf(*first->widget()));

    // The page's dot grid goes beneath everything on the page.
    form.f->ZOrder(1);
    EXPECT_EQ(stack().pageWidgets().constFirst(), form.f->widget());
    EXPECT_FALSE(stack().contains(*form.f->widget()));
}

// A press on a button brings the handles to the front; an object added afterwards goes above them, in
// the top layer while it has room. Where it covers a handle, the press is the object's.
TEST_F(ObjectStackTest, AnObjectAddedAfterAPressCoversTheHandlesInTheSameLayer)
{
    command("6");
    StyleButton *pressed = form.Command1.find(1);
    ASSERT_NE(pressed, nullptr);
    (void)pressed->Move(3000, 3000, 1500, 750);
    QApplication::processEvents();
    pressOnly(*pressed);
    endDrag();
    PictureBox *handle = form.picHandle.find(0);
    ASSERT_TRUE(handle && handle->isVisible());
    const QPoint onHandle = handle->geometry().center();
    EXPECT_EQ(routedTo(onHandle), handle->widget());
    const int layers = stack().layerCount();

    command("6");
    StyleButton *added = form.Command1.find(2);
    ASSERT_NE(added, nullptr);
    (void)added->Move(2700, 2700, 1500, 750);
    EXPECT_EQ(stack().layerCount(), layers);
    EXPECT_TRUE(isIn(routedTo(onHandle), *added));
    EXPECT_TRUE(handle->isVisible());
    EXPECT_FALSE(handle->mask().isEmpty()); // cut where the added button covers it

    // Pressed again, the first button's handles come to the front and take their place back.
    pressOnly(*pressed);
    endDrag();
    EXPECT_EQ(routedTo(handle->geometry().center()), handle->widget());
    EXPECT_EQ(stack().layerCount(), layers);
}

TEST_F(ObjectStackTest, AddsEachFollowedByAPressFillEachLayerBeforeTheNext)
{
    for (int i = 1; i <= 1200; ++i) {
        command("6");
        StyleButton *added = form.Command1.find(i);
        ASSERT_NE(added, nullptr) << i;
        pressThroughWindow(added->geometry().center());
        ASSERT_EQ(form.tagg.text(), QString::number(i));
    }
    EXPECT_EQ(stack().count(), 1200);
    EXPECT_EQ(stack().layerCount(), 10); // 1,200 objects, 128 a layer
}

// Buttons added through the command box pile in the page's corner, across a layer's end.
TEST_F(ObjectStackTest, TheStackPressesAndTabAgreeAfterEveryEdit)
{
    for (int i = 0; i < kManyObjects; ++i)
        command("6");
    const QPoint corner = form.Command1.find(1)->geometry().center();
    {
        SCOPED_TRACE("added");
        expectOrdersAgree(corner, false);
    }
    {
        SCOPED_TRACE("deleted");
        press(*form.Command1.find(60));
        command("5");
        QApplication::processEvents();
        EXPECT_EQ(stack().count(), kManyObjects - 1);
        expectOrdersAgree(corner, false);
    }
    {
        SCOPED_TRACE("duplicated");
        press(*form.Command1.find(3));
        command("4");
        QApplication::processEvents();
        StyleButton *copy = form.Command1.find(form.Command1.UBound());
        EXPECT_EQ(stack().objects().constLast(), copy->widget());
        (void)copy->Move(0, 0);
        expectOrdersAgree(corner, false);
    }
    {
        SCOPED_TRACE("loaded");
        command("3");
        ASSERT_TRUE(form.lastSaveStatus().ok());
        form.page.setText(QStringLiteral("2"));
        form.page.setText(QStringLiteral("1"));
        QApplication::processEvents();
        EXPECT_EQ(stack().count(), kManyObjects);
        expectOrdersAgree(corner, false);
    }
    {
        SCOPED_TRACE("brought to the front and sent to the back");
        form.Command1.find(2)->ZOrder(0);
        form.Command1.find(kManyObjects - 1)->ZOrder(1);
        EXPECT_EQ(stack().objects().constLast(), form.Command1.find(2)->widget());
        expectOrdersAgree(corner, true);
    }
}

TEST_F(ObjectStackTest, EachObjectIsTheAccessibleChildOfThePageOnce)
{
    placeFirstAndLast();
    StyleButton *button = placeAt(form.Command1, 1, 600, 600);
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(page, nullptr);
    int labels = 0;
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface *child = page->child(i);
        ASSERT_NE(child, nullptr) << i;
        ASSERT_NE(child->object(), nullptr) << i;
        EXPECT_NE(child->object()->objectName(), QStringLiteral("ObjectLayer")) << i;
        EXPECT_EQ(page->indexOfChild(child), i);
        labels += child->object()->objectName() == QStringLiteral("Label1");
    }
    EXPECT_EQ(labels, kManyObjects + 1); // the hidden template is listed too

    for (QWidget *object : stack().objects()) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->parent(), page);
        const int index = page->indexOfChild(face);
        ASSERT_GE(index, 0);
        EXPECT_EQ(page->child(index), face);
    }

    // The stacking changes, and the page's face with it.
    first->ZOrder(0);
    QAccessibleInterface *firstFace = QAccessible::queryAccessibleInterface(first->widget());
    EXPECT_EQ(page->indexOfChild(firstFace),
              page->indexOfChild(QAccessible::queryAccessibleInterface(button->widget())) + 1);

    // The button's own face, with its press, under the page.
    QAccessibleInterface *buttonFace = QAccessible::queryAccessibleInterface(button->widget());
    EXPECT_EQ(buttonFace->role(), QAccessible::Button);
    ASSERT_NE(buttonFace->actionInterface(), nullptr);
    EXPECT_TRUE(
        buttonFace->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

// The screen as the user sees the page.
QImage shownPage(Form1 &form)
{
    QApplication::processEvents();
    QWidget *top = form.window();
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(top->winId()).toImage();
    return screen.copy(QRect(form.mapTo(top, QPoint(0, 0)), form.size()));
}

// A press on an object hides the handles of the one selected before and shows the page at once as a
// repaint of the whole page would, before the event loop runs again: where the handles stood, what is
// beneath them (objects packed apart among them).
TEST_F(ObjectStackTest, APressShowsThePageAtOnceAsAWholeRepaintWould)
{
    for (int i = 1; i < kManyObjects; ++i)
        placeAt(form.Label1, i, float(1200 + 15 * (i % 40)), float(1200 + 30 * (i / 40)))
            ->setCaption(QStringLiteral("L%1").arg(i));
    StyleButton *selected = placeAt(form.Command1, 1, 1500, 1500);
    StyleButton *next = placeAt(form.Command1, 2, 6000, 4500);
    pressThroughWindow(QPoint(form.width() - 5, form.height() - 5)); // the page's window comes to the front
    pressThroughWindow(middle(*selected));
    (void)shownPage(form); // painted with its handles
    QRegion handles;
    for (int i = 0; i < 8; ++i)
        if (PictureBox *h = form.picHandle.find(i); h && h->isVisible())
            handles += h->geometry();
    ASSERT_FALSE(handles.isEmpty());

    QWidget *top = form.window();
    const auto grabNow = [&] {
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(top->winId()).toImage();
        return screen.copy(QRect(form.mapTo(top, QPoint(0, 0)), form.size()));
    };
    const QImage before = grabNow();
    // Handed to the window as the platform hands it, with nothing else run before the screen is read.
    const QPoint inWindow = form.mapTo(top, middle(*next));
    QMouseEvent press(QEvent::MouseButtonPress, inWindow, top->mapToGlobal(inWindow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(top->windowHandle(), &press);
    ASSERT_EQ(form.dragState(), 1);
    const QImage atOnce = grabNow();
    form.repaint();
    const QImage whole = grabNow();
    int shownBefore = 0, differ = 0;
    for (const QRect &r : handles)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                shownBefore += before.pixel(x, y) != whole.pixel(x, y);
                differ += atOnce.pixel(x, y) != whole.pixel(x, y);
            }
    EXPECT_GT(shownBefore, 0); // the handles were on the screen
    EXPECT_EQ(differ, 0);
    endDrag();
}

// The drag outline over objects packed apart, moved step by step: it is drawn where it is and leaves
// nothing where it was; dropped, the page is as it was but for the object moved.
TEST_F(ObjectStackTest, TheDragOutlineLeavesNothingBehindOverObjectsPackedApart)
{
    for (int i = 1; i <= kManyObjects; ++i) {
        Label *l = placeAt(form.Label1, i, float(15 * (i % 40)), float(30 * (i / 40)));
        l->setCaption(QStringLiteral("L%1").arg(i));
        l->setBackColor(i % 2 ? 0x0000FFu : 0x00FF00u);
        l->setBackStyle(i % 3 == 0 ? 0 : 1);
    }
    Label *dragged = form.Label1.find(kManyObjects);
    pressThroughWindow(QPoint(form.width() - 5, form.height() - 5)); // the page's window comes to the front
    const QImage before = shownPage(form);
    const QPoint grab = dragged->geometry().center();
    QWidget *top = form.window();
    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, form.mapTo(top, grab));
    ASSERT_EQ(form.dragState(), 1);
    for (int step = 1; step <= 6; ++step) {
        const QPoint to = grab + QPoint(step * 20, step * 9);
        QMouseEvent move(QEvent::MouseMove, to, form.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&form, &move);
        const QImage shown = shownPage(form);
        ASSERT_EQ(form.outlines().size(), 1);
        // Away from where the outline is now, the page shows as before the drag.
        const QRect outline(form.mapFromGlobal(form.outlines().constFirst().topLeft()),
                            form.outlines().constFirst().size());
        const QRect near = outline.adjusted(-4, -4, 4, 4);
        // The press shows the selection outline round the label, beneath the objects.
        const QRect selection = form.Shape1->isVisible() ? form.Shape1->geometry() : QRect();
        int differ = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!near.contains(x, y) && !selection.contains(x, y) &&
                    shown.pixel(x, y) != before.pixel(x, y))
                    ++differ;
        EXPECT_EQ(differ, 0) << "step " << step;
        EXPECT_NE(shown.copy(near), before.copy(near)) << "step " << step;
    }
    endDrag();
}

} // namespace
} // namespace plendra::test
