// Click and Change of the controls whose value the user or code changes: combo and list boxes, option
// buttons, check boxes.
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/controlevents.h"
#include "toolkit/frame.h"
#include "toolkit/listbox.h"
#include "toolkit/optionbutton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace plendra::test {
namespace {

template <typename T> class ListClicks : public ::testing::Test
{
};
using ListKinds = ::testing::Types<ComboBox, ListBox>;
TYPED_TEST_SUITE(ListClicks, ListKinds);

TYPED_TEST(ListClicks, CodeChangeClicksOnceAndTheSameIndexNotAtAll)
{
    TypeParam list;
    for (const char *item : {"Page1", "Page2", "Page3"})
        ASSERT_TRUE(list.AddItem(QString::fromLatin1(item)).ok());
    QSignalSpy clicks(list.events(), &ControlEvents::Click);
    EXPECT_EQ(list.ListIndex(), -1); // adding items chooses none
    EXPECT_EQ(clicks.count(), 0);

    QList<int> seen;
    QObject::connect(list.events(), &ControlEvents::Click, &list, [&] { seen << list.ListIndex(); });
    ASSERT_TRUE(list.setListIndex(1).ok());
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_TRUE(list.setListIndex(1).ok());
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_TRUE(list.setListIndex(-1).ok());
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(seen, (QList<int>{1, -1})); // the handler already reads the new index

    EXPECT_FALSE(list.setListIndex(3).ok());
    EXPECT_EQ(list.setListIndex(-2).error().number, 380);
    EXPECT_EQ(list.ListIndex(), -1);
}

TYPED_TEST(ListClicks, AddRemoveAndClearRaiseNoClick)
{
    TypeParam list;
    ASSERT_TRUE(list.AddItem(QStringLiteral("b")).ok());
    ASSERT_TRUE(list.AddItem(QStringLiteral("a"), 0).ok());
    ASSERT_TRUE(list.AddItem(QStringLiteral("c"), 2).ok());
    EXPECT_EQ(list.AddItem(QStringLiteral("z"), 9).error().number, 5);
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(0), QStringLiteral("a"));
    EXPECT_EQ(list.List(2), QStringLiteral("c"));
    EXPECT_EQ(list.NewIndex(), 2);
    ASSERT_TRUE(list.setListIndex(1).ok());
    ASSERT_TRUE(list.setItemData(1, 42).ok());

    QSignalSpy clicks(list.events(), &ControlEvents::Click);
    ASSERT_TRUE(list.AddItem(QStringLiteral("first"), 0).ok());
    EXPECT_EQ(list.ListIndex(), 2); // the chosen item moved down with its data
    EXPECT_EQ(list.ItemData(2), 42);
    ASSERT_TRUE(list.RemoveItem(2).ok());
    EXPECT_EQ(list.ListIndex(), -1);
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(clicks.count(), 0);
}

// Every click on an item is a click, also on the item already chosen (the page manager saves the page
// shown on it); the arrow keys raise it only as they change the choice.
TEST(ListBoxClick, UserClickOnAnItemClicksOnce)
{
    ListBox list;
    for (const char *item : {"Page1", "Page2", "Page3"})
        ASSERT_TRUE(list.AddItem(QString::fromLatin1(item)).ok());
    list.resize(120, 120);
    list.show();
    QSignalSpy clicks(list.events(), &ControlEvents::Click);
    QSignalSpy downs(list.events(), &ControlEvents::MouseDown);
    const QRect second = list.visualItemRect(list.item(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(downs.count(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(downs.count(), 2);
    // A double-click's second press is no click of its own.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(clicks.count(), 2);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(clicks.count(), 3);
    QTest::keyClick(&list, Qt::Key_Down); // already the last
    EXPECT_EQ(clicks.count(), 3);
}

// Lists share what they learn of their rows' sizes; each must still lay out its rows as Qt's own list
// would for its font and texts, a larger font and a bold one after a smaller one, and a font changed
// on a shown list.
TEST(ListBoxRows, ListsOfTheSameTextsEachLayOutTheirRowsForTheirOwnFont)
{
    const QStringList texts = {QStringLiteral("Page1"), QStringLiteral("A much longer name of a page"),
                               QString(), QStringLiteral("Page1")};
    struct Case
    {
        double points;
        bool bold;
    };
    const Case cases[] = {{8, false}, {22, false}, {22, true}, {8, false}, {14, true}};
    std::vector<std::unique_ptr<ListBox>> lists; // kept, so each list lays out beside the others
    QList<int> heights;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << (c.bold ? " bold" : ""));
        auto &list = lists.emplace_back(std::make_unique<ListBox>());
        list->setFontSize(c.points);
        list->setFontBold(c.bold);
        list->resize(300, 300);
        for (const QString &text : texts)
            ASSERT_TRUE(list->AddItem(text).ok());
        list->show();
        QListWidget plain;
        plain.setFont(list->font());
        plain.resize(300, 300);
        plain.addItems(texts);
        plain.show();
        for (int i = 0; i < int(texts.size()); ++i)
            EXPECT_EQ(list->visualItemRect(list->item(i)), plain.visualItemRect(plain.item(i))) << i;
        heights << list->visualItemRect(list->item(0)).height();
    }
    EXPECT_LT(heights[0], heights[1]);
    EXPECT_EQ(heights[0], heights[3]);

    // A shown list given another font lays its rows out again for it.
    ListBox &first = *lists.front();
    first.setFontSize(22);
    first.setFontBold(true);
    QApplication::processEvents();
    EXPECT_EQ(first.visualItemRect(first.item(1)), lists[2]->visualItemRect(lists[2]->item(1)));
}

// Over a long day of editing, lists show ever new texts in ever new fonts: what the shared row sizes
// keep of them stays bounded, and rows are still laid out as before.
TEST(ListBoxRows, RowSizesKeptStayBoundedAfterManyDistinctTexts)
{
    ListBox list;
    list.resize(300, 300);
    list.show();
    for (int round = 0; round < 40; ++round) {
        list.Clear();
        list.setFontSize(8 + round % 12);
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(list.AddItem(QString(1000, QLatin1Char('a' + round % 26)) + QString::number(i)).ok());
        for (int i = 0; i < list.ListCount(); ++i)
            (void)list.sizeHintForRow(i);
        ASSERT_GT(ListBox::keptRowSizeChars(), 0);
        EXPECT_LE(ListBox::keptRowSizeChars(), ListBox::kKeptRowSizeChars) << round;
    }
    QListWidget plain;
    plain.setFont(list.font());
    plain.addItem(list.List(3));
    EXPECT_EQ(list.sizeHintForRow(3), plain.sizeHintForRow(0));
}

TEST(ComboBoxClick, UserChoiceClicksOnceAndTypingChanges)
{
    ComboBox combo;
    for (const char *item : {"1", "2", "3"})
        ASSERT_TRUE(combo.AddItem(QString::fromLatin1(item)).ok());
    combo.show();
    QSignalSpy clicks(combo.events(), &ControlEvents::Click);
    QSignalSpy changes(&combo, &ComboBox::Change);

    // A choice from the list writes the edit field too; that is a Click and no Change.
    combo.setCurrentIndex(2);
    emit combo.activated(2);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(combo.Text(), QStringLiteral("3"));
    // Choosing the chosen item again is a Click of its own.
    emit combo.activated(2);
    EXPECT_EQ(clicks.count(), 2);

    combo.lineEdit()->setFocus();
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("4"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(combo.Text(), QStringLiteral("34"));
    EXPECT_EQ(clicks.count(), 2);
}

// Typed text is no choice: not on Tab, Enter or the focus leaving, even when it names an entry in
// another letter case; only the mouse in the open list and the arrow keys choose.
TEST(ComboBoxClick, TypedTextChoosesNothingTheMouseAndArrowKeysDo)
{
    QWidget window;
    ComboBox combo(&window);
    QLineEdit next(&window);
    next.move(0, 40);
    for (const char *item : {"Bold", "Regular", "Italic", "40"})
        ASSERT_TRUE(combo.AddItem(QString::fromLatin1(item)).ok());
    combo.resize(120, 24);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicks(combo.events(), &ControlEvents::Click);
    QSignalSpy changes(&combo, &ComboBox::Change);

    const struct
    {
        const char *typed;
        Qt::Key end; // Qt::Key_unknown: the focus goes elsewhere by a click
    } rows[] = {
        {"Reg", Qt::Key_Tab},      {"Regular", Qt::Key_Tab}, {"italic", Qt::Key_Return},
        {"Italic", Qt::Key_Enter}, {"40", Qt::Key_Return},   {"Bold", Qt::Key_unknown},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        combo.setFocus();
        ASSERT_TRUE(combo.hasFocus());
        QTest::keyClick(&combo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&combo, Qt::Key_Backspace);
        QTest::keyClicks(&combo, QString::fromLatin1(row.typed));
        EXPECT_EQ(combo.Text(), QString::fromLatin1(row.typed)); // nothing completed
        if (row.end == Qt::Key_unknown)
            next.setFocus(Qt::MouseFocusReason);
        else
            QTest::keyClick(&combo, row.end);
        EXPECT_EQ(clicks.count(), 0);
        EXPECT_GT(changes.count(), 0);
    }
    // Nothing completes what is typed.
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&combo, QStringLiteral("Ita"));
    EXPECT_EQ(combo.Text(), QStringLiteral("Ita"));

    // The arrow keys move through the closed list: each step is a choice.
    ASSERT_TRUE(combo.setListIndex(0).ok());
    clicks.clear();
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.ListIndex(), 1);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(&combo, Qt::Key_Up);
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(clicks.count(), 2);

    // A click in the open list chooses, also the entry typed before.
    QTest::keyClick(&combo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&combo, QStringLiteral("Italic"));
    QTest::keyClick(&combo, Qt::Key_Tab);
    const int before = int(clicks.count());
    combo.showPopup();
    QAbstractItemView *view = combo.view();
    const QModelIndex italic = view->model()->index(2, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(italic).center());
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(clicks.count(), before + 1);

    // A handler of typed text that chooses by code still raises the Click.
    QObject::connect(&combo, &ComboBox::Change, &combo, [&] {
        if (combo.Text() == QStringLiteral("x"))
            (void)combo.setListIndex(3);
    });
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&combo, QStringLiteral("x"));
    EXPECT_EQ(combo.ListIndex(), 3);
    EXPECT_EQ(clicks.count(), before + 2);
}

TEST(ComboBoxText, EditableTakesAnyTextDropDownListOnlyItsItems)
{
    ComboBox page;
    ASSERT_TRUE(page.AddItem(QStringLiteral("1")).ok());
    ASSERT_TRUE(page.AddItem(QStringLiteral("2")).ok());
    QSignalSpy clicks(page.events(), &ControlEvents::Click);
    QSignalSpy changes(&page, &ComboBox::Change);
    ASSERT_TRUE(page.setText(QStringLiteral("Home")).ok());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(page.ListIndex(), -1);
    ASSERT_TRUE(page.setText(QStringLiteral("2")).ok());
    EXPECT_EQ(page.ListIndex(), 1); // the index follows the item with that text, quietly
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(clicks.count(), 0);

    ComboBox list;
    list.setStyle(2);
    ASSERT_TRUE(list.AddItem(QStringLiteral("Auto Size")).ok());
    ASSERT_TRUE(list.AddItem(QStringLiteral("Stretch")).ok());
    QSignalSpy listClicks(list.events(), &ControlEvents::Click);
    EXPECT_EQ(list.Text(), QString());
    ASSERT_TRUE(list.setText(QStringLiteral("stretch")).ok());
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(listClicks.count(), 1);
    EXPECT_EQ(list.setText(QStringLiteral("Other")).error().number, 383);
    EXPECT_EQ(list.Text(), QStringLiteral("Stretch"));
}

TEST(OptionButtons, OneContainerKeepsOneSelectedAndClicksOnBecomingSelected)
{
    QWidget page;
    Frame frame(&page);
    OptionButton a(&frame), b(&frame), c(&frame);
    OptionButton other(&page); // another container, another group
    ASSERT_TRUE(b.Move(0, 300, 1500, 300).ok());
    QSignalSpy clicksA(a.events(), &ControlEvents::Click);
    QSignalSpy clicksB(b.events(), &ControlEvents::Click);

    a.setValue(true);
    other.setValue(true);
    EXPECT_TRUE(a.Value());
    EXPECT_TRUE(other.Value());
    b.setValue(true);
    EXPECT_FALSE(a.Value());
    EXPECT_TRUE(b.Value());
    EXPECT_FALSE(c.Value());
    EXPECT_TRUE(other.Value());
    b.setValue(true);
    EXPECT_EQ(clicksA.count(), 1);
    EXPECT_EQ(clicksB.count(), 1);

    // Code may clear the selected one, leaving none; that raises no Click.
    b.setValue(false);
    EXPECT_FALSE(a.Value() || b.Value() || c.Value());
    EXPECT_EQ(clicksB.count(), 1);

    page.show();
    b.show();
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_TRUE(b.Value());
    EXPECT_EQ(clicksB.count(), 2);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(clicksB.count(), 2);
}

TEST(CheckBoxes, ValueChangesClickAndTheSameValueDoesNot)
{
    CheckBox box;
    QSignalSpy clicks(box.events(), &ControlEvents::Click);
    QList<int> seen;
    QObject::connect(box.events(), &ControlEvents::Click, &box, [&] { seen << box.Value(); });
    ASSERT_TRUE(box.setValue(1).ok());
    ASSERT_TRUE(box.setValue(1).ok());
    ASSERT_TRUE(box.setValue(2).ok());
    ASSERT_TRUE(box.setValue(0).ok());
    EXPECT_EQ(box.setValue(3).error().number, 380);
    EXPECT_EQ(seen, (QList<int>{1, 2, 0}));

    box.resize(100, 20);
    box.show();
    ASSERT_TRUE(box.setValue(2).ok());
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(box.Value(), 1); // a click ticks a greyed box
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(box.Value(), 0);
    EXPECT_EQ(clicks.count(), 6);
}

} // namespace
} // namespace plendra::test
