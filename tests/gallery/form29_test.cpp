// The menu bar editor as the user drives it: menu-bar mode in and out, the item operations on the item
// each entry shows, the actions the panel saves for an item, the file it keeps, and its menus standing
// in the main window's bar.
#include "designer/form1.h"
#include "gallery/form29.h"
#include "gallery/menubarfile.h"
#include "gallery/menubarview.h"
#include "panel/form2.h"
#include "shell/childwindow.h"
#include "shell/form12.h"
#include "shell/form16.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "support/clicks.h"
#include "system/fileops.h"
#include "toolkit/combobox.h"
#include "toolkit/listbox.h"
#include "toolkit/optionbutton.h"
#include "toolkit/tabstrip.h"
#include "toolkit/textbox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <sys/stat.h>

namespace plendra::test {
namespace {

// Drives the menu editor with real mouse clicks and key presses, then checks the result in four
// places: the list box, the drop-down in the view, the MenuBar in memory and the bytes of
// Menu.mnu. The helpers use two ways of naming an item: select and entryPoint take a list position
// counted from 0, while item takes a menu counted from 1 and the number the item is stored under,
// which starts at 2 for the first one added. Input boxes are answered from a queue in the fakes,
// so an answer must be queued before the click that asks for it. Tests enter the editor first,
// since the list and the panel's item actions belong to that mode.
class MenuEditorTest : public AppFixture
{
protected:
    MenuEditorTest() : form(app().form1()), panel(app().form2()), main(app().mdiForm1())
    {
        // The project path comes first because entering the editor reads the menu bar file of the
        // project named here; a test changes this field to move to another project.
        form.Pat.setText(projectFolder());
        main.resize(1200, 900);
        main.show();
        form.parentWidget()->show();
        form.show();
        app().showPanelAtRight();
    }

    // Goes in through the main window's own action, so each call also runs the loading and hiding
    // that come with menu-bar mode. The reference returned is to the same editor each time, so one
    // taken earlier in a test stays good after leaving and entering again.
    Form29 &enter()
    {
        main.item(QStringLiteral("meunbar"))->trigger();
        return app().form29();
    }
    Form29 &editor() { return app().form29(); }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    QPoint entryPoint(int p)
    {
        ListBox &l = *editor().List1;
        // Item rectangles are in the viewport's coordinates while the click goes to the list box
        // itself, so the centre is mapped from one to the other. The entry must exist.
        return l.viewport()->mapTo(&l, l.visualItemRect(l.item(p)).center());
    }
    void select(int p) { clickAt(*editor().List1, entryPoint(p)); }
    void addItem(const QString &caption)
    {
        // The caption is queued before the click because the input box is answered while the click
        // is being handled. An empty caption stands for Cancel.
        fakes.prompts->inputs.push_back(caption);
        click(editor().Command1);
    }
    // Reads the list box as shown, which can differ from the items in memory: a deleted item
    // leaves the list at the next rebuild but stays in the menu.
    QStringList entries()
    {
        QStringList r;
        for (int p = 0; p < editor().List1->ListCount(); ++p)
            r << editor().List1->List(p);
        return r;
    }
    // The captions of menu k as its drop-down shows them, placeholder first.
    QStringList dropDown(int k)
    {
        QStringList r;
        for (QAction *a : editor().view().menu(k)->actions())
            r << a->text();
        return r;
    }
    const MenuItem &item(int k, int number)
    {
        // Menus are stored from index 0 but named from 1, so k is lowered by one. Items are looked
        // up by number rather than by position, so gaps in the numbering do no harm here.
        return editor().menuBar().menus[size_t(k - 1)].items.at(number);
    }
    // Reads from disk on every call, so the result shows what the last save wrote and not edits
    // still in memory.
    QByteArray file() { return readFile(dataFolder() + QStringLiteral("/Menu.mnu")); }
    // The panel's "Save this action" for menu items, after choosing an action type (and typing its text).
    void saveAction(int type, const QString &parameter = {})
    {
        // "Add Action" when the tab is idle after the last save, as the user starts the next one.
        if (panel.chang->isVisibleTo(&panel))
            click(panel.chang);
        // The type is chosen through the drop-down as a user would, so the panel reacts to a real
        // choice; type is the row in that list, counted from 0.
        ComboBox *list = panel.Combo2;
        list->show();
        // A failed assertion returns from this helper but not from the calling test, which goes on
        // and fails at its own checks.
        ASSERT_TRUE(list->isVisible());
        // F4 opens a Qt combo box's list; Return on the row made current below commits the choice.
        QTest::keyClick(list, Qt::Key_F4);
        QAbstractItemView *view = list->view();
        view->setCurrentIndex(view->model()->index(type, 0));
        QTest::keyClick(view, Qt::Key_Return);
        // Types without a parameter skip the typing, as the text box is not needed for them.
        if (!parameter.isEmpty())
            QTest::keyClicks(panel.tot->editor(), parameter);
        click(panel.StyleButton33);
    }

    Form1 &form;
    Form2 &panel;
    MDIForm1 &main;
};

TEST_F(MenuEditorTest, TheWindowAsDesigned)
{
    Form29 &e = enter();
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Menu Editor"));
    EXPECT_EQ(e.size(), QSize(435, 366));
    EXPECT_EQ(e.Text2->Text(), QStringLiteral("Menu1"));
    EXPECT_TRUE(e.Option1->Value());
    EXPECT_EQ(e.n.text(), QStringLiteral("1"));
    // Qt shows a doubled ampersand as one plain ampersand instead of marking a shortcut key. The
    // two spaces before Ok belong to the caption.
    EXPECT_EQ(e.Command6->Caption(), QStringLiteral("Save &&  Ok"));
    EXPECT_FALSE(e.Command2->isVisibleTo(&e));
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(e.view().menu(k)->objectName(), QStringLiteral("mu%1").arg(k));
        EXPECT_EQ(dropDown(k), QStringList{QStringLiteral("<<Menu%1 contents>>").arg(k)});
    }
    // The placeholder of the first menu is named without a digit, while that of the fourth carries
    // its number, so the names cannot be built by one pattern for both.
    EXPECT_EQ(e.view().item(1, 0)->objectName(), QStringLiteral("u"));
    EXPECT_EQ(e.view().item(4, 0)->objectName(), QStringLiteral("u4"));
    // Closing is refused.
    child::frameOf(e)->close();
    EXPECT_TRUE(child::isShown(e));
}

TEST_F(MenuEditorTest, MenuBarModeInAndOut)
{
    // Form16 is opened beforehand so that leaving the mode has something to bring back; the checks
    // below see it hidden on entry and shown again on leaving.
    child::show(app().form16());
    Form29 &e = enter();
    EXPECT_FALSE(child::isShown(form));
    EXPECT_TRUE(child::isShown(e));
    EXPECT_FALSE(child::isShown(app().form12()));
    EXPECT_FALSE(child::isShown(app().form16()));
    // Tab 1 is the Action tab, and entering must turn to it as well as show the save button for
    // menu items.
    EXPECT_EQ(panel.Appearance0->Tab(), 1);
    EXPECT_TRUE(panel.StyleButton33->isVisibleTo(&panel));
    EXPECT_TRUE(panel.Combo2->isVisibleTo(&panel));
    EXPECT_TRUE(main.Picture3->isHidden());
    EXPECT_FALSE(main.Picture1->isEnabled());

    click(e.Command6);
    EXPECT_FALSE(child::isShown(e));
    EXPECT_TRUE(child::isShown(form));
    EXPECT_TRUE(child::isShown(app().form12()));
    EXPECT_TRUE(child::isShown(app().form16()));
    EXPECT_FALSE(panel.StyleButton33->isVisibleTo(&panel));
    EXPECT_EQ(panel.Appearance0->Tab(), 0);
    EXPECT_FALSE(panel.Combo2->isHidden()) << "left visible";
    EXPECT_FALSE(main.Picture3->isHidden());
    EXPECT_TRUE(main.Picture1->isEnabled());
    EXPECT_EQ(file(), MenuBarFile::write(MenuBar())) << "an empty editor writes the six caption records";

    // Every way in is offered, and the next entry shows the same editor as it was.
    for (const char *name : {"menubasr", "meunbar"})
        EXPECT_TRUE(main.item(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(main.button(QStringLiteral("StyleButton24"))->isEnabled());
    // This entry goes through the toolbar button rather than the menu action, and must reach the
    // same editor object.
    click(main.button(QStringLiteral("StyleButton24")));
    EXPECT_TRUE(child::isShown(e));
    EXPECT_EQ(&e, &editor());
}

TEST_F(MenuEditorTest, TheEditorsMenusStandInTheMainBarWhileItIsActive)
{
    // Lists visible actions and skips hidden ones, since what counts is what the user sees in the
    // bar and not what is still attached to it.
    const auto shown = [&] {
        QStringList r;
        for (QAction *a : main.menuBar()->actions()) {
            if (a->isVisible())
                r << a->text();
        }
        return r;
    };
    // Taken before entering, as the reference for what must come back when another child is active
    // or the editor is left.
    const QStringList own = shown();
    ASSERT_TRUE(own.contains(QStringLiteral("&File")));
    Form29 &e = enter();
    EXPECT_EQ(shown(), (QStringList{"Menu1", "Menu2", "Menu3", "Menu4", "Menu5", "Menu6"}));
    // Another child active brings the main window's own menus back, and the editor brings its own.
    main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(child::frameOf(app().form2())));
    // The comparison runs when the activation really took effect; where the panel did not become
    // the active child, there is nothing to compare.
    if (main.mdiArea()->activeSubWindow() == child::frameOf(app().form2())) {
        EXPECT_EQ(shown(), own);
    }
    main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(child::frameOf(e)));
    EXPECT_EQ(shown().first(), QStringLiteral("Menu1"));
    click(e.Command6);
    EXPECT_EQ(shown(), own);
}

TEST_F(MenuEditorTest, AddingItemsNumbersThemAndCancelStillAdds)
{
    Form29 &e = enter();
    addItem(QStringLiteral("Next Page"));
    // Cancel gives an empty caption, and the item is added all the same with number 3, so the next
    // one gets 4.
    addItem({}); // Cancel
    addItem(QStringLiteral("Say \"hi\""));
    EXPECT_EQ(entries(), (QStringList{"Next Page", "", "Say ''hi''"}));
    EXPECT_EQ(dropDown(1), (QStringList{"<<Menu1 contents>>", "Next Page", "", "Say ''hi''"}));
    // The third entry has number 4 because numbering starts at 2: positions 0, 1 and 2 stand for
    // 2, 3 and 4. Each double quote in the caption is kept as two single quotes.
    EXPECT_EQ(item(1, 4).caption, QStringLiteral("Say ''hi''"));
    const PromptRecord &asked = fakes.prompts->shown.back();
    EXPECT_EQ(asked.text, QStringLiteral("Enter Item Caption"));
    EXPECT_EQ(asked.title, QStringLiteral("Menu"));
    click(e.Command6);
    // Item records come before the six caption records, and each holds the menu, the number, the
    // caption and the action list. The empty item is written too, since an empty caption does not
    // count as deleted.
    EXPECT_EQ(file(), QByteArray("\"menu1\",2,\"Next Page\",\"\"\r\n\"menu1\",3,\"\",\"\"\r\n"
                                 "\"menu1\",4,\"Say ''hi''\",\"\"\r\n") +
                          MenuBarFile::write(MenuBar()));
}

TEST_F(MenuEditorTest, TwoActionsSavedThroughThePanelMakeTheItemsList)
{
    enter();
    addItem(QStringLiteral("a"));
    addItem(QStringLiteral("b"));
    // Position 1 is b, which has number 3. An item must be selected before saving, because the
    // panel's actions go to the selected one.
    select(1);
    EXPECT_EQ(panel.Appearance0->Tab(), 1);
    saveAction(10);
    saveAction(5, QStringLiteral("hello"));
    // The second save appends to the first. Type 10 gives min***Sepa***, then ***code*** joins on
    // MessageBox***Sepa***hello, which is why six asterisks stand together in the middle.
    EXPECT_EQ(item(1, 3).tag, QStringLiteral("min***Sepa******code***MessageBox***Sepa***hello"));
    EXPECT_TRUE(item(1, 2).tag.isEmpty());
    // Selecting the item again empties the buffer without emptying the item; a new action replaces.
    select(0);
    select(1);
    // tot is the buffer in which the actions gather. Selecting empties it without storing that
    // emptiness in the item, so the next save starts a new list instead of adding to the old one.
    EXPECT_TRUE(editor().tot.text().isEmpty());
    EXPECT_EQ(item(1, 3).tag, QStringLiteral("min***Sepa******code***MessageBox***Sepa***hello"));
    saveAction(10);
    EXPECT_EQ(item(1, 3).tag, QStringLiteral("min***Sepa***"));
}

// A click on the entry already chosen is a click on a list entry like any other: it selects the item
// again, so the buffer empties and the Action tab comes back with its type list.
TEST_F(MenuEditorTest, AClickOnTheChosenEntrySelectsItsItemAgain)
{
    enter();
    addItem(QStringLiteral("a"));
    select(0);
    saveAction(10);
    saveAction(5, QStringLiteral("hello"));
    ASSERT_EQ(item(1, 2).tag, QStringLiteral("min***Sepa******code***MessageBox***Sepa***hello"));
    (void)panel.Appearance0->setTab(0);
    // With the tab turned away and the type list hidden, the checks below pass only if the click
    // on the chosen entry really runs the selection again.
    panel.Combo2->hide();

    select(0);
    EXPECT_EQ(editor().List1->ListIndex(), 0);
    EXPECT_TRUE(editor().tot.text().isEmpty());
    EXPECT_EQ(panel.Appearance0->Tab(), 1);
    EXPECT_TRUE(panel.Combo2->isVisibleTo(&panel));
    EXPECT_EQ(item(1, 2).tag, QStringLiteral("min***Sepa******code***MessageBox***Sepa***hello"));
    saveAction(10);
    EXPECT_EQ(item(1, 2).tag, QStringLiteral("min***Sepa***"));
}

TEST_F(MenuEditorTest, DeleteRenameStoreAndAddActOnTheItemShown)
{
    Form29 &e = enter();
    for (const char *c : {"a", "b", "c", "d"})
        addItem(QString::fromLatin1(c));
    select(1);
    click(e.Command3); // b, number 3
    // Delete sets the caption to Deleted and keeps the entry in place, so the positions of the
    // entries after it do not shift until the list is rebuilt.
    EXPECT_EQ(entries(), (QStringList{"a", "Deleted", "c", "d"}));
    EXPECT_EQ(item(1, 3).caption, QStringLiteral("Deleted"));
    // Switching to another menu saves the file, and switching back rebuilds the list, which is
    // when the deleted entry drops out.
    click(e.Option2);
    click(e.Option1);
    EXPECT_EQ(entries(), (QStringList{"a", "c", "d"}));
    // The drop-down still holds number 3 under its new caption; the list box and the file leave it
    // out.
    EXPECT_EQ(dropDown(1), (QStringList{"<<Menu1 contents>>", "a", "Deleted", "c", "d"}));
    EXPECT_EQ(file(),
              QByteArray("\"menu1\",2,\"a\",\"\"\r\n\"menu1\",4,\"c\",\"\"\r\n\"menu1\",5,\"d\",\"\"\r\n") +
                  MenuBarFile::write(MenuBar()));

    // Entry 1 is c (number 4), not number 3.
    fakes.prompts->inputs.push_back(QStringLiteral("C"));
    select(1);
    doubleClickAt(*e.List1, entryPoint(1));
    EXPECT_EQ(item(1, 4).caption, QStringLiteral("C"));
    EXPECT_EQ(item(1, 3).caption, QStringLiteral("Deleted"));
    const PromptRecord &asked = fakes.prompts->shown.back();
    EXPECT_EQ(asked.text, QStringLiteral("Enter Menu Caption"));
    EXPECT_EQ(asked.title, QStringLiteral("Caption"));
    // Position 2 is d, number 5: with number 3 gone from the list, the positions 0, 1 and 2 stand
    // for 2, 4 and 5.
    select(2);
    saveAction(10);
    EXPECT_EQ(item(1, 5).tag, QStringLiteral("min***Sepa***"));
    addItem(QStringLiteral("e"));
    EXPECT_EQ(item(1, 6).caption, QStringLiteral("e"));

    // After a reload of a file with gaps the entries still stand for their own items.
    click(e.Command6);
    enter();
    // Reload makes the list from the file, which has numbers 2, 4, 5 and 6, so each entry must
    // carry its own number instead of having it worked out from its position.
    click(e.Command4);
    EXPECT_EQ(entries(), (QStringList{"a", "C", "d", "e"}));
    select(2);
    click(e.Command3);
    EXPECT_EQ(item(1, 5).caption, QStringLiteral("Deleted"));
    EXPECT_EQ(item(1, 4).caption, QStringLiteral("C"));
    addItem(QStringLiteral("f"));
    // The highest number is 6 at this point, so f gets 7, even though the list has just four
    // entries before it and number 3 is missing.
    EXPECT_EQ(item(1, 7).caption, QStringLiteral("f")) << "a new item takes the highest number + 1";
}

// The menu bar file's text fields are quoted and read whole: a caption typed or given in the input box
// keeps the page file's separators, its double quotes doubled, and the file reads back what was kept.
TEST_F(MenuEditorTest, TypedCaptionsKeepWhatTheirFieldsHoldAndReadBack)
{
    Form29 &e = enter();
    const QString typed = QStringLiteral("Top \"x\" **wa** ##wa## ***code*** ***Sepa***");
    const QString kept = QStringLiteral("Top ''x'' **wa** ##wa## ***code*** ***Sepa***");
    // Keys go to the inner editor because that is the widget that takes the typing, not the text
    // box around it.
    QWidget *box = e.Text2->editor();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, typed);
    // The quotes are replaced as they are typed, so the box already shows the text that will be
    // stored.
    EXPECT_EQ(e.Text2->Text(), kept);
    addItem(typed);
    EXPECT_EQ(item(1, 2).caption, kept);
    click(e.Command6);

    const std::vector<MenuRecord> records = MenuBarFile::read(file());
    // One item record and six caption records make seven, with the item first. std::get throws if
    // a record is of the other kind, so the order is checked as well.
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(std::get<MenuItemRecord>(records[0]).caption, kept);
    EXPECT_EQ(std::get<MenuCaptionRecord>(records[1]).caption, kept);
    enter();
    click(e.Command4);
    EXPECT_EQ(entries(), QStringList{kept});
    EXPECT_EQ(e.menuBar().menus[0].caption, kept);
}

struct EdgeCase
{
    const char *name;
    std::function<void(MenuEditorTest &, Form29 &)> run;
};

TEST_F(MenuEditorTest, EmptyRenameChangesNothing)
{
    Form29 &e = enter();
    addItem(QStringLiteral("a"));
    select(0);
    // An empty answer to a rename leaves the caption alone, unlike the same answer to Add, which
    // still makes an item.
    doubleClickAt(*e.List1, entryPoint(0)); // no answer: Cancel
    EXPECT_EQ(entries(), QStringList{"a"});
    EXPECT_EQ(item(1, 2).caption, QStringLiteral("a"));
    EXPECT_EQ(fakes.prompts->shown.back().text, QStringLiteral("Enter Menu Caption"));
}

TEST_F(MenuEditorTest, NothingSelectedDeletesRenamesOrStoresNothing)
{
    Form29 &e = enter();
    addItem(QStringLiteral("a"));
    // Adding an item does not select it, so Delete and the buffer below have no item to act on.
    ASSERT_EQ(e.List1->ListIndex(), -1);
    click(e.Command3);
    // Filling the buffer directly takes the place of a save in the panel; without a selection its
    // text must not reach the item.
    e.tot.setText(QStringLiteral("min***Sepa***"));
    EXPECT_EQ(item(1, 2).caption, QStringLiteral("a"));
    EXPECT_TRUE(item(1, 2).tag.isEmpty());
}

TEST_F(MenuEditorTest, RenamingAnItemOfMenuSix)
{
    Form29 &e = enter();
    click(e.Option6);
    // n shows the number of the menu being edited, and adding and renaming must both follow it to
    // the last menu.
    EXPECT_EQ(e.n.text(), QStringLiteral("6"));
    addItem(QStringLiteral("x"));
    select(0);
    fakes.prompts->inputs.push_back(QStringLiteral("y"));
    doubleClickAt(*e.List1, entryPoint(0));
    EXPECT_EQ(entries(), QStringList{"y"});
    EXPECT_EQ(dropDown(6), (QStringList{"<<Menu6 contents>>", "y"}));
}

TEST_F(MenuEditorTest, TheCaptionBoxNamesTheMenuBeingEdited)
{
    Form29 &e = enter();
    e.Text2->editor()->setFocus();
    // End puts the cursor after Menu1, so the typed characters are appended; the quote becomes two
    // single quotes, giving Menu1''x.
    QTest::keyClick(e.Text2->editor(), Qt::Key_End);
    QTest::keyClicks(e.Text2->editor(), QStringLiteral("\"x"));
    EXPECT_EQ(e.Text2->Text(), QStringLiteral("Menu1''x"));
    EXPECT_EQ(e.view().menu(1)->title(), QStringLiteral("Menu1''x"));
    click(e.Option3);
    EXPECT_EQ(e.Text2->Text(), QStringLiteral("Menu1''x")) << "not refilled";
    // The box still holds menu 1's text after the switch, so the first key pressed writes that
    // whole text, less its last character, into menu 3. Menu 1 keeps its title because the edit
    // now belongs to the third menu.
    QTest::keyClick(e.Text2->editor(), Qt::Key_Backspace);
    EXPECT_EQ(e.view().menu(3)->title(), QStringLiteral("Menu1''"));
    EXPECT_EQ(e.view().menu(1)->title(), QStringLiteral("Menu1''x"));
}

TEST_F(MenuEditorTest, PreviewsShowTheItemsListRaw)
{
    Form29 &e = enter();
    click(e.Option5);
    addItem(QStringLiteral("five"));
    select(0);
    saveAction(10);
    // Adding the item has already shown a prompt, so the count is taken here to prove that the
    // placeholder's preview shows exactly one more.
    const size_t before = fakes.prompts->shown.size();
    e.view().item(1, 0)->trigger();
    ASSERT_EQ(fakes.prompts->shown.size(), before + 1);
    EXPECT_EQ(fakes.prompts->shown.back().text, QString());
    EXPECT_EQ(fakes.prompts->shown.back().title, QStringLiteral("Plendra"));
    // The first item added to any menu has number 2, so this triggers the item five. Its action
    // list appears as stored, separators included.
    e.view().item(5, 2)->trigger();
    EXPECT_EQ(fakes.prompts->shown.back().text, QStringLiteral("min***Sepa***"));
}

TEST_F(MenuEditorTest, AFullMenuRefusesAnotherItem)
{
    // A new item takes the highest number plus one, and after 32767 that would be 32768. A single
    // item is enough to refuse the next, because the limit is on the number and not on how many
    // items there are.
    writeFile(dataFolder() + QStringLiteral("/Menu.mnu"), "\"menu1\",32767,\"last\",\"\"\r\n");
    Form29 &e = enter();
    EXPECT_EQ(entries(), QStringList{"last"});
    click(e.Command1);
    EXPECT_EQ(entries(), QStringList{"last"});
    EXPECT_EQ(fakes.prompts->shown.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(e.menuBar().menus[0].items.size(), 1u);
}

// A failed save says why. "Save && Ok" then asks, as a page that cannot be saved does, whether to leave
// anyway: No stays with the edits, Yes leaves them and the file keeps what it held.
TEST_F(MenuEditorTest, AFailedSaveSaysWhyAndAsksWhetherToLeaveAnyway)
{
    Form29 &e = enter();
    addItem(QStringLiteral("a"));
    click(e.Command6);
    // Kept as the reference: after the failed saves, the file must still hold exactly these bytes.
    const QByteArray saved = file();
    ASSERT_EQ(saved, "\"menu1\",2,\"a\",\"\"\r\n" + MenuBarFile::write(MenuBar()));

    enter();
    addItem(QStringLiteral("b"));
    const QString away = dataFolder() + QStringLiteral("-away");
    // Moving the data folder away makes each save fail with a missing path, while the saved file
    // survives intact under the other name.
    ASSERT_TRUE(QDir().rename(dataFolder(), away));
    fakes.prompts->shown.clear();
    click(e.Option2); // the save fails; the list is built from memory
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown.back().text.contains(QStringLiteral("Path not found")));
    // A failed save on a menu switch just informs, with a single OK button; the question whether
    // to leave belongs to Command6.
    EXPECT_EQ(fakes.prompts->shown.back().buttons, MsgButtons::OK);
    click(e.Option1);
    EXPECT_EQ(entries(), (QStringList{"a", "b"})) << "a missing data folder never empties the list";

    // No must come before Yes: it leaves the editor open, so the same button can be pressed again
    // for the second answer.
    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        fakes.prompts->shown.clear();
        fakes.prompts->answers = {answer};
        click(e.Command6);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        const PromptRecord &asked = fakes.prompts->shown.back();
        EXPECT_TRUE(asked.text.startsWith(QStringLiteral("The menu bar could not be saved to ")));
        EXPECT_TRUE(asked.text.contains(QStringLiteral(": Path not found\n\n")));
        EXPECT_TRUE(asked.text.endsWith(
            QStringLiteral("Leave the menu bar editor anyway? Its changes will be lost.")));
        EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
        EXPECT_EQ(asked.icon, MsgIcon::Exclamation);
        const bool left = answer == MsgResult::Yes;
        EXPECT_EQ(child::isShown(e), !left);
        EXPECT_EQ(child::isShown(form), left);
        EXPECT_EQ(main.Picture3->isHidden(), !left);
        EXPECT_EQ(main.Picture1->isEnabled(), left);
    }
    // The folder must be back before the file can be read, and before entering again, so that the
    // editor finds the saved bar.
    ASSERT_TRUE(QDir().rename(away, dataFolder()));
    EXPECT_EQ(file(), saved);
    // The edits left behind are gone: the editor shows the file again.
    enter();
    EXPECT_EQ(entries(), QStringList{"a"});
    // Item b was never written, so entering has to drop it from memory as well as from the list.
    EXPECT_EQ(e.menuBar().menus[0].items.size(), 1u);
    click(e.Command6);
    EXPECT_EQ(file(), saved);
}

// A menu bar file that exists but cannot be read: entering the editor says which and why; neither a
// switch between its menus nor "Save &&  Ok" writes the editor's empty bar over it, and "Save &&  Ok"
// asks whether to leave without saving. Each case in a project of its own.
TEST_F(MenuEditorTest, AMenuBarFileThatCannotBeReadIsToldAndNeverSavedOver)
{
    // A separate temporary folder, so that a link to it really leads out of the project.
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("Menu.mnu"));
    const QByteArray outsideBytes = "\"menu1\",2,\"private\",\"\"\r\n";
    writeFile(outside, outsideBytes);
    // Each case gives the reason expected in the message, a way to put the unreadable file in
    // place, and a check that nothing has replaced or changed it.
    struct Case
    {
        const char *why;
        std::function<void(const QString &)> plant;
        std::function<bool(const QString &)> untouched;
    };
    const Case cases[] = {
        {"the link \"Data/Menu.mnu\" leads outside the project folder",
         [&](const QString &file) { ASSERT_TRUE(QFile::link(outside, file)); },
         [&](const QString &file) {
             // Both halves are needed: replacing the file would remove the link, and writing
             // through it would change the bytes of the target.
             return QFileInfo(file).isSymLink() && readFile(outside) == outsideBytes;
         }},
        {"it is no regular file",
         [](const QString &file) { ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0); },
         [](const QString &file) { return QFileInfo(file).exists() && !QFileInfo(file).isFile(); }},
        {"the file is larger than",
         [](const QString &file) {
             // Resizing makes a file one byte over the reading limit without writing that much
             // content.
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(kLargestReadFile + 1));
         },
         [](const QString &file) { return QFileInfo(file).size() == kLargestReadFile + 1; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        QTemporaryDir project;
        ASSERT_TRUE(QDir(project.path()).mkdir(QStringLiteral("Data")));
        // The folder is made as Data with a capital letter, so the message check below can tell
        // the name on disk from the program's own spelling.
        const QString file = project.path() + QStringLiteral("/Data/Menu.mnu");
        c.plant(file);
        form.Pat.setText(project.path());
        fakes.prompts->shown.clear();
        Form29 &e = enter();
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_TRUE(
            fakes.prompts->shown[0].text.startsWith(QStringLiteral("The menu bar cannot be read from")));
        EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QString::fromLatin1(c.why)))
            << fakes.prompts->shown[0].text.toStdString();
        // The file named as it is on disk, whatever case the program's own name for it has.
        EXPECT_TRUE(fakes.prompts->shown[0].text.contains(
            QStringLiteral("\n%1\n").arg(QDir::toNativeSeparators(file))))
            << fakes.prompts->shown[0].text.toStdString();

        addItem(QStringLiteral("a"));
        // Leaving menu 1 triggers the save that goes with a switch, and it must be refused,
        // because the bar in memory did not come from the file.
        click(e.Option2);
        EXPECT_TRUE(fakes.prompts->shown.back().text.contains(
            QStringLiteral("could not be read, so it is not replaced")));
        EXPECT_TRUE(c.untouched(file));

        fakes.prompts->answers = {MsgResult::No};
        click(e.Command6);
        EXPECT_EQ(fakes.prompts->shown.back().buttons, MsgButtons::YesNo);
        EXPECT_TRUE(child::isShown(e)) << "No stays in the editor";
        fakes.prompts->answers = {MsgResult::Yes};
        click(e.Command6);
        EXPECT_FALSE(child::isShown(e)) << "Yes leaves without saving";
        // Checked again after Yes, since leaving must not write the file either. The editor is
        // then closed, and the next case enters afresh with its own project.
        EXPECT_TRUE(c.untouched(file));
    }
}

TEST_F(MenuEditorTest, ReloadWithoutAFileEmptiesTheListAndKeepsTheMenus)
{
    Form29 &e = enter();
    addItem(QStringLiteral("a"));
    // The item was never saved, so there is no file to list from. The list empties, but the bar in
    // memory keeps item 2, as the last check shows.
    click(e.Command4);
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(item(1, 2).caption, QStringLiteral("a"));
}

TEST_F(MenuEditorTest, ReloadListsTheMenuBeingEdited)
{
    writeFile(dataFolder() + QStringLiteral("/Menu.mnu"),
              "\"menu3\",4,\"d\",\"\"\r\n\"menu3\",2,\"b\",\"\"\r\n\"menu1\",2,\"one\","
              "\"\"\r\n\"Menu3caption\",\"Go\",\"t\",\"t\"\r\n");
    Form29 &e = enter();
    EXPECT_EQ(entries(), QStringList{"one"});
    // The switch saves first, which rewrites menu 3 in number order; the reload then lists b,
    // number 2, before d, number 4, though the file had them the other way round.
    click(e.Option3);
    click(e.Command4);
    EXPECT_EQ(entries(), (QStringList{"b", "d"}));
    EXPECT_EQ(e.n.text(), QStringLiteral("3"));
    EXPECT_EQ(e.view().menu(3)->title(), QStringLiteral("Go"));
}

// A Reload shows the menu as its file holds it, each entry still standing for its own item; the list a
// menu button makes after its save goes by number, as the save writes them.
TEST_F(MenuEditorTest, ReloadListsTheItemsInFileOrder)
{
    writeFile(dataFolder() + QStringLiteral("/Menu.mnu"),
              "\"menu1\",4,\"D\",\"\"\r\n\"menu1\",2,\"B\",\"\"\r\n\"menu1\",3,\"C\",\"\"\r\n");
    Form29 &e = enter();
    // Entering lists the records as the file has them, numbers 4, 2 and 3, and no save has yet put
    // them in order.
    EXPECT_EQ(entries(), (QStringList{"D", "B", "C"}));
    addItem(QStringLiteral("E"));
    click(e.Command4);
    EXPECT_EQ(entries(), (QStringList{"D", "B", "C", "E"})) << "an item the file lacks comes after";

    // Position 0 is D, number 4, and position 1 below is B, number 2. If position plus two were
    // used as the number, Delete would hit B instead.
    select(0);
    click(e.Command3);
    EXPECT_EQ(item(1, 4).caption, QStringLiteral("Deleted"));
    fakes.prompts->inputs.push_back(QStringLiteral("b2"));
    select(1);
    doubleClickAt(*e.List1, entryPoint(1));
    EXPECT_EQ(item(1, 2).caption, QStringLiteral("b2"));
    EXPECT_EQ(item(1, 3).caption, QStringLiteral("C"));

    click(e.Option2);
    click(e.Option1);
    // The list is now in number order, 2, 3 and 5; number 4 was deleted and drops out.
    EXPECT_EQ(entries(), (QStringList{"b2", "C", "E"}));
}

TEST_F(MenuEditorTest, ASecondProjectGetsItsOwnMenus)
{
    Form29 &e = enter();
    addItem(QStringLiteral("first"));
    // Leaves the editor on menu 2, so that finding menu 1 chosen in the next project proves that
    // the choice is reset.
    click(e.Option2);
    click(e.Command6);
    const QByteArray firstFile = file();

    QTemporaryDir second;
    QDir(second.path()).mkdir(QStringLiteral("data"));
    writeFile(second.path() + QStringLiteral("/data/Menu.mnu"), "\"menu1\",5,\"other\",\"\"\r\n");
    form.Pat.setText(second.path());
    enter();
    EXPECT_EQ(e.n.text(), QStringLiteral("1"));
    EXPECT_TRUE(e.Option1->Value());
    EXPECT_EQ(entries(), QStringList{"other"});
    // The drop-down must have lost the first project's item as well, or the next save would write
    // it into the second project's file.
    EXPECT_EQ(dropDown(1), (QStringList{"<<Menu1 contents>>", "other"}));
    click(e.Command6);
    // The item keeps its number 5 through loading and saving; gaps are not closed up.
    EXPECT_EQ(readFile(second.path() + QStringLiteral("/data/Menu.mnu")),
              "\"menu1\",5,\"other\",\"\"\r\n" + MenuBarFile::write(MenuBar()));
    EXPECT_EQ(file(), firstFile) << "the first project's file is untouched";
}

} // namespace
} // namespace plendra::test
