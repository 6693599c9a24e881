/*
 * Drives the toolkit through small scenarios on real Qt widgets and checks the visible outcome. A
 * label-based control stands in wherever geometry, arrays, stacking or mouse events need a
 * concrete widget. Positions and sizes go in as twips and come out as pixels at 15 twips each,
 * which the array and mouse tests rely on too. Tests that unload array elements deliver the
 * deferred deletes by hand, since no event loop runs here. The remaining tests cover change
 * notification, colours, shared fonts and stored properties.
 */
#include "toolkit/colors.h"
#include "toolkit/control.h"
#include "toolkit/controlarray.h"
#include "toolkit/controlevents.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/sharedfont.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace plendra::test {
namespace {

// A minimal control for exercising the shared behaviour.
class Probe : public QLabel, public Control
{
public:
    // QLabel is the first base, so the widget part is already built when its pointer is handed to
    // Control.
    explicit Probe(QWidget *parent) : QLabel(parent), Control(this) {}
    void copySettingsFrom(const Control &other) override
    {
        Control::copySettingsFrom(other);
        // The cast holds only while the source is itself a Probe, as it is when an array of Probe
        // copies its template.
        setText(static_cast<const Probe &>(other).text());
    }
};

TEST(HiddenBox, HandlerRunsInsideTheWriteAndOnlyOnChange)
{
    HiddenBox box(QStringLiteral("page"), QStringLiteral("1"));
    QStringList seen;
    box.setHandler([&] { seen << box.text(); });
    box.setText(QStringLiteral("1"));
    EXPECT_TRUE(seen.isEmpty());
    box.setText(QStringLiteral("2"));
    EXPECT_EQ(seen, QStringList{QStringLiteral("2")});
}

TEST(HiddenBox, NestedWriteCompletesBeforeTheOuterHandlerGoesOn)
{
    HiddenBox outer, inner;
    QStringList order;
    inner.setHandler([&] { order << "inner:" + inner.text(); });
    outer.setHandler([&] {
        order << QStringLiteral("outer begins");
        inner.setText(QStringLiteral("x"));
        // The inner handler has already finished here: setText runs handlers directly and queues
        // nothing.
        order << QStringLiteral("outer ends");
    });
    outer.setText(QStringLiteral("go"));
    EXPECT_EQ(order, (QStringList{"outer begins", "inner:x", "outer ends"}));
}

TEST(HiddenBox, WatchersRunAfterTheHandlerWhileTheirContextLives)
{
    HiddenBox box(QStringLiteral("Pat"));
    QStringList order;
    box.setHandler([&] { order << "handler:" + box.text(); });
    auto context = std::make_unique<QObject>();
    box.addWatcher(context.get(), [&] { order << "watcher:" + box.text(); });
    box.setText(QStringLiteral("a"));
    // An equal write is silent for watchers as well as for the handler, so the list below gains
    // nothing from it.
    box.setText(QStringLiteral("a"));
    EXPECT_EQ(order, (QStringList{"handler:a", "watcher:a"}));
    // Destroying the context ends the watcher alone; the handler is not tied to it and still
    // reports "b".
    context.reset();
    box.setText(QStringLiteral("b"));
    EXPECT_EQ(order, (QStringList{"handler:a", "watcher:a", "handler:b"}));
}

TEST(HiddenBox, MailboxResetsSoTheSameCommandRunsAgainEvenWhenItFails)
{
    HiddenBox t(QStringLiteral("t"));
    t.setResetValue(QStringLiteral("0"));
    int runs = 0;
    t.setHandler([&] {
        ++runs;
        if (t.text() == QStringLiteral("5"))
            throw std::runtime_error("failing command");
    });
    t.setText(QStringLiteral("3"));
    // After the first "3" the text has gone back to "0", so this second "3" counts as a change and
    // runs the handler again. Without the reset it would be an equal write and be ignored.
    t.setText(QStringLiteral("3"));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(t.text(), QStringLiteral("0"));
    // The handler's exception does not reach this caller, and the text still returns to "0".
    t.setText(QStringLiteral("5"));
    EXPECT_EQ(t.text(), QStringLiteral("0"));
    // Writing the reset value while the box already holds it is no change, so the count stays at
    // 3.
    t.setText(QStringLiteral("0"));
    EXPECT_EQ(runs, 3);
}

TEST(Twips, GeometryKeepsTwipsAndFollowsInPixels)
{
    QWidget page;
    Probe p(&page);
    ASSERT_TRUE(p.Move(150, 307.5f, 1215, 400).ok());
    EXPECT_FLOAT_EQ(p.Top(), 307.5f);
    // Divided by 15, the values are 10, 20.5, 81 and 26.67; the fractions are dropped, giving 20
    // for the top and 26 for the height. The twips themselves keep the half, as the check above
    // shows.
    EXPECT_EQ(p.geometry(), QRect(10, 20, 81, 26));
    p.setLeft(-7);
    EXPECT_FLOAT_EQ(p.Left(), -7.f);
    // -7 / 15 is about -0.47 and positions round down, so the result is -1, where cutting off the
    // fraction would give 0.
    EXPECT_EQ(p.x(), -1);
}

TEST(Twips, NegativeSizeIsError380AndChangesNothing)
{
    QWidget page;
    Probe p(&page);
    ASSERT_TRUE(p.Move(0, 0, 300, 300).ok());
    const Status s = p.setWidth(-1);
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.error().number, 380);
    // The left value 10 is valid on its own, but the negative height rejects the whole move: the
    // left stays 0 and the width 300.
    EXPECT_FALSE(p.Move(10, 10, 100, -5).ok());
    EXPECT_FLOAT_EQ(p.Width(), 300.f);
    EXPECT_FLOAT_EQ(p.Left(), 0.f);
}

TEST(ControlArray, LoadCopiesTheTemplateAndStartsHidden)
{
    QWidget page;
    page.show();
    ControlArray<Probe> arr(&page, QStringLiteral("Label1"));
    Probe &t = arr.base();
    t.setText(QStringLiteral("caption"));
    ASSERT_TRUE(t.Move(30, 45, 1215, 400).ok());
    t.setTag(QStringLiteral("URL***Sepa***x"));
    t.setToolTipText(QStringLiteral("tip"));
    t.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    t.show();

    auto r = arr.load(3);
    ASSERT_TRUE(r.ok());
    Probe *e = r.value();
    EXPECT_EQ(e->Index(), 3);
    // Elements share the array's name, so it is the index that tells them apart.
    EXPECT_EQ(e->objectName(), QStringLiteral("Label1"));
    EXPECT_EQ(e->text(), QStringLiteral("caption"));
    EXPECT_EQ(e->Tag(), QStringLiteral("URL***Sepa***x"));
    EXPECT_EQ(e->ToolTipText(), QStringLiteral("tip"));
    EXPECT_EQ(e->font().pointSize(), 14);
    EXPECT_EQ(e->geometry(), QRect(2, 3, 81, 26));
    // The template was shown above, yet visibility is not copied: a new element has to be shown
    // explicitly.
    EXPECT_FALSE(e->Visible());
    // The count includes the template, hence 2 after a single load.
    EXPECT_EQ(arr.Count(), 2);
}

TEST(ControlArray, ExistingOrMissingIndexesFailVisibly)
{
    QWidget page;
    ControlArray<Probe> arr(&page, QStringLiteral("pic"));
    ASSERT_TRUE(arr.load(1).ok());
    const auto again = arr.load(1);
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error().number, 360);
    const auto missing = arr.at(2);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, 340);
    EXPECT_EQ(arr.find(2), nullptr);
    // Index 0 cannot be unloaded and has its own error number, 362.
    EXPECT_EQ(arr.unload(0).error().number, 362);
}

TEST(ControlArray, UnloadLeavesOtherIndexesAlone)
{
    QWidget page;
    ControlArray<Probe> arr(&page, QStringLiteral("txt"));
    for (int i : {1, 2, 5})
        ASSERT_TRUE(arr.load(i).ok());
    ASSERT_TRUE(arr.unload(2).ok());
    // The template is missing from this list but included in Count, so two loaded indexes go with
    // a count of 3. UBound is the highest index, 5, and gaps do not lower it.
    EXPECT_EQ(arr.loadedIndexes(), (std::vector<int>{1, 5}));
    EXPECT_EQ(arr.Count(), 3);
    EXPECT_EQ(arr.UBound(), 5);
    EXPECT_FALSE(arr.unload(2).ok());
    ASSERT_TRUE(arr.load(2).ok()); // a freed index can be loaded again
}

// Unloading takes an element off the page at once (hidden, out of the array) and deletes it once control
// is back in the event loop, in the order the elements were unloaded: an element may unload itself
// from its own handler.
TEST(ControlArray, UnloadedElementsGoAtOnceAndAreDeletedLaterInUnloadOrder)
{
    QWidget page;
    page.show();
    ControlArray<Probe> arr(&page, QStringLiteral("txt"));
    std::vector<int> deleted;
    std::vector<QPointer<Probe>> elements;
    for (int i = 1; i <= 4; ++i) {
        Probe *e = arr.load(i).value();
        e->show();
        // The index is captured by value because the loop variable is gone by the time the element
        // is destroyed.
        QObject::connect(e, &QObject::destroyed, [&deleted, i] { deleted.push_back(i); });
        elements.emplace_back(e);
    }
    ASSERT_TRUE(arr.unload(3).ok());
    // Element 3 is already out of the array, so clear unloads 1, 2 and 4, queued behind it.
    arr.clear();
    for (const QPointer<Probe> &e : elements) {
        // The guarded pointer is still set, which shows that the element is hidden but not yet
        // deleted.
        ASSERT_TRUE(e);
        EXPECT_FALSE(e->isVisible());
    }
    EXPECT_EQ(arr.Count(), 1);
    EXPECT_TRUE(deleted.empty());
    // A null receiver delivers the pending deletes of every object in this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(deleted, (std::vector<int>{3, 1, 2, 4}));
    EXPECT_TRUE(arr.base().isHidden());
    EXPECT_EQ(page.findChildren<Probe *>().size(), 1);
}

// The elements a clear unloads are deleted together later; one deleted before then, alone or with the
// page, is passed over.
TEST(ControlArray, ClearedElementsDeletedBeforeTheEventLoopArePassedOver)
{
    auto page = std::make_unique<QWidget>();
    ControlArray<Probe> arr(page.get(), QStringLiteral("txt"));
    std::vector<QPointer<Probe>> elements;
    for (int i = 1; i <= 3; ++i)
        elements.emplace_back(arr.load(i).value());
    arr.clear();
    // Deletes the element with index 2 while its deferred deletion is still pending; the guarded
    // pointer turns null by itself.
    delete elements[1].data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<Probe> &e : elements)
        EXPECT_TRUE(e.isNull());

    // The cleared indexes are free again, so the same three load without an error.
    for (int i = 1; i <= 3; ++i)
        elements[std::size_t(i - 1)] = arr.load(i).value();
    arr.clear();
    // The page deletes its child widgets with it, so the pending deletion finds none of the three
    // elements alive.
    page.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<Probe> &e : elements)
        EXPECT_TRUE(e.isNull());
}

TEST(ControlArray, AnElementUnloadingItselfInItsHandlerLivesUntilTheHandlerEnds)
{
    QWidget page;
    ControlArray<Probe> arr(&page, QStringLiteral("txt"));
    QPointer<Probe> e = arr.load(1).value();
    bool aliveAfterUnload = false;
    // setObjectName emits this signal before it returns, so the lambda runs inside a call on the
    // element itself. Deleting the element at once would leave that call working on a destroyed
    // object.
    QObject::connect(e, &QObject::objectNameChanged, [&] {
        (void)arr.unload(1);
        aliveAfterUnload = !e.isNull() && e->objectName() == QStringLiteral("renamed");
    });
    e->setObjectName(QStringLiteral("renamed"));
    EXPECT_TRUE(aliveAfterUnload);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(e.isNull());
}

// Bringing a control to the front, already there or behind others, and sending it to the back.
TEST(Control, ZOrderReordersTheSiblingsWhereNeeded)
{
    QWidget page;
    page.show();
    Probe a(&page), b(&page), c(&page);
    // Qt keeps child widgets in stacking order, so the last entry is the one in front.
    const auto order = [&] {
        QList<QObject *> r;
        for (QObject *o : page.children())
            r.append(o);
        return r;
    };
    // 0 brings a control to the front and 1 sends it to the back. c was created last and is
    // already in front, so nothing moves.
    c.ZOrder(0);
    EXPECT_EQ(order(), (QList<QObject *>{&a, &b, &c}));
    a.ZOrder(0);
    EXPECT_EQ(order(), (QList<QObject *>{&b, &c, &a}));
    c.ZOrder(1);
    EXPECT_EQ(order(), (QList<QObject *>{&c, &b, &a}));
    b.ZOrder(0);
    EXPECT_EQ(order(), (QList<QObject *>{&c, &a, &b}));
}

TEST(Colors, SystemColoursMapThroughTheFixedTable)
{
    // With the top bit set, the low part is an index into the table: 0x0F gives C0C0C0. An index
    // outside it, such as 0xFF, gives 0, and a value without the top bit passes through unchanged.
    EXPECT_EQ(translateColor(0x8000000Fu), 0xC0C0C0u);
    EXPECT_EQ(translateColor(0x80000005u), 0xFFFFFFu);
    EXPECT_EQ(translateColor(0x80000012u), 0x000000u);
    EXPECT_EQ(translateColor(0x80000010u), 0x808080u);
    EXPECT_EQ(translateColor(0x800000FFu), 0u);
    EXPECT_EQ(translateColor(0x00123456u), 0x123456u);
    // Red sits in the lowest byte and blue in the highest of the three, the reverse of Qt's usual
    // RRGGBB, so (1, 2, 3) becomes 0x030201.
    EXPECT_EQ(toQColor(0x0000FFu), QColor(255, 0, 0));
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), 0x030201u);
    // The same 32 bits read as a signed number: 2147483663 - 4294967296 = -2147483633.
    EXPECT_EQ(colorToSigned(0x8000000Fu), -2147483633);
}

TEST(SharedFont, AWriteThroughOneHolderReachesEveryHolder)
{
    FontRef font = makeFont(QStringLiteral("Arial"), 10);
    // Copying the reference shares the font object; only clone makes a separate one.
    FontRef same = font;
    QSignalSpy spy(font.get(), &SharedFont::changed);
    same->setSize(14);
    // The size is already 14, so no second signal is sent.
    same->setSize(14);
    EXPECT_EQ(font->size(), 14);
    EXPECT_EQ(spy.count(), 1);
    FontRef copy = font->clone();
    copy->setBold(true);
    EXPECT_FALSE(font->bold());
}

TEST(ControlEvents, LeftPressAndReleaseClickRightPressDoesNot)
{
    QWidget page;
    Probe p(&page);
    // 1500 twips are 100 pixels each way, so the clicks at (4, 6) land inside the control.
    ASSERT_TRUE(p.Move(0, 0, 1500, 1500).ok());
    p.show();
    page.show();
    QSignalSpy clicks(p.events(), &ControlEvents::Click);
    QSignalSpy downs(p.events(), &ControlEvents::MouseDown);
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(4, 6));
    QTest::mouseClick(&p, Qt::RightButton, {}, QPoint(4, 6));
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(downs.count(), 2);
    // The first argument is the button, 1 for left and 2 for right. The third is the horizontal
    // position in twips: 4 pixels * 15 = 60.
    EXPECT_EQ(downs.at(0).at(0).toInt(), 1);
    EXPECT_FLOAT_EQ(downs.at(0).at(2).toFloat(), 60.f);
    EXPECT_EQ(downs.at(1).at(0).toInt(), 2);
}

} // namespace
} // namespace plendra::test

#include "toolkit/propertybag.h"

namespace plendra::test {
namespace {

TEST(PropertyBag, DefaultsAreLeftOutAndAbsentKeysReadTheirDefault)
{
    PropertyBag bag;
    bag.write(QStringLiteral("Caption"), QStringLiteral("Go"));
    // The third argument is the default; a value equal to it is not stored.
    bag.write(QStringLiteral("Style"), 0, 0);
    bag.write(QStringLiteral("BackColor"), 0xFFu, 0u);
    EXPECT_EQ(bag.keys(), (QStringList{"Caption", "BackColor"}));
    // Returns the reader's own default 7, not the 0 passed to write, because nothing was kept
    // under this key.
    EXPECT_EQ(bag.read(QStringLiteral("Style"), 7).toInt(), 7);
    // Writing the default over a stored value removes the key, so the old 0xFF cannot come back on
    // a later read.
    bag.write(QStringLiteral("BackColor"), 0u, 0u);
    EXPECT_FALSE(bag.contains(QStringLiteral("BackColor")));
}

} // namespace
} // namespace plendra::test

#include "toolkit/twips.h"

#include <limits>

namespace plendra::test {
namespace {

TEST(Twips, HugeOrUndefinedValuesAreHeldAtTheLimit)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 3e38 / 15 is far beyond what an int can hold, and converting such a float is undefined in
    // C++, so the limit has to apply before the conversion.
    EXPECT_EQ(twipsToPixelPos(3e38f), 1 << 24);
    EXPECT_EQ(twipsToPixelPos(-inf), -(1 << 24));
    // NaN compares false with everything, so it needs a defined outcome: the lower limit, which is
    // -(1 << 24) for a position and 0 for a size.
    EXPECT_EQ(twipsToPixelPos(nan), -(1 << 24));
    EXPECT_EQ(twipsToPixelSize(inf), 1 << 24);
    EXPECT_EQ(twipsToPixelSize(nan), 0);
    EXPECT_EQ(twipsToPixelPos(-7), -1);
    EXPECT_EQ(twipsToPixelSize(400), 26);
}

} // namespace
} // namespace plendra::test
