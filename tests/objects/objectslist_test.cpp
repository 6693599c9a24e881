#include "objectstest.h"

#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "shell/form16.h"
#include "support/clicks.h"
#include "toolkit/imagelist.h"
#include "toolkit/label.h"
#include "toolkit/listview.h"
#include "toolkit/shape.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace plendra::test {
namespace {

class ObjectsListTest : public ObjectsTest
{
protected:
    ObjectsListTest() : objects(app().form16())
    {
        objects.show();
        objects.resize(260, 500);
    }

    QStringList keys() const
    {
        QStringList r;
        for (int i = 1; i <= objects.l->ItemCount(); ++i)
            r << objects.l->Item(i)->Key;
        return r;
    }
    QStringList texts() const
    {
        QStringList r;
        for (int i = 1; i <= objects.l->ItemCount(); ++i)
            r << objects.l->Item(i)->Text;
        return r;
    }
    void clickItem(const QString &key) { clickListViewItem(*objects.l, key); }

    Form16 &objects;
};

TEST_F(ObjectsListTest, TheWindowStartsEmptyAndAnEmptyPageCountsNoTools)
{
    EXPECT_EQ(objects.windowTitle(), "Objects");
    EXPECT_EQ(objects.n->Caption(), "No object");
    EXPECT_EQ(objects.ImageList1->Count(), 14);
    EXPECT_EQ(objects.ImageList1->MaskColor(), rgb(0xC0, 0xC0, 0xC0));
    EXPECT_FALSE(objects.cop->isEnabled());
    EXPECT_FALSE(objects.del->isEnabled());
    // Kinds the list leaves out.
    for (const char *code : {"14", "123", "2030", "777"})
        command(QString::fromLatin1(code));
    EXPECT_EQ(objects.l->ItemCount(), 0);
    EXPECT_EQ(objects.windowTitle(), "0 Tools");
    EXPECT_EQ(objects.n->Caption(), "0 Tools");
    EXPECT_EQ(form.n.text(), "0");
}

TEST_F(ObjectsListTest, EachKindsBlockGoesAheadOfTheKindsListedBeforeIt)
{
    for (const char *code : {"6", "6", "7", "44", "13", "61", "2", "62", "8", "73", "54", "31", "17", "6.5"})
        command(QString::fromLatin1(code));
    EXPECT_EQ(keys(), (QStringList{"z1", "k1", "r1", "w1", "f1", "p1", "g1", "x1", "o1", "t1", "l1", "l2",
                                   "c1", "c2"}));
    EXPECT_EQ(texts(), (QStringList{"File1", "lnk1", "RTF1", "Web1", "Flash1", "Photo1", "1", "1", "Option1",
                                    "TextBox(1)", "Text1", "Hot Spot2", "Button(1)", "Button(2)"}));
    EXPECT_EQ(objects.l->Item(QStringLiteral("l2"))->Icon, "hot");
    EXPECT_EQ(objects.l->Item(QStringLiteral("l1"))->Icon, "l");
    EXPECT_EQ(objects.l->Item(QStringLiteral("c1"))->Icon, "m");
    EXPECT_EQ(objects.windowTitle(), "14 Tools");
    EXPECT_EQ(objects.n->Caption(), "14 Tools");
    EXPECT_EQ(form.n.text(), "14");
}

TEST_F(ObjectsListTest, APageWithIndexGapsListsEveryObjectInOneBlockPerKind)
{
    for (int i : {2, 5})
        ASSERT_TRUE(form.Command1.load(i).ok());
    for (int i : {3, 4})
        ASSERT_TRUE(form.txt.load(i).ok());
    app().form2().ref();
    EXPECT_EQ(keys(), (QStringList{"t3", "t4", "c2", "c5"}));
    EXPECT_EQ(form.n.text(), "4");
}

TEST_F(ObjectsListTest, AClickSelectsTheObjectOfItsItemAsAPressDoes)
{
    for (int i = 1; i <= 12; ++i)
        command(QStringLiteral("7"));
    for (int i = 1; i <= 10; ++i)
        command(QStringLiteral("54"));
    command(QStringLiteral("2"));
    form.tme.setText(QStringLiteral("5"));
    Form2 &panel = app().form2();

    auto &label12 = static_cast<Label &>(*element(kind::Label, 12));
    (void)label12.Move(600, 900, 735, 345);
    label12.setCaption(QStringLiteral("Twelve"));
    clickItem(QStringLiteral("l12"));
    EXPECT_EQ(objects.f.text(), "l12");
    EXPECT_EQ(form.lb.text(), "12");
    EXPECT_EQ(form.copy_id.text(), kind::Label);
    EXPECT_TRUE(objects.cop->isEnabled());
    EXPECT_TRUE(objects.del->isEnabled());
    // As a press: the label's handles, the panel filled for it; and no drag, so it stays put.
    EXPECT_EQ(form.dragControl(), &label12);
    EXPECT_EQ(form.dragState(), 0);
    EXPECT_FALSE(form.picHandle.find(0)->isHidden());
    EXPECT_EQ(panel.windowTitle(), "Label Properties");
    EXPECT_EQ(panel.Text4->Text(), "Twelve");
    EXPECT_FLOAT_EQ(label12.Left(), 600);
    EXPECT_FLOAT_EQ(label12.Width(), 735);

    clickItem(QStringLiteral("w10"));
    EXPECT_EQ(form.webt.text(), "10");
    EXPECT_EQ(form.copy_id.text(), kind::Web);
    EXPECT_EQ(form.dragControl(), element(kind::Web, 10));

    clickItem(QStringLiteral("x1"));
    EXPECT_EQ(form.tme.text(), "1");
    EXPECT_EQ(form.copy_id.text(), kind::Timer);
    EXPECT_EQ(form.dragControl(), element(kind::Timer, 1));
    EXPECT_EQ(form.lb.text(), "12");
}

// The arrow keys walk the list from the object selected, though each step selects an object on the page
// and the list is filled again: the first Down chooses the first object, each further Down the next, Up
// goes back, and after a click on an item the keys go on from it.
TEST_F(ObjectsListTest, TheArrowKeysWalkTheListFromTheObjectSelected)
{
    for (int i = 1; i <= 4; ++i)
        command(QStringLiteral("6"));
    ASSERT_EQ(keys(), (QStringList{"c1", "c2", "c3", "c4"}));
    objects.l->setFocus();
    const auto down = [&](Qt::Key key, const char *expected) {
        QTest::keyClick(objects.l, key);
        EXPECT_EQ(form.copy_id.text(), kind::Button);
        EXPECT_EQ(form.tagg.text(), QString::fromLatin1(expected));
        EXPECT_EQ(objects.l->SelectedItem()->Key, QStringLiteral("c") + QString::fromLatin1(expected));
    };
    ASSERT_FALSE(objects.l->SelectedItem());
    down(Qt::Key_Down, "1");
    down(Qt::Key_Down, "2");
    down(Qt::Key_Down, "3");
    down(Qt::Key_Up, "2");
    // An object chosen with the mouse in the list: the keys go on from it.
    clickItem(QStringLiteral("c4"));
    ASSERT_EQ(form.tagg.text(), QStringLiteral("4"));
    down(Qt::Key_Up, "3");
}

// The keys go where the platform sends them, to the widget with the focus: an object of each listed kind
// on the page, the first row clicked, each Down selects the next object of the list, whatever kind the
// one before was (a rich-text view selected from the list leaves the keys in the list, not on the page).
TEST_F(ObjectsListTest, DownWalksEveryKindOfTheListWithTheKeysLeftInTheList)
{
    for (const char *code : {"6", "7", "44", "13", "61", "2", "62", "8", "73", "54", "31", "17", "6.5"})
        command(QString::fromLatin1(code));
    const QStringList listed = keys();
    ASSERT_EQ(listed.size(), 13);
    objects.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&objects));
    clickItem(listed.first());
    for (int row = 1; row < listed.size(); ++row) {
        SCOPED_TRACE(listed[row - 1].toStdString() + " selected, then Down");
        QTest::keyClick(objects.windowHandle(), Qt::Key_Down);
        ASSERT_TRUE(objects.l->SelectedItem());
        EXPECT_EQ(objects.l->SelectedItem()->Key, listed[row]);
        EXPECT_EQ(QApplication::focusWidget(), objects.l);
    }
}

// An object pressed on the page, then the list given the keys with Tab: Down goes on from that object,
// not from the row the list showed before.
TEST_F(ObjectsListTest, TheKeysComingToTheListStartFromTheObjectPressedOnThePage)
{
    for (int i = 1; i <= 4; ++i)
        command(QStringLiteral("6"));
    objects.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&objects));
    clickItem(QStringLiteral("c1"));
    objects.cop->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return objects.cop->hasFocus(); }));
    QWidget *second = form.Command1.find(2)->widget();
    QTest::mouseClick(second, Qt::LeftButton, {}, second->rect().center());
    ASSERT_EQ(form.tagg.text(), "2");
    // The keys come back to the list as the keyboard brings them, from the window's own buttons.
    objects.cop->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return objects.cop->hasFocus(); }));
    for (int tabs = 0; QApplication::focusWidget() != objects.l; ++tabs) {
        ASSERT_LT(tabs, 10) << "Tab never reached the list";
        QTest::keyClick(objects.windowHandle(), Qt::Key_Tab);
    }
    QTest::keyClick(objects.windowHandle(), Qt::Key_Down);
    EXPECT_EQ(form.tagg.text(), "3");
    EXPECT_EQ(objects.l->SelectedItem()->Key, QStringLiteral("c3"));
}

// A reader is told of one focused node, the one with the keys: the list's current row reads focused only
// while the list has the focus.
TEST_F(ObjectsListTest, TheCurrentRowReadsFocusedOnlyWhileTheListHasTheKeys)
{
    for (int i = 1; i <= 2; ++i)
        command(QStringLiteral("6"));
    clickItem(QStringLiteral("c1"));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(objects.l);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    const auto rowFocused = [&] { return list->tableInterface()->cellAt(0, 0)->state().focused; };
    objects.activateWindow();
    objects.l->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return objects.l->hasFocus(); }));
    EXPECT_TRUE(rowFocused());
    objects.cop->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return objects.cop->hasFocus(); }));
    EXPECT_FALSE(rowFocused());
}

TEST_F(ObjectsListTest, TheButtonsDuplicateAndDeleteTheSelectedObject)
{
    command(QStringLiteral("6"));
    command(QStringLiteral("6"));
    clickItem(QStringLiteral("c1"));
    QTest::mouseClick(objects.cop, Qt::LeftButton);
    EXPECT_EQ(form.Command1.Count(), 4);
    EXPECT_EQ(keys(), (QStringList{"c1", "c2", "c3"}));
    EXPECT_EQ(texts().last(), "Button(1)");
    EXPECT_FALSE(objects.cop->isEnabled());
    EXPECT_FALSE(objects.del->isEnabled());

    clickItem(QStringLiteral("c1"));
    QTest::mouseClick(objects.del, Qt::LeftButton);
    EXPECT_EQ(keys(), (QStringList{"c1", "c2"}));
    EXPECT_EQ(texts().first(), "Button(1)"); // the copy moved into the first place
    EXPECT_EQ(form.n.text(), "2");
    EXPECT_FALSE(objects.del->isEnabled());
}

TEST_F(ObjectsListTest, AClickWithoutASelectedItemSelectsNothing)
{
    command(QStringLiteral("6"));
    objects.l->clearSelection();
    objects.l_Click();
    EXPECT_TRUE(objects.f.text().isEmpty());
    EXPECT_TRUE(form.copy_id.text().isEmpty());
}

TEST_F(ObjectsListTest, ClosingHidesTheWindowAndKeepsItsList)
{
    command(QStringLiteral("6"));
    objects.close();
    EXPECT_TRUE(objects.isHidden());
    objects.show();
    EXPECT_EQ(keys(), (QStringList{"c1"}));
}

} // namespace
} // namespace plendra::test
