// The "All Actions" window along the user's path: select an owner, "Show all Actions", remove, clear,
// "Done" or close, with real activations in between.
#include "actionstest.h"

#include "designer/kindcodes.h"
#include "designer/selectionsteps.h"
#include "shell/mdiform1.h"
#include "toolkit/accessiblefactory.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QTest>

namespace plendra::test {
namespace {

using AllActions = ActionsTest;

const QString kThree = QStringLiteral("URL***Sepa***a.example***code***PNT***Sepa***"
                                      "***code***jump***Sepa***3");

TEST_F(AllActions, ShowsTheSelectedOwnersEntriesAsNumberedLines)
{
    StyleButton *b = button(1, kThree);
    select(*b);
    EXPECT_EQ(all.tool.text(), owner::Button);
    EXPECT_EQ(all.id.text(), QStringLiteral("1"));
    showAllActions();
    EXPECT_TRUE(all.isVisible());
    EXPECT_EQ(all.windowTitle(), QStringLiteral("All Actions"));
    EXPECT_TRUE(all.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(all.size(), QSize(442, 352));
    EXPECT_EQ(lines(),
              (QStringList{QStringLiteral("Action NO: 1 :-  Open Web Site URL :-  a.example"),
                           QStringLiteral("Action NO: 2 :-  Print Page "),
                           QStringLiteral("Action NO: 3 :-  Jumpe to another Page  Page no  :-  3")}));
    EXPECT_FALSE(all.Command1->isVisible());
    EXPECT_FALSE(all.Command2->isVisible());
    // The panel describes the first entry alone.
    EXPECT_EQ(panel.action_show->Caption(),
              QStringLiteral("Current Action Type :- \r\n\r\n Open Web Site\r\n\r\n URL :-  a.example"));
}

TEST_F(AllActions, RemoveAndDoneWriteTheWorkingCopyBack)
{
    StyleButton *b = button(1, kThree);
    select(*b);
    showAllActions();

    // Nothing selected: nothing removed.
    clickButton(all.StyleButton1);
    EXPECT_EQ(rows().size(), 3);

    clickLine(1);
    clickButton(all.StyleButton1);
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("URL***Sepa***a.example"), QStringLiteral("jump***Sepa***3")}));
    // The other lines keep their numbers until the next description; nothing is selected after.
    EXPECT_EQ(lines(),
              (QStringList{QStringLiteral("Action NO: 1 :-  Open Web Site URL :-  a.example"),
                           QStringLiteral("Action NO: 3 :-  Jumpe to another Page  Page no  :-  3")}));
    EXPECT_EQ(all.l->ListIndex(), -1);
    EXPECT_EQ(b->Tag(), kThree); // the owner's list waits for "Done"

    app().mdiForm1().setEnabled(false);
    clickButton(all.StyleButton2);
    EXPECT_EQ(b->Tag(), QStringLiteral("URL***Sepa***a.example***code***jump***Sepa***3"));
    EXPECT_FALSE(all.isVisible());
    EXPECT_TRUE(app().mdiForm1().isEnabled());
}

TEST_F(AllActions, DoneWithThreeEntriesWritesThemInOrder)
{
    StyleButton *b = button(1, kThree + QStringLiteral("***code***"));
    select(*b);
    showAllActions();
    clickLine(3);
    clickButton(all.StyleButton1); // the empty last piece
    clickButton(all.StyleButton2);
    EXPECT_EQ(b->Tag(), kThree);
}

TEST_F(AllActions, ARemovedEntryComesBackAfterReactivation)
{
    StyleButton *b = button(1, kThree);
    select(*b);
    showAllActions();
    clickLine(0);
    clickButton(all.StyleButton1);
    EXPECT_EQ(rows().size(), 2);
    activateDesigner();
    activateWindow();
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(lines().first(), QStringLiteral("Action NO: 1 :-  Open Web Site URL :-  a.example"));
}

TEST_F(AllActions, ClearThenCloseKeepsTheOwnersList)
{
    StyleButton *b = button(1, kThree);
    select(*b);
    showAllActions();
    clickButton(all.StyleButton3);
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_TRUE(rows().isEmpty());
    app().mdiForm1().setEnabled(false);
    EXPECT_TRUE(all.close() == false); // the close is refused: the window is only hidden
    EXPECT_FALSE(all.isVisible());
    EXPECT_TRUE(app().mdiForm1().isEnabled());
    EXPECT_EQ(b->Tag(), kThree);
    EXPECT_EQ(all.tool.text(), owner::Button);
    showAllActions();
    EXPECT_EQ(rows().size(), 3);
}

TEST_F(AllActions, ClearThenDoneEmptiesTheList)
{
    StyleButton *b = button(1, kThree);
    select(*b);
    showAllActions();
    clickButton(all.StyleButton3);
    clickButton(all.StyleButton2);
    EXPECT_EQ(b->Tag(), QString());
}

TEST_F(AllActions, BeforeAnySelectionTheWindowIsEmptyAndDoneOnlyHides)
{
    StyleButton *b = button(1, kThree);
    showAllActions();
    EXPECT_EQ(all.tool.text(), QStringLiteral("Text1"));
    EXPECT_TRUE(lines().isEmpty());
    clickButton(all.StyleButton2);
    EXPECT_FALSE(all.isVisible());
    EXPECT_EQ(b->Tag(), kThree);
    EXPECT_EQ(form.Tag(), QString());
}

TEST_F(AllActions, AnotherSelectionBeforeRemoveShowsTheNewListAndRemovesNothing)
{
    StyleButton *first = button(1, kThree);
    StyleButton *second = button(2, QStringLiteral("end***Sepa***"));
    select(*first);
    showAllActions();
    clickLine(1);
    // A selection rewrites the working copy while the window is not activated again.
    select(*second);
    all.raise();
    clickButton(all.StyleButton1);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("end***Sepa***")});
    EXPECT_EQ(lines(), QStringList{QStringLiteral("Action NO: 1 :-  Exit From Program ")});
    clickButton(all.StyleButton2);
    EXPECT_EQ(second->Tag(), QStringLiteral("end***Sepa***"));
    EXPECT_EQ(first->Tag(), kThree);
}

TEST_F(AllActions, ThePageOwnerRereadsThePagesList)
{
    form.setTag(QStringLiteral("URL***Sepa***a"));
    // What a press on the page writes.
    form.selectionSteps().fillAllActions(owner::Page, all.id.text(), form.Tag());
    showAllActions();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("URL***Sepa***a")});
    activateDesigner();
    // An action saved to the page since it was selected.
    form.setTag(QStringLiteral("URL***Sepa***a***code***min***Sepa***"));
    activateWindow();
    EXPECT_EQ(rows().size(), 2);
    clickLine(0);
    clickButton(all.StyleButton1);
    clickButton(all.StyleButton2);
    EXPECT_EQ(form.Tag(), QStringLiteral("min***Sepa***"));
}

// A screen reader presses "Done" without activating the window: an action saved to the owner since the
// window read its list is kept, and the lines showed it before the press.
TEST_F(AllActions, DonePressedByAReaderKeepsAnActionSavedMeanwhile)
{
    installAccessibleFactory(); // as the program does, so the buttons answer as themselves
    form.setTag(kThree);
    select(form);
    ASSERT_EQ(all.tool.text(), owner::Page);
    showAllActions();
    ASSERT_EQ(rows().size(), 3);
    activateDesigner();

    compose(3, QStringLiteral("b.example"));
    save(panel.frms);
    const QString four = kThree + QStringLiteral("***code***URL***Sepa***b.example");
    ASSERT_EQ(form.Tag(), four);
    EXPECT_EQ(rows().size(), 4);
    EXPECT_EQ(lines().value(3), QStringLiteral("Action NO: 4 :-  Open Web Site URL :-  b.example"));

    ASSERT_FALSE(all.isActiveWindow());
    QAccessibleInterface *done = QAccessible::queryAccessibleInterface(all.StyleButton2);
    ASSERT_NE(done, nullptr);
    ASSERT_NE(done->actionInterface(), nullptr);
    done->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !all.isVisible(); }));
    EXPECT_EQ(form.Tag(), four);

    // A removal not yet confirmed gives way to the list as saved, as when the user comes back.
    showAllActions();
    clickLine(0);
    clickButton(all.StyleButton1);
    activateDesigner();
    compose(3, QStringLiteral("c.example"));
    save(panel.frms);
    EXPECT_EQ(rows().size(), 5);
    clickButton(all.StyleButton2);
    EXPECT_EQ(form.Tag(), four + QStringLiteral("***code***URL***Sepa***c.example"));
}

TEST_F(AllActions, ADeletedOwnerGivesAnEmptyCopyAndDoneStoresNothing)
{
    StyleButton *b = button(1, kThree);
    button(2, QStringLiteral("PNT***Sepa***"));
    select(*form.Command1.find(2));
    (void)form.Command1.unload(2);
    showAllActions();
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(lines().isEmpty());
    app().mdiForm1().setEnabled(false);
    clickButton(all.StyleButton2);
    EXPECT_FALSE(all.isVisible());
    EXPECT_TRUE(app().mdiForm1().isEnabled());
    EXPECT_EQ(b->Tag(), kThree);

    // An index box that holds no number names no element either.
    all.id.setText(QStringLiteral("x"));
    showAllActions();
    EXPECT_TRUE(rows().isEmpty());
    clickButton(all.StyleButton2);
    EXPECT_EQ(b->Tag(), kThree);
}

TEST_F(AllActions, AnUnchangedListIsSavedByteForByte)
{
    const QString awkward = QStringLiteral("URL***Sepa***a***code******code***MessageBox***Sepa***one\r\ntwo"
                                           "***code***");
    button(1, awkward);
    const QByteArray before = savePage();
    ASSERT_FALSE(before.isEmpty());
    // The page as the reader rebuilds it.
    form.LoadOpen();
    StyleButton *b = form.Command1.find(1);
    ASSERT_TRUE(b);
    ASSERT_EQ(b->Tag(), awkward);
    b->show();
    select(*b);
    showAllActions();
    EXPECT_EQ(rows().size(), 4);
    EXPECT_EQ(lines().at(2),
              QStringLiteral("Action NO: 3 :-  Display Meassage Box Meassage Text :-  one\r\ntwo"));
    clickButton(all.StyleButton2);
    EXPECT_EQ(b->Tag(), awkward);
    EXPECT_EQ(savePage(), before);
}

TEST_F(AllActions, TheEmptyFirstCodeHidesAndEmptiesTheDescription)
{
    StyleButton *described = button(1, kThree);
    StyleButton *codeless = button(2, QStringLiteral("***Sepa***x"));
    select(*described);
    ASSERT_FALSE(panel.action_show->Caption().isEmpty());
    select(*codeless);
    // Never another owner's action, even where the selection shows the label again.
    EXPECT_EQ(panel.action_show->Caption(), QString());
}

// "Done" changes the selected owner's list: the Action tab describes the list as it now stands, never
// an entry just removed; an emptied list offers the type list again, as its selection would.
TEST_F(AllActions, DoneLeavesTheActionTabDescribingTheListAsItNowStands)
{
    StyleButton *b = button(1, kThree);
    select(*b);
    ASSERT_TRUE(panel.action_show->Caption().contains(QStringLiteral("Open Web Site")));
    showAllActions();
    clickLine(0);
    clickButton(all.StyleButton1);
    clickButton(all.StyleButton2);
    EXPECT_FALSE(panel.action_show->Caption().contains(QStringLiteral("Open Web Site")));
    EXPECT_TRUE(panel.action_show->Caption().contains(QStringLiteral("Print Page")));
    EXPECT_FALSE(panel.action_show->isHidden());
    EXPECT_FALSE(panel.chang->isHidden());

    showAllActions();
    clickButton(all.StyleButton3);
    clickButton(all.StyleButton2);
    ASSERT_EQ(b->Tag(), QString());
    EXPECT_EQ(panel.action_show->Caption(), QString());
    EXPECT_TRUE(panel.action_show->isHidden());
    EXPECT_TRUE(panel.chang->isHidden());
    EXPECT_FALSE(panel.Combo2->isHidden());

    // With nothing selected (after a delete) "Done" describes nothing on the tab.
    StyleButton *other = button(2, kThree);
    select(*other);
    const QString before = panel.action_show->Caption();
    showAllActions();
    clickLine(0);
    clickButton(all.StyleButton1);
    form.copy_id.setText(QString());
    clickButton(all.StyleButton2);
    EXPECT_EQ(panel.action_show->Caption(), before);
}

} // namespace
} // namespace plendra::test
