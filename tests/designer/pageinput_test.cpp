// Input on the bare page, the dot grid and the graphic comment, and the page's keys while one of its
// objects has the focus.
#include "actions/form24.h"
#include "designer/usercontrol1.h"
#include "selectiontest.h"
#include "shell/form10.h"
#include "shell/form22.h"
#include "shell/mdiform1.h"
#include "support/clicks.h"
#include "toolkit/statuspanel.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace plendra::test {
namespace {

// Sends mouse and key events to the page, its dot grid, its graphic comment or a focused object,
// then reads the outcome from the form, the property panel and the main window. A test first puts
// recognisable values where a press should or should not write, so a changed or kept value shows
// which path ran. Page presses go through pressPage(), which takes its point from bare().
class PageInputTest : public SelectionTest
{
protected:
    PageInputTest()
    {
        // The handler only records the name and returns, so a right press opens no menu that would
        // wait for a choice in the middle of a test.
        form.popupMenu = [this](QMenu &menu, QPoint) { shownMenus << menu.objectName(); };
        // Qt gives the application's focus to widgets of the active window only, and the tests
        // below check hasFocus() and focusWidget().
        app().mdiForm1().activateWindow();
        (void)QTest::qWaitForWindowActive(&app().mdiForm1());
    }
    // A point of the page that nothing covers, from the bottom right corner on.
    QPoint bare()
    {
        QPoint local;
        // Steps of 7 pixels keep the search short, so a gap narrower than that can be missed. With
        // a height of 400 the rows tried are 396, 389 and so on down to 4.
        for (int y = form.height() - 4; y > 0; y -= 7)
            for (int x = form.width() - 4; x > 0; x -= 7)
                if (widgetAt(form, QPoint(x, y), local) == &form)
                    return QPoint(x, y);
        // With nothing bare found this is (0, 0), which pressPage() tests again before it presses.
        return {};
    }
    void pressPage(Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint at = bare();
        QPoint local;
        // QTest hands the event to the widget it is given, whatever lies on top. This check is
        // what shows that a user's press at the point would reach the page itself.
        ASSERT_EQ(widgetAt(form, at, local), &form);
        QTest::mousePress(&form, button, {}, at);
        QTest::mouseRelease(&form, button, {}, at);
    }
    // Shown by the panel's own rule, whichever of its tabs is in front.
    bool shown(QWidget *w) const { return !w->isHidden(); }

    QStringList shownMenus; // the pop-up menus shown, by name
};

TEST_F(PageInputTest, APressOnTheBarePageSelectsThePage)
{
    StyleButton *button = placeAt(form.Command1);
    press(*button);
    ASSERT_EQ(form.copy_id.text(), "1");
    // The outline is shown and the button selected beforehand, so that the hidden outline and the
    // empty copy_id below are results of the page press.
    form.Shape1->show();
    pressPage();
    EXPECT_TRUE(form.copy_id.text().isEmpty());
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(form.picHandle.find(i)->isHidden()) << i;
    EXPECT_TRUE(form.Shape1->isHidden());
    EXPECT_EQ(form.dragControl(), nullptr);
    EXPECT_TRUE(shown(panel.Frame6));
    EXPECT_EQ(panel.Frame6->Caption(), "Page Prpperties");
    EXPECT_TRUE(shown(panel.frms));
    EXPECT_EQ(panel.Label12->Caption(), "Select Page Show Action");
    EXPECT_EQ(panelCaption(), "Properties");
    EXPECT_TRUE(app().mdiForm1().ActiveButton7->isEnabled());
    EXPECT_FALSE(app().form22().Command1->isEnabled());
    EXPECT_FALSE(app().form22().Command2->isEnabled());
    EXPECT_TRUE(shownMenus.isEmpty());
}

TEST_F(PageInputTest, ThePagesActionsAreShownOnlyWhenItHasSome)
{
    // The values 1, 7 and "earlier" mark All Actions: the first press must leave tool and the list
    // alone, the second must replace them, and id must survive both.
    Form24 &all = app().form24();
    all.tool.setText(QStringLiteral("1"));
    all.id.setText(QStringLiteral("7"));
    (void)all.List1.AddItem(QStringLiteral("earlier"));

    form.setTag(QString());
    pressPage();
    EXPECT_TRUE(shown(panel.Combo2));
    EXPECT_FALSE(shown(panel.chang));
    EXPECT_FALSE(shown(panel.action_show));
    EXPECT_EQ(all.tool.text(), "1") << "an empty list leaves All Actions as it was";
    EXPECT_EQ(all.List1.ListCount(), 1);

    // The tag holds the page's actions in one string: ***code*** parts one action from the next,
    // ***Sepa*** parts an action's kind from its argument. This one has two actions, URL with
    // a.html and MSG with hello.
    form.setTag(QStringLiteral("URL***Sepa***a.html***code***MSG***Sepa***hello"));
    // A stale caption shows that the press writes the description anew instead of merely showing
    // the label again.
    panel.action_show->setCaption(QStringLiteral("another owner's action"));
    pressPage();
    EXPECT_EQ(panel.action_show->Caption(),
              QStringLiteral("Current Action Type :- \r\n\r\n Open Web Site\r\n\r\n URL :-  a.html"))
        << "the page's first action is described";
    EXPECT_EQ(all.tool.text(), "10");
    EXPECT_EQ(all.id.text(), "7") << "the page has no index to write";
    // Two entries, not three: "earlier" is gone, so the list is refilled rather than appended to.
    ASSERT_EQ(all.List1.ListCount(), 2);
    EXPECT_EQ(all.List1.List(0), "URL***Sepa***a.html");
    EXPECT_EQ(all.List1.List(1), "MSG***Sepa***hello");
    EXPECT_TRUE(shown(panel.chang));
    EXPECT_FALSE(shown(panel.Combo2));
    EXPECT_TRUE(shown(panel.action_show));
}

TEST_F(PageInputTest, ARightPressOpensTheObjectMenuWhoseAddRunsBeforeThePanelReset)
{
    // A visible StyleButton34 serves as the sign that the panel has not been reset yet, as the
    // reset hides it.
    panel.StyleButton34->show();
    bool addedBeforeReset = false;
    form.popupMenu = [&](QMenu &menu, QPoint) {
        shownMenus << menu.objectName();
        app().mdiForm1().item(QStringLiteral("buttonn"))->trigger(); // "Add Button"
        // Sampled inside the menu handler, while the press is still being handled. A count of 2
        // means the button was already added, and the visible StyleButton34 means the reset was
        // still to come.
        addedBeforeReset = form.Command1.Count() == 2 && !panel.StyleButton34->isHidden();
    };
    pressPage(Qt::RightButton);
    EXPECT_EQ(shownMenus, QStringList{"Objectt"});
    EXPECT_TRUE(addedBeforeReset);
    EXPECT_EQ(form.Command1.Count(), 2);
    EXPECT_TRUE(panel.StyleButton34->isHidden()) << "the panel was reset after the add";
    EXPECT_EQ(panel.Label12->Caption(), "Select Page Show Action");
    // A right press is no click: the resizer stays where it was.
    EXPECT_NE(form.Resizer->Left(), -1000);
}

TEST_F(PageInputTest, APressOnTheOutlineBandDragsTheOutline)
{
    StyleButton *button = placeAt(form.Command1);
    press(*button);
    (void)form.Shape1->Move(1400, 1400, 1700, 950);
    form.Shape1->show();
    // Inside the outline, outside the button: on the band.
    const QPoint band(1420 / 15, 1800 / 15);
    QPoint local;
    // The point is pixel (94, 120), since 1420 / 15 rounds down to 94. That is 1410 twips, just
    // right of the outline's left edge at 1400. The widget hit there is the page, not the outline,
    // so it is the page's press handling that has to start the outline's drag.
    ASSERT_EQ(widgetAt(form, band, local), &form);
    QTest::mousePress(&form, Qt::LeftButton, {}, band);
    EXPECT_EQ(form.dragControl(), form.Shape1);
    EXPECT_EQ(form.dragState(), 1);
    EXPECT_EQ(form.copy_id.text(), "1") << "the button stays selected";
    QTest::mouseRelease(&form, Qt::LeftButton, {}, band);
    EXPECT_EQ(form.copy_id.text(), "1") << "the drag's release is no click on the page";
}

TEST_F(PageInputTest, AClickOnThePageParksTheResizerAndShowsThePageFrame)
{
    // Binding the resizer to a visible object gives the click something to move away from.
    form.lnk.load(1).value()->show();
    form.Resizer->setBoundControl(form.lnk.find(1));
    form.Resizer->show();
    form.setCaption(QStringLiteral("My Menu"));
    form.setBackColor(0x00123456u);
    panel.Frame2->show();
    pressPage();
    // At -1000 with a width of 10 the resizer ends at -990, wholly left of the page, so it is out
    // of sight although still shown.
    EXPECT_EQ(form.Resizer->Left(), -1000);
    EXPECT_EQ(form.Resizer->Width(), 10);
    EXPECT_EQ(form.Resizer->Height(), 10);
    EXPECT_FALSE(form.Resizer->isHidden()) << "parked, not hidden";
    EXPECT_FALSE(shown(panel.Frame2));
    EXPECT_FALSE(shown(panel.Frame4));
    EXPECT_FALSE(shown(panel.Frame5));
    EXPECT_TRUE(shown(panel.Frame6));
    EXPECT_FALSE(shown(panel.Command1));
    EXPECT_FALSE(shown(panel.Command7));
    EXPECT_FALSE(shown(panel.Command9));
    // The panel's fields are filled from the page: its caption goes to Text7 and its back colour
    // to Label11.
    EXPECT_EQ(panel.Text7->Text(), "My Menu");
    EXPECT_EQ(panel.Label11->BackColor(), 0x00123456u);
    EXPECT_TRUE(form.hasFocus());
}

TEST_F(PageInputTest, TheDotGridSelectsThePageWithoutItsActions)
{
    QTest::mouseClick(app().mdiForm1().button(QStringLiteral("ActiveButton30")), Qt::LeftButton); // the grid
    ASSERT_TRUE(form.f->isVisible());
    // The page has an action and tool holds 3, so the chooser and the unchanged 3 below show that
    // a click on the grid does not read the tag.
    form.setTag(QStringLiteral("URL***Sepa***a.html"));
    Form24 &all = app().form24();
    all.tool.setText(QStringLiteral("3"));
    form.Resizer->show();
    QPoint local;
    // widgetAt() also sets local to the point in the grid's own coordinates, which the click, the
    // move and the right press below reuse.
    ASSERT_EQ(widgetAt(form, QPoint(5, form.height() - 5), local), form.f);
    QTest::mouseClick(form.f, Qt::LeftButton, {}, local);
    EXPECT_TRUE(shown(panel.Combo2)) << "the grid shows the chooser even when the page has actions";
    EXPECT_FALSE(shown(panel.action_show));
    EXPECT_EQ(all.tool.text(), "3");
    EXPECT_EQ(panel.Label12->Caption(), "Select Page Show Action");
    EXPECT_TRUE(shown(panel.Frame6));
    // Unlike a click on the bare page, a click on the grid binds the resizer to the page and hides
    // it as well as parking it.
    EXPECT_EQ(form.Resizer->BoundControl(), &form);
    EXPECT_TRUE(form.Resizer->isHidden());
    EXPECT_EQ(form.Resizer->Left(), -1000);
    // Moving over the grid hints at what a page is.
    app().mdiForm1().st->Panels(2)->setText(QStringLiteral("before"));
    // A move with no button pressed, as the pointer passes by; QTest's own move would carry the buttons
    // it thinks are still down.
    QMouseEvent move(QEvent::MouseMove, local, form.f->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent() returns only after the event is handled, so the status text can be read at once.
    QApplication::sendEvent(form.f, &move);
    EXPECT_EQ(
        app().mdiForm1().st->Panels(2)->Text(),
        "page like a page in a book. each page can have different items on it, photographs and text & etc");
    // A right press on the grid opens the "Object" menu too.
    QTest::mousePress(form.f, Qt::RightButton, {}, local);
    QTest::mouseRelease(form.f, Qt::RightButton, {}, local);
    EXPECT_EQ(shownMenus, QStringList{"Objectt"});
}

TEST_F(PageInputTest, APressOnTheGraphicCommentDragsItWithoutResettingThePanel)
{
    (void)form.gr->Move(3000, 3000, 1500, 1500);
    form.gr->show();
    form.copy_id.setText(QStringLiteral("1"));
    panel.Combo2->show();
    panel.StyleButton34->show();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // The left button is tried with Check1 set and the right one with it clear; the drag must
        // start in both rounds.
        form.Check1->setChecked(button == Qt::LeftButton); // in edit mode or not
        // Pressed without a release, so that the drag is still under way when dragControl() is
        // read. endDrag() finishes it before the next round.
        pressOnly(*form.gr, button);
        EXPECT_TRUE(form.copy_id.text().isEmpty());
        EXPECT_EQ(form.dragControl(), form.gr);
        EXPECT_EQ(form.gr->DragMode(), 0);
        EXPECT_FALSE(shown(panel.Combo2));
        EXPECT_FALSE(panel.StyleButton34->isHidden()) << "no panel reset";
        endDrag(button);
    }
}

TEST_F(PageInputTest, AFocusedPageButtonPassesThePagesKeys)
{
    QStringList codes;
    // Records the text of mov each time its handler runs, so codes keeps the order in which the
    // keys reported.
    panel.mov.setHandler([&] { codes << panel.mov.text(); });
    QStringList ran;
    form.commandObserver = [&](const QString &name) { ran << name; };
    StyleButton *button = placeAt(form.Command1);
    // The page's frame is the active child, as after the user's click into it; then the button takes
    // the focus. The keys go wherever the focus really is, so it must have landed on the button.
    auto *frame = qobject_cast<QMdiSubWindow *>(form.parentWidget());
    ASSERT_NE(frame, nullptr);
    app().mdiForm1().mdiArea()->setActiveSubWindow(frame);
    button->setFocus();
    // Focus may arrive only after events are processed, so this waits up to 50 times 10 ms, half a
    // second, and stops as soon as the button has it.
    for (int i = 0; i < 50 && QApplication::focusWidget() != button; ++i)
        QTest::qWait(10);
    QWidget *focused = QApplication::focusWidget();
    ASSERT_EQ(focused, button) << (focused ? focused->objectName().toStdString() : std::string("none"));
    QTest::keyClick(focused, Qt::Key_Up);
    QTest::keyClick(focused, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(focused, Qt::Key_Left, Qt::ControlModifier);
    // Three arrow presses leave two entries, so one of them adds no code.
    EXPECT_EQ(codes, (QStringList{"1", "8"}));
    QTest::keyClick(focused, Qt::Key_F12, Qt::ControlModifier);
    EXPECT_TRUE(app().form10().isVisible());
    app().form10().hide();
    QTest::keyClick(focused, Qt::Key_Delete, Qt::ShiftModifier);
    // The list holds exactly one name, so the arrow keys and F12 before it ran no observed
    // command.
    EXPECT_EQ(ran, QStringList{"Command8_Click"});
}

TEST_F(PageInputTest, AFocusedPageTextBoxKeepsItsEditingKeys)
{
    QStringList codes;
    panel.mov.setHandler([&] { codes << panel.mov.text(); });
    QStringList ran;
    form.commandObserver = [&](const QString &name) { ran << name; };
    TextBox *box = placeAt(form.txt);
    box->setText(QStringLiteral("abc"));
    // The keys go to the line edit inside the text box, which is where the focus is while a user
    // types.
    auto *edit = box->findChild<QLineEdit *>();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // From behind the c, Left moves the cursor from 3 to 2 and Delete then removes the c, which
    // gives "ab" below. The two keys thus edit the text and neither moves nor deletes the object.
    edit->setCursorPosition(3);
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_TRUE(codes.isEmpty());
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(box->Text(), "ab");
    // The count is 2 with the one box placed, so Delete did not remove the box from the page.
    EXPECT_EQ(form.txt.Count(), 2);
    QTest::keyClick(edit, Qt::Key_F12);
    EXPECT_TRUE(app().form10().isVisible()) << "F12 is no editing key";
}

} // namespace
} // namespace plendra::test
