// A page's objects are one stack. A page of more objects than its stack packs together behaves as if the
// page held them all: presses sent through the window reach the object under the pointer, bring-to-front
// and send-to-back stack across the packing, the handles keep their place in the stacking without
// splitting it, and the order of the stack, the order presses find and the Tab order agree after every
// edit a user makes. The accessible tree holds each object once, under the page.
#include "controls/shapedbutton.h"
#include "designer/kindcodes.h"
#include "selectiontest.h"
#include "toolkit/accessiblefactory.h"
#include "toolkit/guardedaccessible.h"
#include "toolkit/objectstack.h"

#include <QAccessible>
#include <QApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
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

    QAccessibleInterface *pageFace() { return QAccessible::queryAccessibleInterface(&form); }
    // The page's widgets as a reader finds them: the page's accessible children, in order.
    QList<QWidget *> readersOrder()
    {
        QList<QWidget *> order;
        QAccessibleInterface *page = pageFace();
        for (int i = 0; i < page->childCount(); ++i)
            if (QAccessibleInterface *child = page->child(i); child && child->object())
                order.append(static_cast<QWidget *>(child->object()));
        return order;
    }
    // Among them, the page's objects.
    QList<QWidget *> objectsInOrder()
    {
        QList<QWidget *> order = readersOrder();
        order.removeIf([](QWidget *w) { return !ObjectStack::of(*w); });
        return order;
    }
    // The page's objects and its comment label: what the user stacks.
    QList<QWidget *> stackedByUser()
    {
        QList<QWidget *> order = readersOrder();
        order.removeIf([this](QWidget *w) { return !ObjectStack::of(*w) && w != form.Label3->widget(); });
        return order;
    }
    // What a press selected, as the page's state boxes name it: a button or the comment label.
    QWidget *selected()
    {
        if (form.copy_id.text() == kind::Comment)
            return form.Label3->widget();
        if (form.copy_id.text() == kind::Button)
            if (StyleButton *b = form.Command1.find(form.tagg.text().toInt()))
                return b->widget();
        return nullptr;
    }
    // What presses through the window at `at` select, from the top down: each found is hidden in turn to
    // uncover the next.
    QList<QWidget *> pressOrder(QPoint at)
    {
        QList<QWidget *> found;
        for (;;) {
            form.copy_id.setText(QString());
            pressThroughWindow(at);
            QWidget *w = selected();
            if (!w || found.contains(w))
                break;
            found.append(w);
            w->hide();
        }
        for (QWidget *w : found)
            w->show();
        QApplication::processEvents();
        return found;
    }
    // The objects the focus goes through as Tab is pressed in the window, from the first shown one made.
    QList<QWidget *> tabOrder(const QList<QWidget *> &made)
    {
        QList<QWidget *> order;
        const auto start = std::find_if(made.begin(), made.end(), [](QWidget *w) { return !w->isHidden(); });
        if (start == made.end())
            return order;
        form.window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.window()));
        (*start)->setFocus(Qt::TabFocusReason);
        order.append(*start);
        for (qsizetype i = 0; i < 2 * made.size() + 100; ++i) {
            QTest::keyClick(form.window()->windowHandle(), Qt::Key_Tab);
            QWidget *w = QApplication::focusWidget();
            if (w == *start)
                break;
            if (w && ObjectStack::of(*w) && !order.contains(w))
                order.append(w);
        }
        return order;
    }
    static QList<QWidget *> shown(QList<QWidget *> widgets)
    {
        widgets.removeIf([](QWidget *w) { return w->isHidden(); });
        return widgets;
    }
    // The accessible children read back by index, each once; the comment's parent is the page.
    void expectReadersListConsistent()
    {
        QAccessibleInterface *page = pageFace();
        QSet<QObject *> seen;
        for (int i = 0; i < page->childCount(); ++i) {
            QAccessibleInterface *child = page->child(i);
            ASSERT_NE(child, nullptr) << i;
            EXPECT_EQ(page->indexOfChild(child), i) << i;
            EXPECT_EQ(child->parent(), page) << i;
            EXPECT_FALSE(seen.contains(child->object())) << i;
            seen.insert(child->object());
            EXPECT_NE(child->object()->objectName(), QStringLiteral("ObjectLayer")) << i;
        }
        QAccessibleInterface *comment = QAccessible::queryAccessibleInterface(form.Label3->widget());
        EXPECT_EQ(comment->parent(), page);
        EXPECT_GE(page->indexOfChild(comment), 0);
    }
    // After an edit: the stacking a reader finds is `expected` (objects and comment, bottom first), the
    // presses at `at` find its entries there from the top down, and Tab goes through `made`.
    void expectAgree(QPoint at, const QList<QWidget *> &expected, const QList<QWidget *> &made)
    {
        expectReadersListConsistent();
        EXPECT_EQ(stackedByUser(), expected);
        // Every widget of the page there, from the top down as the reader lists them, as far as presses
        // select them (a press on the graphic comment selects nothing).
        QList<QWidget *> there;
        for (QWidget *w : readersOrder())
            if (!w->isHidden() && !w->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                w->geometry().contains(at) && (w->mask().isEmpty() || w->mask().contains(at - w->pos())))
                there.prepend(w);
        const auto unselectable = std::find_if(there.begin(), there.end(), [&](QWidget *w) {
            return !ObjectStack::of(*w) && w != form.Label3->widget();
        });
        there.erase(unselectable, there.end());
        ASSERT_GE(there.size(), 2) << "a pile to look into";
        const QList<QWidget *> pressed = pressOrder(at);
        EXPECT_EQ(pressed.size(), there.size());
        for (qsizetype i = 0; i < std::min(pressed.size(), there.size()); ++i)
            if (pressed.at(i) != there.at(i)) {
                ADD_FAILURE() << "presses and stacking part at " << i << ": "
                              << pressed.at(i)->objectName().toStdString() << " against "
                              << there.at(i)->objectName().toStdString();
                break;
            }
        QList<QWidget *> objectsMade = shown(made);
        objectsMade.removeIf([](QWidget *w) { return !ObjectStack::of(*w); });
        EXPECT_EQ(tabOrder(objectsMade), objectsMade);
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
    pressThroughWindow(button->pos() + leftOut);
    EXPECT_EQ(form.copy_id.text(), kind::Label);
    EXPECT_EQ(form.lb.text(), QStringLiteral("1"));
}

// A reader's point lookup names what a press there reaches: the topmost object shown at the point, also
// where a shaped object leaves a part of its square to what lies beneath, and after the stacking changed.
TEST_F(ObjectStackTest, AReadersPointLookupNamesTheTopmostObjectShownThere)
{
    placeFirstAndLast();
    const auto readerAt = [this](QPoint at) -> QWidget * {
        QApplication::processEvents();
        const QPoint screen = form.mapToGlobal(at);
        QAccessibleInterface *found = pageFace()->childAt(screen.x(), screen.y());
        return found && found->object() && found->object()->isWidgetType()
                   ? static_cast<QWidget *>(found->object())
                   : nullptr;
    };
    EXPECT_EQ(readerAt(overlap), last->widget());
    last->ZOrder(1);
    EXPECT_EQ(readerAt(overlap), first->widget());
    last->ZOrder(0);
    ShapedButton *shaped = placeAt(form.imageover, 1, 1500, 1500);
    QWidget *button = shaped->widget();
    const QPoint leftOut(0, button->height() / 2);
    ASSERT_FALSE(button->mask().contains(leftOut));
    EXPECT_EQ(readerAt(button->pos() + button->rect().center()), button);
    QWidget *beneath = readerAt(button->pos() + leftOut);
    EXPECT_NE(beneath, button);
    EXPECT_TRUE(isIn(routedTo(button->pos() + leftOut), beneath));
}

// Whatever a point of the page answers a reader has a name: an object with a caption or text reads it,
// one without reads its kind and number, and the page's own player, graphic text and selection outline
// what they are.
TEST_F(ObjectStackTest, EveryPointOfThePageAnswersANamedNode)
{
    Label *hotSpot = placeAt(form.Label1, 1, 1500, 1500);
    hotSpot->setCaption(QString());
    Label *captioned = placeAt(form.Label1, 2, 1500, 3000);
    captioned->setCaption(QStringLiteral("Welcome"));
    Control *shape = placeAt(form.Shaper1, 1, 4500, 1500);
    Control *empty = placeAt(form.txt, 1, 4500, 3000);
    form.mb->show();
    (void)form.mb->Move(0, 0, 1500, 450);
    form.gr->show();
    (void)form.gr->Move(0, 4500, 1500, 450);
    form.Shape1->show();
    (void)form.Shape1->Move(7500, 1500, 1500, 1500);
    QApplication::processEvents();
    const auto nameAt = [this](QPoint at) {
        const QPoint screen = form.mapToGlobal(at);
        QAccessibleInterface *found = pageFace()->childAt(screen.x(), screen.y());
        return found ? found->text(QAccessible::Name) : QStringLiteral("(nothing)");
    };
    const auto middle = [](const QWidget *w) { return w->geometry().center(); };
    EXPECT_EQ(nameAt(middle(hotSpot->widget())), "Hot Spot 1");
    EXPECT_EQ(nameAt(middle(captioned->widget())), "Welcome");
    EXPECT_EQ(nameAt(middle(shape->widget())), "Shape 1");
    EXPECT_EQ(nameAt(middle(empty->widget())), "Text Box 1");
    EXPECT_EQ(nameAt(middle(form.mb)), "Windows Player");
    EXPECT_EQ(nameAt(middle(form.gr)), "Graphic Text");
    EXPECT_EQ(nameAt(middle(form.Shape1)), "Selection Outline");
    for (int x = 2; x < form.width(); x += 17)
        for (int y = 2; y < form.height(); y += 13) {
            const QPoint screen = form.mapToGlobal(QPoint(x, y));
            if (QAccessibleInterface *found = pageFace()->childAt(screen.x(), screen.y()))
                EXPECT_FALSE(found->text(QAccessible::Name).isEmpty()) << x << "," << y;
        }
}

TEST_F(ObjectStackTest, BringToFrontAndSendToBackStackAcrossThePacking)
{
    placeFirstAndLast();
    first->ZOrder(0);
    EXPECT_EQ(objectsInOrder().constLast(), first->widget());
    EXPECT_TRUE(isIn(routedTo(overlap), *first));
    pressThroughWindow(overlap);
    EXPECT_EQ(form.lb.text(), QStringLiteral("1"));
    first->ZOrder(1);
    EXPECT_EQ(objectsInOrder().constFirst(), first->widget());
    EXPECT_TRUE(isIn(routedTo(overlap), *last));
    last->ZOrder(1);
    EXPECT_TRUE(isIn(routedTo(overlap), *first));
    EXPECT_EQ(objectsInOrder().indexOf(last->widget()), 0);
    EXPECT_EQ(objectsInOrder().indexOf(first->widget()), 1);

    // The page's dot grid goes beneath everything on the page, and stays the page's own.
    form.f->ZOrder(1);
    EXPECT_EQ(readersOrder().constFirst(), form.f->widget());
    EXPECT_EQ(form.f->widget()->parentWidget(), &form);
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
    EXPECT_EQ(objectsInOrder().size(), 1200);
    EXPECT_EQ(stack().layerCount(), 10); // 1,200 objects, 128 a layer
}

// Buttons added through the command box pile in the page's corner, across a layer's end, and the
// comment label is shown over them. After every edit a user makes, the stacking a reader finds is as
// the edits made it, presses through the window find the pile from the top down in that order, and Tab
// goes through the objects in the order they were made.
TEST_F(ObjectStackTest, TheStackingPressesReaderAndTabAgreeAfterEveryEdit)
{
    QList<QWidget *> made;
    const auto add = [&] {
        command("6");
        made.append(form.Command1.find(form.Command1.UBound())->widget());
    };
    for (int i = 0; i < kManyObjects; ++i)
        add();
    const QPoint corner = form.Command1.find(1)->geometry().center();
    QWidget *comment = form.Label3->widget();
    // The comment label is one of the page's own controls, beneath every object it did not come above.
    QList<QWidget *> expected = made;
    expected.prepend(comment);
    // Shown over the pile's corner.
    const auto showComment = [&] {
        form.Label3->show();
        (void)form.Label3->Move(float(15 * (corner.x() - 30)), float(15 * (corner.y() - 5)), 15 * 60,
                                15 * 10);
    };
    showComment();
    {
        SCOPED_TRACE("added");
        expectAgree(corner, expected, made);
    }
    {
        SCOPED_TRACE("deleted");
        pressThroughWindow(corner);
        QWidget *gone = selected();
        ASSERT_NE(gone, nullptr);
        command("5");
        QApplication::processEvents();
        made.removeOne(gone);
        expected.removeOne(gone);
        expectAgree(corner, expected, made);
    }
    {
        SCOPED_TRACE("duplicated");
        pressThroughWindow(corner);
        command("4");
        QApplication::processEvents();
        QWidget *copy = form.Command1.find(form.Command1.UBound())->widget();
        made.append(copy);
        expected.append(copy);
        expectAgree(corner, expected, made);
    }
    {
        SCOPED_TRACE("loaded");
        command("3");
        ASSERT_TRUE(form.lastSaveStatus().ok());
        form.page.setText(QStringLiteral("2"));
        form.page.setText(QStringLiteral("1"));
        QApplication::processEvents();
        ASSERT_EQ(form.Command1.Count(), kManyObjects + 1);
        // Made again as the page file holds them, each on top of the last.
        made = stackedByUser();
        made.removeOne(comment);
        expected = made;
        expected.prepend(comment);
        showComment();
        expectAgree(corner, expected, made);
    }
    {
        SCOPED_TRACE("objects brought to the front and sent to the back");
        QWidget *front = form.Command1.find(2)->widget();
        QWidget *back = form.Command1.find(kManyObjects - 1)->widget();
        form.Command1.find(2)->ZOrder(0);
        form.Command1.find(kManyObjects - 1)->ZOrder(1);
        expected.removeOne(front);
        expected.append(front);
        expected.removeOne(back);
        expected.insert(1, back); // beneath every object, above the comment label
        expectAgree(corner, expected, made);
    }
    const int layers = stack().layerCount();
    {
        SCOPED_TRACE("the comment label brought to the front, and buttons added above it");
        form.Label3->ZOrder(0);
        expected.removeOne(comment);
        expected.append(comment);
        expectAgree(corner, expected, made);
        for (int i = 0; i < 3; ++i) {
            add();
            expected.append(made.constLast());
        }
        expectAgree(corner, expected, made);
        EXPECT_EQ(comment->parentWidget(), &form);
    }
    {
        SCOPED_TRACE("Show\\Hide Comment Text");
        StyleButton *toggle = app().mdiForm1().button(QStringLiteral("ActiveButton2"));
        ASSERT_NE(toggle, nullptr);
        QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
        EXPECT_TRUE(comment->isHidden());
        expectAgree(corner, expected, made);
        QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
        EXPECT_FALSE(comment->isHidden());
        expected.removeOne(comment);
        expected.append(comment);
        expectAgree(corner, expected, made);
        // The layer of the buttons above it and the one beneath are one again.
        EXPECT_EQ(stack().layerCount(), layers);
        EXPECT_EQ(comment->parentWidget(), &form);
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

    for (QWidget *object : objectsInOrder()) {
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

// What Qt's cache of accessible faces takes in while it lives, as the cache names it on its own debug
// category: each face by its id.
class CacheInserts
{
public:
    CacheInserts()
    {
        s_ids = &m_ids;
        m_previous = qInstallMessageHandler(&CacheInserts::heard);
        QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.cache.debug=true"));
    }
    ~CacheInserts()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previous);
        s_ids = nullptr;
    }
    CacheInserts(const CacheInserts &) = delete;
    CacheInserts &operator=(const CacheInserts &) = delete;

    // The faces taken in for `object` that a reader is handed: its guard (Qt's own face, where the widget
    // has one, stands behind it in the cache, made once with it).
    int of(const QObject *object) const
    {
        int faces = 0;
        for (QAccessible::Id id : m_ids)
            if (QAccessibleInterface *face = QAccessible::accessibleInterface(id);
                face && face->object() == object && dynamic_cast<GuardedAccessible *>(face))
                ++faces;
        return faces;
    }
    bool heardAny() const { return !m_ids.isEmpty(); }

private:
    static void heard(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        static const QRegularExpression insert(QStringLiteral("^insert - id: (\\d+)"));
        if (!s_ids || qstrcmp(context.category, "qt.accessibility.cache") != 0)
            return;
        if (const QRegularExpressionMatch m = insert.match(message); m.hasMatch())
            s_ids->append(QAccessible::Id(m.captured(1).toUInt()));
    }

    static inline QList<QAccessible::Id> *s_ids = nullptr;
    QList<QAccessible::Id> m_ids;
    QtMessageHandler m_previous = nullptr;
};

// Each widget of a page has one accessible face in Qt's cache, made once and the same each time it is
// asked for; a page object reads as its kind reads, under the page, and the comment label brought to
// the front is still the page's own.
TEST_F(ObjectStackTest, EachWidgetOfThePageHasOneFaceTheSameEachTimeAskedFor)
{
    // Qt may make a widget's face as the widget is made: the cache is heard from the start.
    const CacheInserts inserts;
    placeFirstAndLast();
    first->setCaption(QStringLiteral("First label"));
    OptionButton *option = placeAt(form.o, 1, 600, 4500);
    option->setCaption(QStringLiteral("Op&tion"));
    option->setChecked(true);
    RichTextBox *rich = placeAt(form.rt, 1, 3000, 4500);
    rich->setText(QStringLiteral("Rich\r\ntext"));
    FileListBox *files = placeAt(form.File, 1, 6000, 4500);
    TextBox *box = placeAt(form.txt, 1, 600, 7500);
    Image *picture = placeAt(form.pic, 1, 3000, 7500);
    StyleButton *button = placeAt(form.Command1, 1, 6000, 7500);
    form.Label3->show();
    form.Label3->ZOrder(0);
    QApplication::processEvents();

    QAccessibleInterface *page = pageFace();
    const QList<QWidget *> widgets = readersOrder();
    ASSERT_EQ(widgets.size(), page->childCount());
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget *w = widgets.at(i);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr) << i;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w), face) << i;
        EXPECT_EQ(page->child(i), face) << i;
        EXPECT_EQ(page->indexOfChild(face), i) << i;
        EXPECT_EQ(face->parent(), page) << i;
        EXPECT_EQ(QAccessible::accessibleInterface(QAccessible::uniqueId(face)), face) << i;
        EXPECT_LE(inserts.of(w), 1) << i << " " << w->objectName().toStdString();
    }
    ASSERT_TRUE(inserts.heardAny());

    const struct
    {
        const char *what;
        QWidget *widget;
        QAccessible::Role role;
        QString name;
    } kinds[] = {
        {"label", first->widget(), QAccessible::StaticText, QStringLiteral("First label")},
        {"option button", option->widget(), QAccessible::RadioButton, QStringLiteral("Option")},
        {"rich text", rich->widget(), QAccessible::EditableText, QString()},
        {"file list", files->widget(), QAccessible::List, QString()},
        {"text box", box->widget(), QAccessible::Client, QString()},
        {"picture", picture->widget(), QAccessible::Client, QString()},
        {"button", button->widget(), QAccessible::Button, QString()},
        {"comment label", form.Label3->widget(), QAccessible::StaticText,
         QStringLiteral("Comment Text Tool")},
    };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.what);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(kind.widget);
        // The page's own comment label may have had its face before.
        if (kind.widget != form.Label3->widget()) {
            EXPECT_EQ(inserts.of(kind.widget), 1);
        }
        EXPECT_EQ(face->parent(), page);
        EXPECT_EQ(face->role(), kind.role);
        if (!kind.name.isEmpty()) {
            EXPECT_EQ(face->text(QAccessible::Name), kind.name);
        }
    }
    EXPECT_EQ(form.Label3->widget()->parentWidget(), &form);

    QAccessibleInterface *optionFace = QAccessible::queryAccessibleInterface(option->widget());
    EXPECT_TRUE(optionFace->state().checkable);
    EXPECT_TRUE(optionFace->state().checked);
    EXPECT_EQ(optionFace->text(QAccessible::Accelerator),
              QKeySequence::mnemonic(QStringLiteral("Op&tion")).toString(QKeySequence::NativeText));
    QAccessibleInterface *richFace = QAccessible::queryAccessibleInterface(rich->widget());
    EXPECT_EQ(richFace->text(QAccessible::Value), QStringLiteral("Rich\ntext"));
    ASSERT_NE(richFace->textInterface(), nullptr);
    EXPECT_EQ(richFace->textInterface()->characterCount(), 9);
    EXPECT_EQ(richFace->textInterface()->text(0, 9), QStringLiteral("Rich\ntext"));
    QAccessibleInterface *listFace = QAccessible::queryAccessibleInterface(files->widget());
    files->clear();
    files->addItems({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    ASSERT_EQ(listFace->childCount(), 2);
    QAccessibleInterface *row = listFace->child(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("b.txt"));
    EXPECT_EQ(row->parent(), listFace);
    EXPECT_EQ(listFace->indexOfChild(row), 1);
    EXPECT_EQ(listFace->child(1), row);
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
