// The page holds its objects in layers of a bounded number. A page of more objects than a layer holds
// behaves as if the page held them all: presses sent through the window reach the object under the
// pointer in whatever layer, bring-to-front and send-to-back stack across layers, and Tab order and the
// accessible tree are those of the objects in the order they were made.
#include "controls/shapedbutton.h"
#include "designer/kindcodes.h"
#include "selectiontest.h"
#include "toolkit/accessiblefactory.h"
#include "toolkit/objectlayers.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>

namespace plendra::test {
namespace {

class ObjectLayersTest : public SelectionTest
{
protected:
    // As the program does before its first window.
    static void SetUpTestSuite() { installAccessibleFactory(); }

    ObjectLayersTest()
    {
        form.page.assign(QStringLiteral("1"));
        // The first label, then enough more far off to fill its layer, then the last one over the
        // right half of the first: the first and the last lie in different layers.
        first = placeAt(form.Label1, 1, 1500, 1500);
        for (int i = 2; i <= ObjectLayers::kObjectsPerLayer + 1; ++i)
            placeAt(form.Label1, i, float(6000 + 15 * i), 6000);
        last = placeAt(form.Label1, ObjectLayers::kObjectsPerLayer + 2, 2250, 1500);
        QApplication::processEvents();
    }

    // The widget Qt routes a press at this page point to.
    QWidget *routedTo(QPoint at) const { return form.childAt(at); }
    static bool isIn(const QWidget *w, const Control &object)
    {
        return w && (w == object.widget() || object.widget()->isAncestorOf(w));
    }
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

    Label *first = nullptr;
    Label *last = nullptr;
    const QPoint firstOnly{105, 110}; // the left half of the first label only
    const QPoint overlap{175, 110};   // both labels
};

TEST_F(ObjectLayersTest, PressesReachTheObjectUnderThePointerInWhateverLayer)
{
    ASSERT_NE(ObjectLayers::layerOf(*first->widget()), nullptr);
    ASSERT_NE(ObjectLayers::layerOf(*first->widget()), ObjectLayers::layerOf(*last->widget()));

    // The upper layer lets the press through where it holds nothing.
    EXPECT_TRUE(isIn(routedTo(firstOnly), *first));
    EXPECT_TRUE(isIn(routedTo(overlap), *last));
    pressThroughWindow(firstOnly);
    EXPECT_EQ(form.copy_id.text(), kind::Label);
    EXPECT_EQ(form.lb.text(), QStringLiteral("1"));
    pressThroughWindow(overlap);
    EXPECT_EQ(form.lb.text(), QString::number(ObjectLayers::kObjectsPerLayer + 2));

    // Moved away, hidden, or shown again, the upper object takes its place in the routing with it.
    (void)last->Move(9000, 300);
    EXPECT_TRUE(isIn(routedTo(overlap), *first));
    EXPECT_TRUE(isIn(routedTo(QPoint(605, 25)), *last));
    (void)last->Move(2250, 1500);
    EXPECT_TRUE(isIn(routedTo(overlap), *last));
    last->hide();
    EXPECT_TRUE(isIn(routedTo(overlap), *first));
    last->show();
    EXPECT_TRUE(isIn(routedTo(overlap), *last));

    // A page made larger is covered by its layers too.
    ASSERT_TRUE(form.setWidth(15.f * 3000).ok());
    (void)last->Move(15.f * 2900, 1500);
    EXPECT_TRUE(isIn(routedTo(QPoint(2905, 105)), *last));
}

// Within an object's rectangle, a press its shape leaves out reaches what lies beneath, in whatever
// layer: the picture button's rounded picture leaves out its left edge.
TEST_F(ObjectLayersTest, APressAShapedObjectLeavesOutReachesTheObjectBeneath)
{
    ShapedButton *shaped = placeAt(form.imageover, 1, 1500, 1500);
    QWidget *button = shaped->widget();
    ASSERT_NE(ObjectLayers::layerOf(*button), ObjectLayers::layerOf(*first->widget()));
    const QPoint leftOut(0, button->height() / 2);
    const QPoint taken = button->rect().center();
    ASSERT_FALSE(button->mask().isEmpty());
    ASSERT_FALSE(button->mask().contains(leftOut));
    ASSERT_TRUE(button->mask().contains(taken));

    EXPECT_TRUE(isIn(routedTo(button->pos() + leftOut), *first));
    EXPECT_TRUE(isIn(routedTo(button->pos() + taken), *shaped));
    pressThroughWindow(button->pos() + leftOut);
    EXPECT_EQ(form.copy_id.text(), kind::Label);
    EXPECT_EQ(form.lb.text(), QStringLiteral("1"));
}

TEST_F(ObjectLayersTest, BringToFrontAndSendToBackStackAcrossLayers)
{
    first->ZOrder(0);
    EXPECT_TRUE(isIn(routedTo(overlap), *first));
    pressThroughWindow(overlap);
    EXPECT_EQ(form.lb.text(), QStringLiteral("1"));
    first->ZOrder(1);
    EXPECT_TRUE(isIn(routedTo(overlap), *last));
    last->ZOrder(1);
    EXPECT_TRUE(isIn(routedTo(overlap), *first));

    // Beneath every object, and above the page's dot grid, which the page sends to the back itself.
    const QList<QWidget *> stacked = ObjectLayers::stacked(form);
    EXPECT_LT(stacked.indexOf(last->widget()), stacked.indexOf(first->widget()));
    form.f->ZOrder(1);
    EXPECT_EQ(ObjectLayers::stacked(form).constFirst(), form.f->widget());

    // A new object goes above all of them, and above the handles of the selection.
    pressThroughWindow(firstOnly);
    Label *added = placeAt(form.Label1, 500, 1500, 1500);
    EXPECT_TRUE(isIn(routedTo(firstOnly), *added));
    const QList<QWidget *> after = ObjectLayers::stacked(form);
    EXPECT_GT(after.indexOf(added->widget()), after.indexOf(form.picHandle.find(0)->widget()));
}

TEST_F(ObjectLayersTest, TabOrderAndTheAccessibleTreeAreThoseOfThePageObjects)
{
    const auto focusOrder = [&] {
        QList<QWidget *> order;
        for (QWidget *w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
            if (w == first->widget() || w == last->widget())
                order.append(w);
        return order;
    };
    const QList<QWidget *> made = focusOrder();
    ASSERT_EQ(made, (QList<QWidget *>{first->widget(), last->widget()}));
    first->ZOrder(0);
    last->ZOrder(1);
    EXPECT_EQ(focusOrder(), made);

    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(&form);
    ASSERT_NE(page, nullptr);
    int objects = 0;
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface *child = page->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(qobject_cast<ObjectLayer *>(child->object()), nullptr) << i;
        objects += child->object() && child->object()->objectName() == QStringLiteral("Label1");
    }
    EXPECT_EQ(objects, ObjectLayers::kObjectsPerLayer + 3); // the hidden template is listed too
    for (Label *label : {first, last}) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label->widget());
        ASSERT_NE(face, nullptr);
        QAccessibleInterface *parent = face->parent();
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->role(), page->role());
        EXPECT_EQ(parent->text(QAccessible::Name), page->text(QAccessible::Name));
        EXPECT_EQ(parent->childCount(), page->childCount());
        EXPECT_GE(parent->indexOfChild(face), 0);
        EXPECT_EQ(page->child(page->indexOfChild(face))->object(), label->widget());
    }
}

} // namespace
} // namespace plendra::test
