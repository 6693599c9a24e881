// Labels, tabs, spinners, status bar, list view, shapes, lines, timers and the media player.
#include "support/looks.h"
#include "toolkit/controlevents.h"
#include "toolkit/imagelist.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/listbox.h"
#include "toolkit/listview.h"
#include "toolkit/mediaplayer.h"
#include "toolkit/optionbutton.h"
#include "toolkit/richtextbox.h"
#include "toolkit/shape.h"
#include "toolkit/shownpart.h"
#include "toolkit/statusbar.h"
#include "toolkit/tabstrip.h"
#include "toolkit/textbox.h"
#include "toolkit/timer.h"
#include "toolkit/updown.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// Both labels get the same blue, so only the back style can make them differ. At 15 twips to the
// pixel each is 40 by 20; the clear one starts at x 60, and the two samples lie 35 pixels into
// their label.
TEST(LabelLook, OpaqueLabelShowsItsBackColourTransparentOneItsContainer)
{
    QWidget page;
    fillWith(page, Qt::yellow);
    Label opaque(&page), clear(&page);
    for (Label *l : {&opaque, &clear}) {
        ASSERT_TRUE(l->Move(0, 0, 600, 300).ok());
        l->setBackColor(rgb(0, 0, 255));
    }
    ASSERT_TRUE(clear.Move(900, 0).ok());
    clear.setBackStyle(0);
    page.resize(200, 100);
    page.show();
    const QImage shown = page.grab().toImage();
    EXPECT_EQ(shown.pixelColor(35, 15), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(95, 15), QColor(Qt::yellow));
}

// The filled kinds paint their back colour themselves; Qt's own fill is off on them and their
// viewports, since Qt counts a filled widget as opaque and unites all the opaque rectangles of a page
// at each paint after a change.
TEST(LabelLook, FilledKindsShowTheirBackColourAndALabelTurnedClearItsContainer)
{
    QWidget page;
    fillWith(page, Qt::yellow);
    Label label(&page), turnedClear(&page);
    OptionButton option(&page);
    ListBox list(&page);
    RichTextBox rich(&page);
    // One control seen in three ways: as the Control that is moved, as the ControlLook that takes
    // the colour, and as the widget that shows the fill. For the list and the rich text box that
    // last one is the viewport, not the control itself.
    struct Case
    {
        Control *control;
        ControlLook *look;
        QWidget *filled;
        QRgb back;
    } cases[] = {
        {&label, &label, &label, qRgb(0, 0, 255)},
        {&turnedClear, &turnedClear, &turnedClear, qRgb(0, 0, 255)},
        {&option, &option, &option, qRgb(255, 0, 0)},
        {&list, &list, list.viewport(), qRgb(0, 255, 255)},
        {&rich, &rich, rich.viewport(), qRgb(255, 0, 255)},
    };
    // Counted in twips: each control is 600 wide (40 pixels) and starts 900 (60 pixels) after the
    // one before, so yellow gaps remain between them. After five controls left is 4500, which
    // gives a page 300 pixels wide.
    int left = 0;
    for (const Case &c : cases) {
        ASSERT_TRUE(c.control->Move(float(left), 0, 600, 600).ok());
        c.look->setBackColor(rgb(qRed(c.back), qGreen(c.back), qBlue(c.back)));
        left += 900;
    }
    option.setCaption(QStringLiteral("o"));
    ASSERT_TRUE(list.AddItem(QStringLiteral("a")).ok());
    rich.setText(QStringLiteral("r"));
    page.resize(left / 15, 60);
    page.show();
    // Lets the page be painted with the label still filled, so that turning it clear afterwards
    // has to undo a look already shown.
    QApplication::processEvents();
    turnedClear.setBackStyle(0); // after it was shown filled
    const QImage shown = page.grab().toImage();
    for (const Case &c : cases) {
        // Five pixels in from the bottom right corner keeps the sample off the one-letter texts
        // and off the edge. For a label of 40 by 40 pixels that is the point (34, 34).
        const QPoint corner = c.filled->mapTo(&page, c.filled->rect().bottomRight() - QPoint(5, 5));
        // The case of the label turned clear still holds the blue it was given, but what must show
        // there is the yellow of the page.
        const QRgb expected = c.control == &turnedClear ? QColor(Qt::yellow).rgb() : c.back;
        EXPECT_EQ(shown.pixel(corner), expected) << c.filled->metaObject()->className();
        EXPECT_FALSE(c.filled->autoFillBackground()) << c.filled->metaObject()->className();
    }
}

// Fitting works in two ways: without word wrap the width follows the caption, with it the width
// stays as set and the height follows the wrapped lines. The starting width of 300 twips, 20
// pixels, is too narrow for the caption, so a missing fit shows at once.
TEST(LabelLook, AutoSizeFitsTheCaptionAndWordWrapGrowsDownwards)
{
    Label label;
    ASSERT_TRUE(label.Move(0, 0, 300, 200).ok());
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("A rather long caption"));
    const float oneLine = label.Height();
    EXPECT_GT(label.Width(), 300.f);
    // A fitted size is a whole number of pixels, so in twips it divides by 15.
    EXPECT_EQ(int(label.Width()) % 15, 0);
    label.setWordWrap(true);
    ASSERT_TRUE(label.setWidth(600).ok());
    EXPECT_FLOAT_EQ(label.Width(), 600.f);
    EXPECT_GT(label.Height(), oneLine);
    // A font written through the label's font object refits it.
    const float before = label.Height();
    label.Font()->setSize(20);
    EXPECT_GT(label.Height(), before);
    EXPECT_EQ(label.font().pointSizeF(), 20.0);
}

TEST(ShownTextPart, ABoxShowsTheBeginningItsLinesCanHold)
{
    // A text that fits comes back as the same string data, which comparing the two data pointers
    // proves; equal characters in a new buffer would fail.
    const QString shortText = QStringLiteral("fits");
    EXPECT_EQ(shownTextPart(shortText, 10, 10, 10).constData(), shortText.constData()) << "whole, uncopied";
    // Width 10 holds at most 11 characters a line; height 20 at line spacing 10 shows 2 + 3 lines.
    const struct
    {
        QString text;
        QString shown;
    } cases[] = {
        {QString(100, QLatin1Char('x')), QString(55, QLatin1Char('x'))},
        {QStringLiteral("a\n").repeated(40), QStringLiteral("a\n").repeated(5)},
        {QStringLiteral("a\r\n").repeated(40), QStringLiteral("a\r\n").repeated(5)},
        {QStringLiteral("b\r").repeated(40), QStringLiteral("b\r").repeated(5)},
        // A long line takes the lines it wraps to, then the next line starts.
        {QString(30, QLatin1Char('y')) + QStringLiteral("\nz").repeated(40),
         QString(30, QLatin1Char('y')) + QStringLiteral("\nz\nz\n")},
        {QString(20, QLatin1Char('y')) + QStringLiteral("\n") + QString(60, QLatin1Char('w')),
         QString(20, QLatin1Char('y')) + QStringLiteral("\n") + QString(33, QLatin1Char('w'))},
    };
    // Five lines of 11 characters make the 55 x's of the first case. In the fifth, 30 y's wrap to
    // three lines, which leaves two for the z's; in the last, 20 y's take two lines and leave
    // three, or 33 w's. A line break of two characters, \r\n, ends one line and not two.
    for (const auto &c : cases)
        EXPECT_EQ(shownTextPart(c.text, 10, 20, 10), c.shown) << c.text.left(40).toStdString();
}

// The label gives Qt only the beginning of a long caption, as much as its size can show, while
// Caption() keeps returning all of it. The part shown depends on the size, so it has to be worked
// out again whenever the label is resized.
TEST(LabelLook, ALongCaptionIsShownAsFarAsTheLabelCanShowItAndKeptWhole)
{
    QWidget page;
    Label label(&page);
    ASSERT_TRUE(label.Move(0, 0, 1500, 450).ok());
    QString caption;
    // Runs until the caption has at least 4 << 20, or 4194304, characters; the running number
    // makes each stretch of the text different, so a part taken from the wrong place would not
    // pass as the beginning.
    for (int i = 0; caption.size() < (4 << 20); ++i)
        caption += QStringLiteral("Word %1 of the caption, ").arg(i);
    label.setCaption(caption);
    page.show();
    const qsizetype small = label.text().size();
    EXPECT_GT(small, 100);
    EXPECT_LT(small, 100000);
    EXPECT_TRUE(caption.startsWith(label.text()));
    // Compared inside EXPECT_TRUE, so that a failure does not print millions of characters.
    EXPECT_TRUE(label.Caption() == caption);
    const QImage face = label.grab().toImage();
    EXPECT_FALSE(face.isNull());
    // Made larger, it shows more of the caption.
    ASSERT_TRUE(label.Move(0, 0, 6000, 4500).ok());
    EXPECT_GT(label.text().size(), small);
    EXPECT_TRUE(caption.startsWith(label.text()));
    EXPECT_TRUE(label.Caption() == caption);
}

// setFont shares the font object instead of copying it, so a write through one label is read by
// the other at once. The Qt font of a widget follows immediately only once the widget is polished,
// which is why b is polished before the write and a after it.
TEST(LabelLook, SharedFontObjectReachesEveryHolder)
{
    Label a, b;
    b.setFont(a.Font());
    b.ensurePolished(); // a shown control takes every later write at once
    a.Font()->setBold(true);
    EXPECT_TRUE(b.FontBold());
    EXPECT_TRUE(b.font().bold());
    // A hidden one shows it from its first showing on.
    EXPECT_FALSE(a.font().bold());
    a.ensurePolished();
    EXPECT_TRUE(a.font().bold());
}

// The page of the chosen tab is the only one seen. A label placed on page 1 stays invisible even
// after its own show(), since Qt counts a widget as visible only when its parents are, until
// setTab(1) brings its page up.
TEST(TabStripTabs, TabChangesClickWithThePreviousTabAndShowTheTabsPage)
{
    TabStrip tabs(nullptr, 2);
    tabs.setTabCaption(0, QStringLiteral("Properties"));
    tabs.setTabCaption(1, QStringLiteral("Action"));
    ASSERT_TRUE(tabs.Move(0, 0, 3135, 5895).ok());
    Label onAction(tabs.page(1));
    ASSERT_TRUE(onAction.Move(50, 360, 600, 300).ok());
    tabs.show();
    onAction.show();
    QSignalSpy clicks(&tabs, &TabStrip::Click);
    EXPECT_FALSE(onAction.isVisible());
    ASSERT_TRUE(tabs.setTab(1).ok());
    // The second call names the tab already chosen and raises nothing, so the count stays at one.
    // The argument of that Click is 0, the tab that was left.
    ASSERT_TRUE(tabs.setTab(1).ok());
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(onAction.isVisible());
    // A control on a page keeps its place from the tab control's top left.
    EXPECT_EQ(onAction.mapTo(&tabs, QPoint(0, 0)), QPoint(3, 24));
    EXPECT_EQ(tabs.setTab(2).error().number, 380);
    EXPECT_EQ(tabs.TabCaption(1), QStringLiteral("Action"));
}

// The spinner is 17 by 20 pixels, so a click at y 3 hits the upper arrow and one at y 17 the
// lower. Each step is 5, is written to the text box and stays within the range.
TEST(UpDownSpinner, ArrowsStepWithinTheRangeAndWriteTheBuddy)
{
    QWidget page;
    TextBox width(&page);
    UpDown spinner(&page);
    spinner.setMax(2000);
    spinner.setIncrement(5);
    spinner.setValue(640);
    spinner.setBuddyControl(&width);
    ASSERT_TRUE(spinner.Move(0, 0, 255, 300).ok());
    page.show();
    // Made after the value was set to 640, so that setting is not counted.
    QSignalSpy changes(&spinner, &UpDown::Change);
    // The press handler may set the value first; the arrow then steps from there.
    QObject::connect(spinner.events(), &ControlEvents::MouseDown, &spinner, [&] { spinner.setValue(640); });
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, QPoint(8, 3));
    EXPECT_EQ(spinner.Value(), 645);
    EXPECT_EQ(width.Text(), QStringLiteral("645"));
    QTest::mouseClick(&spinner, Qt::LeftButton, {}, QPoint(8, 17));
    EXPECT_EQ(spinner.Value(), 635);
    // The first click finds 640 already set by the handler and only steps to 645: one change.
    // Before the second the handler goes back from 645 to 640 and the arrow then steps to 635: two
    // more.
    EXPECT_EQ(changes.count(), 3);
    spinner.setValue(5000);
    EXPECT_EQ(spinner.Value(), 2000);
    spinner.stepUp();
    EXPECT_EQ(spinner.Value(), 2000);
}

// Panel numbers run from 1 to PanelCount(), and a number outside that gives nullptr. Widths are
// given in twips, and 1040 / 15 is cut to 69 pixels. The second panel would end near pixel 438,
// but the last panel is stretched to the end of the 800 pixel bar, whose last column is 799.
TEST(StatusBarPanels, PanelsCountFromOne)
{
    QWidget window;
    StatusBar bar(&window);
    bar.addPanel(QStringLiteral("Ready"), 1040);
    bar.addPanel(QStringLiteral("Quick Help"), 5539);
    EXPECT_EQ(bar.PanelCount(), 2);
    ASSERT_NE(bar.Panels(2), nullptr);
    bar.Panels(2)->setText(QStringLiteral("Add New Timer Object "));
    EXPECT_EQ(bar.Panels(2)->Text(), QStringLiteral("Add New Timer Object "));
    EXPECT_EQ(bar.Panels(0), nullptr);
    EXPECT_EQ(bar.Panels(3), nullptr);
    ASSERT_TRUE(bar.Move(0, 0, 12000, 300).ok());
    EXPECT_EQ(bar.Panels(1)->width(), 69);
    EXPECT_EQ(bar.Panels(2)->geometry().right(), 799);
}

TEST(ListViewItems, ItemsHaveKeysTextsAndIconsAndAClickGivesTheKey)
{
    // Declared before the list that is given its address, so it is destroyed after the list.
    ImageList icons;
    QImage square(16, 16, QImage::Format_RGB32);
    square.fill(Qt::red);
    ASSERT_TRUE(icons.Add(QStringLiteral("text"), square).ok());
    EXPECT_EQ(icons.Add(QStringLiteral("text"), square).error().number, 35602);
    ListView list;
    list.setSmallIcons(&icons);
    list.setView(1);
    ASSERT_TRUE(
        list.AddItem(QStringLiteral("t1"), QStringLiteral("Text Box 1"), QStringLiteral("text")).ok());
    // The icon is named by its position here, counted from 1, and by its key in the item before.
    ASSERT_TRUE(list.AddItem(QStringLiteral("l12"), QStringLiteral("Label 12"), 1).ok());
    EXPECT_EQ(list.AddItem(QStringLiteral("t1"), QStringLiteral("again")).error().number, 35602);
    EXPECT_EQ(list.ItemCount(), 2);
    EXPECT_FALSE(list.item(0)->icon().isNull());
    EXPECT_FALSE(list.item(1)->icon().isNull());
    EXPECT_FALSE(list.SelectedItem().has_value());

    list.resize(200, 200);
    list.show();
    QSignalSpy itemClicks(&list, &ListView::ItemClick);
    QString keyOnClick;
    // The Click handler reads the choice itself, which proves that the item is already selected
    // when Click is raised.
    QObject::connect(list.events(), &ControlEvents::Click, &list,
                     [&] { keyOnClick = list.SelectedItem() ? list.SelectedItem()->Key : QString(); });
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    ASSERT_EQ(itemClicks.count(), 1);
    EXPECT_EQ(itemClicks.at(0).at(0).toString(), QStringLiteral("l12"));
    EXPECT_EQ(keyOnClick, QStringLiteral("l12"));
    // Index counts from 1, while item() of the list widget counts rows from 0: row 1 is the item
    // of Index 2.
    EXPECT_EQ(list.Item(QStringLiteral("l12"))->Index, 2);
    list.ClearItems();
    EXPECT_EQ(list.ItemCount(), 0);
}

// The keyboard chooses an item as a click does: each arrow that moves the choice raises ItemClick
// with the item's key; a key that leaves the choice where it is raises nothing.
TEST(ListViewItems, AnItemChosenWithTheArrowKeysIsClicked)
{
    ListView list;
    list.setView(1);
    for (const char *key : {"c1", "c2", "l1"})
        ASSERT_TRUE(list.AddItem(QString::fromLatin1(key), QString::fromLatin1(key)).ok());
    list.resize(200, 200);
    list.show();
    list.setFocus();
    QSignalSpy itemClicks(&list, &ListView::ItemClick);
    // The presses build on each other. Nothing is chosen at first, so the first Down chooses c1;
    // Down on the last item leaves the choice at l1, and Up goes back to c2. The letter A matches
    // the start of no item's text, so it moves nothing.
    const struct
    {
        Qt::Key key;
        const char *clicked; // nullptr: nothing
    } presses[] = {
        {Qt::Key_Down, "c1"},    {Qt::Key_Down, "c2"}, {Qt::Key_End, "l1"},
        {Qt::Key_Down, nullptr}, {Qt::Key_Up, "c2"},   {Qt::Key_A, nullptr},
    };
    for (const auto &press : presses) {
        // Emptied before each press, so the count checked below belongs to that press alone.
        itemClicks.clear();
        QTest::keyClick(&list, press.key);
        if (!press.clicked) {
            EXPECT_EQ(itemClicks.count(), 0) << press.key;
            continue;
        }
        ASSERT_EQ(itemClicks.count(), 1) << press.clicked;
        EXPECT_EQ(itemClicks.at(0).at(0).toString(), QString::fromLatin1(press.clicked));
        EXPECT_EQ(list.SelectedItem()->Key, QString::fromLatin1(press.clicked));
    }
}

TEST(ListViewItems, InsertPutsAnItemAtAPositionAndKeysFollowEveryRemoval)
{
    ListView list;
    ASSERT_TRUE(list.InsertItem(1, QStringLiteral("c1"), QStringLiteral("Button(1)")).ok());
    ASSERT_TRUE(list.InsertItem(2, QStringLiteral("c2"), QStringLiteral("Button(2)")).ok());
    // Inserting at 1 pushes the others down: c1, c2 becomes l1, c1, c2, and AddItem then puts z1
    // at the end.
    ASSERT_TRUE(list.InsertItem(1, QStringLiteral("l1"), QStringLiteral("Text1")).ok());
    ASSERT_TRUE(list.AddItem(QStringLiteral("z1"), QStringLiteral("File1")).ok());
    // Positions run from 1 to one past the end.
    EXPECT_EQ(list.InsertItem(0, QStringLiteral("a"), QStringLiteral("a")).error().number, 35600);
    // With four items the last position allowed is 5, one past the end. None of the refused
    // insertions may leave an item or a key behind, which the order read below confirms.
    EXPECT_EQ(list.InsertItem(6, QStringLiteral("a"), QStringLiteral("a")).error().number, 35600);
    EXPECT_EQ(list.InsertItem(1, QStringLiteral("c2"), QStringLiteral("again")).error().number, 35602);
    QStringList keys;
    for (int i = 1; i <= list.ItemCount(); ++i)
        keys << list.Item(i)->Key;
    EXPECT_EQ(keys, (QStringList{"l1", "c1", "c2", "z1"}));
    EXPECT_EQ(list.Item(QStringLiteral("c2"))->Index, 3);

    // An item taken out through the list widget frees its key; a clear frees every key.
    delete list.takeItem(1);
    EXPECT_FALSE(list.Item(QStringLiteral("c1")).has_value());
    EXPECT_TRUE(list.AddItem(QStringLiteral("c1"), QStringLiteral("Button(1)")).ok());
    // Empties the list by clear() and not by ClearItems(); the keys must become free this way too.
    list.clear();
    EXPECT_FALSE(list.Item(QStringLiteral("z1")).has_value());
    EXPECT_TRUE(list.AddItem(QStringLiteral("z1"), QStringLiteral("File1")).ok());
}

// A list filled at once is the list an emptying and one insertion per item give: the same items, keys,
// icons and places, the same rows laid out, nothing current; a taken key leaves its item out.
TEST(ListViewItems, ReplacingAllItemsGivesWhatInsertingOneByOneGives)
{
    ImageList icons;
    QImage square(16, 16, QImage::Format_RGB32);
    square.fill(Qt::red);
    ASSERT_TRUE(icons.Add(QStringLiteral("m"), square).ok());
    square.fill(Qt::blue);
    ASSERT_TRUE(icons.Add(QStringLiteral("l"), square).ok());
    ListView inserted, replaced;
    // Both lists start from the same contents, layout and choice, so any difference found later
    // comes from the way they were filled. The old c1 comes back among the new items, so old keys
    // must be free before the new ones are taken.
    for (ListView *list : {&inserted, &replaced}) {
        list->setIcons(&icons);
        list->setSmallIcons(&icons);
        list->setView(3);
        list->resize(200, 300);
        list->show();
        // What the list held before: one of it chosen.
        ASSERT_TRUE(list->AddItem(QStringLiteral("c1"), QStringLiteral("old"), QStringLiteral("m")).ok());
        ASSERT_TRUE(list->AddItem(QStringLiteral("l9"), QStringLiteral("old"), QStringLiteral("l")).ok());
        ASSERT_TRUE(list->selectKey(QStringLiteral("l9")));
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&replaced));
    // Seven items, of which the sixth repeats the key l1 and is left out. Six remain, and c2 moves
    // up to position 6, row 5 of the widget. Items with an empty key do not clash with each other.
    const std::vector<ListItem> items{
        {QStringLiteral("l1"), QStringLiteral("Text1"), QStringLiteral("l")},
        {QStringLiteral("l2"), QStringLiteral("Hot Spot2\nsecond line"),
         QStringLiteral("hot")},                                    // no such icon
        {QString(), QStringLiteral("no key"), QStringLiteral("2")}, // icon by position
        {QStringLiteral("c1"), QStringLiteral("Button(1)"), QStringLiteral("m")},
        {QString(), QStringLiteral("no key again"), QString()},
        {QStringLiteral("l1"), QStringLiteral("taken"), QStringLiteral("m")},
        {QStringLiteral("c2"), QStringLiteral("Button(2)"), QStringLiteral("m")},
    };
    inserted.ClearItems();
    for (const ListItem &item : items)
        (void)inserted.AddItem(item.Key, item.Text, item.Icon);
    // A refused item does not stop the filling: the status reports the taken key, and the items
    // after it are still added.
    const Status status = replaced.ReplaceItems(items);
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().number, 35602);
    QCoreApplication::processEvents(); // the rows are laid out

    ASSERT_EQ(replaced.ItemCount(), 6);
    ASSERT_EQ(inserted.ItemCount(), 6);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const ListItem want = *inserted.Item(i), got = *replaced.Item(i);
        EXPECT_EQ(got.Key, want.Key);
        EXPECT_EQ(got.Text, want.Text);
        EXPECT_EQ(got.Icon, want.Icon);
        EXPECT_EQ(got.Index, i);
        // Equal cache keys mean that both rows hold the same icon data, not merely icons that look
        // alike.
        EXPECT_EQ(replaced.item(i - 1)->icon().cacheKey(), inserted.item(i - 1)->icon().cacheKey());
        EXPECT_EQ(replaced.visualItemRect(replaced.item(i - 1)),
                  inserted.visualItemRect(inserted.item(i - 1)));
        if (!want.Key.isEmpty()) {
            EXPECT_EQ(replaced.Item(want.Key)->Index, i);
        }
    }
    // The first item with a key keeps it; the later one, whose text is "taken", has not
    // overwritten it.
    EXPECT_EQ(replaced.Item(QStringLiteral("l1"))->Text, "Text1");
    EXPECT_FALSE(replaced.Item(QStringLiteral("l9")).has_value()); // the old items' keys are free
    EXPECT_TRUE(replaced.item(1)->icon().isNull());
    EXPECT_FALSE(replaced.item(2)->icon().isNull());
    EXPECT_EQ(replaced.currentRow(), inserted.currentRow());
    EXPECT_FALSE(replaced.SelectedItem().has_value());
    EXPECT_FALSE(inserted.SelectedItem().has_value());
    // The filled rows are the ones a click reaches.
    QSignalSpy itemClicks(&replaced, &ListView::ItemClick);
    QTest::mouseClick(replaced.viewport(), Qt::LeftButton, {},
                      replaced.visualItemRect(replaced.item(5)).center());
    ASSERT_EQ(itemClicks.count(), 1);
    EXPECT_EQ(itemClicks.at(0).at(0).toString(), QStringLiteral("c2"));
    // A taken key in a later insertion is still refused.
    EXPECT_EQ(replaced.AddItem(QStringLiteral("c1"), QStringLiteral("again")).error().number, 35602);
    // Replacing by an empty list succeeds and leaves neither items nor keys.
    ASSERT_TRUE(replaced.ReplaceItems({}).ok());
    EXPECT_EQ(replaced.ItemCount(), 0);
    EXPECT_FALSE(replaced.Item(QStringLiteral("c1")).has_value());
}

// The rectangle is 40 by 20 pixels with a border 2 pixels wide drawn inside its bounds, so the
// first and the last pixel are both red and the middle shows the back colour.
TEST(ShapeDrawing, OpaqueRectangleAndCircleAndNoMouseInput)
{
    QWidget page;
    Shape rect(&page), circle(&page);
    ASSERT_TRUE(rect.Move(0, 0, 600, 300).ok());
    rect.setBackStyle(1);
    rect.setBackColor(rgb(0, 255, 0));
    rect.setBorderColor(rgb(255, 0, 0));
    rect.setBorderWidth(2);
    page.resize(100, 100);
    page.show();
    QImage shown = rect.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(1, 10), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(39, 19), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(20, 10), QColor(0, 255, 0));

    circle.setShape(3);
    ASSERT_TRUE(circle.Move(0, 0, 900, 300).ok());
    // The circle takes the shorter side as its diameter and sits in the middle of the longer one:
    // in 60 by 20 pixels it is 20 across and starts at (60 - 20) / 2 = 20.
    EXPECT_EQ(circle.outline(), QRectF(20, 0, 20, 20));
    circle.setFillStyle(0);
    circle.setFillColor(rgb(0, 0, 255));
    shown = circle.grab().toImage();
    EXPECT_EQ(shown.pixelColor(30, 10), QColor(Qt::blue));
    // The point (21, 1) is inside the square around the circle but about 12.7 pixels from its
    // centre, beyond the radius of 10, so the fill must not reach it.
    EXPECT_NE(shown.pixelColor(21, 1), QColor(Qt::blue));
    EXPECT_TRUE(rect.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The ends come to (10, 20) and (100, 20) in pixels, a level line. It is red at y 20 and gone two
// pixels lower, and X2 still reads back in twips.
TEST(LineDrawing, EndsInTwipsPlaceTheLine)
{
    QWidget page;
    page.resize(200, 200);
    Line line(&page);
    line.setBorderColor(rgb(255, 0, 0));
    line.setEnds(150, 300, 1500, 300);
    page.show();
    const QImage shown = page.grab().toImage();
    EXPECT_EQ(shown.pixelColor(50, 20), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(50, 22), QColor(Qt::red));
    EXPECT_FLOAT_EQ(line.X2(), 1500.f);
}

// A new timer has no interval yet, so waiting 50 ms must time out. Setting an interval is enough
// to start it, with no call to setEnabled.
TEST(TimerTicks, IntervalZeroStopsAndDisablingStops)
{
    Timer timer;
    QSignalSpy ticks(&timer, &Timer::Tick);
    EXPECT_FALSE(ticks.wait(50));
    timer.setInterval(5);
    EXPECT_TRUE(ticks.wait(1000));
    timer.setEnabled(false);
    // Read after the timer is disabled; the 40 ms that follow would hold about eight ticks of 5 ms
    // if it were still running.
    const int count = int(ticks.count());
    QTest::qWait(40);
    EXPECT_EQ(ticks.count(), count);
    timer.setIndex(2);
    timer.setTag(QStringLiteral("x"));
    EXPECT_EQ(timer.Index(), 2);
}

// The player is 200 by 133 pixels; a corner shows its dark ground and a point near the middle the
// light sign. The press alone, without a release, has to raise MouseDown.
TEST(MediaPlayerPlaceholder, PressIsRaisedForTheDesigner)
{
    QWidget page;
    MediaPlayer player(&page);
    ASSERT_TRUE(player.Move(300, 300, 3000, 2000).ok());
    player.setTag(QStringLiteral("n_page***Sepa***2"));
    page.show();
    QSignalSpy downs(player.events(), &ControlEvents::MouseDown);
    QTest::mousePress(&player, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(downs.count(), 1);
    const QImage shown = player.grab().toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(0x10, 0x10, 0x10));
    EXPECT_EQ(shown.pixelColor(100, 55), QColor(0xE0, 0xE0, 0xE0)); // the play sign
}

// Qt hands a mouse press that a widget ignores on to its parent, so the label has to keep the
// press for itself or the page would raise MouseDown as well.
TEST(ControlPresses, APressOnAControlIsNotAlsoThePagesPress)
{
    QWidget page;
    page.resize(200, 200);
    Label pageControl(&page); // stands for a page that raises its own presses
    ASSERT_TRUE(pageControl.Move(0, 0, 3000, 3000).ok());
    Label label(&pageControl);
    ASSERT_TRUE(label.Move(150, 150, 600, 300).ok());
    page.show();
    QSignalSpy pageDowns(pageControl.events(), &ControlEvents::MouseDown);
    QSignalSpy labelDowns(label.events(), &ControlEvents::MouseDown);
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(labelDowns.count(), 1);
    EXPECT_EQ(pageDowns.count(), 0);
    // The point (100, 100) is clear of the label, which covers x 10 to 49 and y 10 to 29. It shows
    // that the page does raise presses of its own, so the zero before was no accident.
    QTest::mousePress(&pageControl, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(pageDowns.count(), 1);
}

} // namespace
} // namespace plendra::test
