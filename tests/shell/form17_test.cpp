#include "panel/form2.h"
#include "shell/form12.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/mdiform1.h"
#include "shell/passwordtransform.h"
#include "shelltest.h"
#include "system/numbers.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSet>

#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <algorithm>

namespace plendra::test {
namespace {

const QString kNumbersOnly = QStringLiteral("Enter Numbers Only no character");

TEST(PasswordTransform, StoresTheNumberAndUnlocksWithWhatItStored)
{
    const struct
    {
        const char *typed, *stored;
    } rows[] = {
        {"1234", "10654397"},
        {"0", "8679"},
        {"7", "69068"},
        {"116000000000", "1.00073200000868E+15"},
        {"123456789012", "1.0650617188152E+15"},
        {"1234567890123456", "1.06506171880951E+19"},
        {"12345678901234567890", "1.06506171880951E+23"},
    };
    for (const auto &r : rows) {
        const QString typed = QString::fromLatin1(r.typed);
        SCOPED_TRACE(r.typed);
        const QString kept = password::stored(typed);
        EXPECT_EQ(kept, QString::fromLatin1(r.stored));
        EXPECT_TRUE(password::matches(typed, kept));
        // What a page file gives back: the same text, read again.
        EXPECT_TRUE(password::matches(typed, QString::fromLatin1(r.stored)));
        EXPECT_FALSE(password::matches(typed + QLatin1Char('1'), kept));
    }
    // Leading zeros do not count.
    EXPECT_TRUE(password::matches(QStringLiteral("007"), password::stored(QStringLiteral("7"))));
    EXPECT_FALSE(password::matches(QStringLiteral("8"), password::stored(QStringLiteral("7"))));
    EXPECT_FALSE(password::matches(QString(), password::stored(QStringLiteral("0"))));
    // The longest password the boxes take does not overflow.
    const QString longest(password::kMaxDigits, QLatin1Char('9'));
    EXPECT_FALSE(password::stored(longest).isEmpty());
    EXPECT_TRUE(password::matches(longest, password::stored(longest)));
}

class Form17Test : public ShellTest
{
protected:
    static void type(TextBox *box, const QString &keys)
    {
        box->editor()->setFocus();
        QTest::keyClicks(box->editor(), keys);
    }
    // Text that arrives by pasting or dropping, past the key filter.
    static void paste(TextBox *box, const QString &text)
    {
        auto *line = qobject_cast<QLineEdit *>(box->editor());
        ASSERT_NE(line, nullptr);
        line->insert(text);
    }
    // Whether the menu bar editor is on view in the main window's work area.
    bool form29Shown()
    {
        for (QMdiSubWindow *frame : app().mdiForm1().mdiArea()->subWindowList())
            if (frame->widget() && frame->widget()->objectName() == QStringLiteral("Form29"))
                return frame->isVisible();
        return false;
    }
    Form17 &protectPanel()
    {
        Form17 &w = app().form17();
        w.showProtect();
        showWindow(app().mdiForm1());
        return w;
    }
    // Saves page 1 with a password and loads it again as a newly opened project.
    void saveProtectedAndReload(const QString &typed)
    {
        Form17 &w = protectPanel();
        type(w.Text2, typed);
        type(w.Text3, typed);
        click(w.StyleButton3);
        settle();
        ASSERT_TRUE(page().Save().ok());
        page().pas.setText(QString());
        page().chb.setText(QStringLiteral("0"));
        fakes.prompts->shown.clear();
        page().LoadOpen();
    }
    // Page 1 saved with the password "42" and loaded again as a newly opened project: the unlock panel
    // is up over the shown main window. The file's bytes as saved.
    QByteArray reopenLocked()
    {
        page().pas.setText(password::stored(QStringLiteral("42")));
        EXPECT_TRUE(page().Save().ok());
        QByteArray saved = readFile(dataPath(QStringLiteral("sys1 .esr")));
        page().pas.setText(QString());
        page().LoadOpen();
        EXPECT_TRUE(app().hasForm17());
        showWindow(app().mdiForm1());
        return saved;
    }
};

TEST_F(Form17Test, ThePasswordBoxesTakeDigitsAndBackspaceOnly)
{
    Form17 &w = protectPanel();
    for (TextBox *box : {w.Text1, w.Text2, w.Text3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->PasswordChar(), "*");
        fakes.prompts->shown.clear();
        type(box, QStringLiteral("12a3"));
        EXPECT_EQ(box->Text(), "123");
        EXPECT_EQ(messages(), QStringList{kNumbersOnly});
        QTest::keyClick(box->editor(), Qt::Key_Backspace);
        EXPECT_EQ(box->Text(), "12");
        EXPECT_EQ(messages().size(), 1);
        // Pasted text goes through the same filter.
        paste(box, QStringLiteral("4 5x"));
        EXPECT_EQ(box->Text(), "1245");
        EXPECT_EQ(messages(), QStringList(2, kNumbersOnly));
        // No more digits than the transform can hold, typed or pasted.
        paste(box, QString(400, QLatin1Char('3')));
        EXPECT_EQ(box->Text().size(), password::kMaxDigits);
        type(box, QStringLiteral("3"));
        EXPECT_EQ(box->Text().size(), password::kMaxDigits);
        EXPECT_EQ(messages().size(), 2);
    }
}

TEST_F(Form17Test, SettingThePasswordAsksForTwoEqualEntries)
{
    Form17 &w = protectPanel();
    page().pas.setText(QStringLiteral("old"));
    const struct
    {
        const char *first, *second, *message;
    } refused[] = {{"", "", "Input Password"},
                   {"12", "", "Input Password"},
                   {"", "12", "Input Password"},
                   {"12", "13", "wrong Password check it again"}};
    for (const auto &r : refused) {
        SCOPED_TRACE(r.message);
        w.Text2->setText(QString::fromLatin1(r.first));
        w.Text3->setText(QString::fromLatin1(r.second));
        fakes.prompts->shown.clear();
        click(w.StyleButton3);
        ASSERT_EQ(messages(), QStringList{QString::fromLatin1(r.message)});
        EXPECT_EQ(fakes.prompts->shown.front().title, "Plendra");
        EXPECT_EQ(page().pas.text(), "old");
    }
    fakes.prompts->shown.clear();
    w.Text2->setText(QString());
    w.Text3->setText(QString());
    type(w.Text2, QStringLiteral("1234"));
    type(w.Text3, QStringLiteral("1234"));
    click(w.StyleButton3);
    EXPECT_EQ(page().pas.text(), "10654397");
    EXPECT_EQ(messages(), QStringList{QStringLiteral("your Project is Protected OK")});
    settle();
    EXPECT_FALSE(app().hasForm17());
    EXPECT_TRUE(app().mdiForm1().isEnabled());
    for (QMdiSubWindow *frame : app().mdiForm1().mdiArea()->subWindowList())
        EXPECT_EQ(qobject_cast<Form17 *>(frame->widget()), nullptr); // its frame went with it
}

TEST_F(Form17Test, CancelOnTheProtectPanelKeepsThePassword)
{
    page().pas.setText(QStringLiteral("8679"));
    Form17 &w = protectPanel();
    type(w.Text2, QStringLiteral("55"));
    type(w.Text3, QStringLiteral("55"));
    click(w.StyleButton4);
    settle();
    EXPECT_EQ(page().pas.text(), "8679");
    EXPECT_FALSE(app().hasForm17());
    EXPECT_FALSE(app().hasEnded());
}

TEST_F(Form17Test, AProtectedPageLoadsLockedAndTheRightPasswordUnlocksIt)
{
    for (const char *typed : {"1234", "123456789012", "1234567890123456"}) {
        SCOPED_TRACE(typed);
        page().chb.setText(QStringLiteral("0"));
        MDIForm1 &main = app().mdiForm1();
        saveProtectedAndReload(QString::fromLatin1(typed));

        ASSERT_TRUE(app().hasForm17());
        Form17 &w = app().form17();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.Frame1->isVisible());
        EXPECT_FALSE(w.Frame2->isVisible());
        EXPECT_FALSE(page().isEnabled());
        EXPECT_FALSE(app().form12().isEnabled());
        EXPECT_FALSE(app().form16().isEnabled());
        EXPECT_EQ(page().chb.text(), "1");

        // An empty box does nothing; a wrong password is refused.
        click(w.StyleButton2);
        EXPECT_TRUE(fakes.prompts->shown.empty());
        type(w.Text1, QString::fromLatin1(typed) + QLatin1Char('9'));
        click(w.StyleButton2);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("wrong Password try again")});
        EXPECT_FALSE(page().isEnabled());

        w.Text1->setText(QString());
        type(w.Text1, QStringLiteral("0") + QString::fromLatin1(typed));
        click(w.StyleButton2);
        settle();
        EXPECT_FALSE(app().hasForm17());
        EXPECT_TRUE(page().isEnabled());
        EXPECT_TRUE(app().form2().isEnabled());
        EXPECT_TRUE(app().form12().isEnabled());
        EXPECT_TRUE(app().form16().isEnabled());
        EXPECT_TRUE(main.Picture1->isEnabled());
        EXPECT_FALSE(main.Picture3->isHidden());
        EXPECT_TRUE(main.Picture2->isHidden());
        for (QMenu *menu : {main.filee, main.Objectt, main.ve, main.proj, main.hlp})
            EXPECT_TRUE(menu->isEnabled());
        auto *frame = qobject_cast<QMdiSubWindow *>(page().parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->isMinimized());

        // Later page loads of the project stay unlocked.
        page().LoadOpen();
        EXPECT_TRUE(page().isEnabled());
        EXPECT_FALSE(app().hasForm17());
    }
}

// The title-bar close is the Cancel of the panel on view. Locked, it ends the program without saving,
// as the unlock panel's Cancel does, instead of leaving every window disabled for good.
TEST_F(Form17Test, TheCloseBoxDoesWhatThePanelsCancelDoes)
{
    const QByteArray saved = reopenLocked();
    ASSERT_TRUE(app().hasForm17());
    // An edit the close must not save.
    page().setTag(QStringLiteral("URL***Sepa***unsaved"));
    QWidget *frame = app().form17().parentWidget();
    ASSERT_NE(qobject_cast<QMdiSubWindow *>(frame), nullptr);
    EXPECT_TRUE(frame->close()); // as its close box does
    EXPECT_TRUE(app().hasEnded());
    EXPECT_EQ(readFile(dataPath(QStringLiteral("sys1 .esr"))), saved);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(Form17Test, TheCloseBoxOfTheProtectPanelKeepsThePasswordAndTheProgram)
{
    page().pas.setText(QStringLiteral("8679"));
    Form17 &w = protectPanel();
    auto *designer = qobject_cast<QMdiSubWindow *>(page().parentWidget());
    ASSERT_NE(designer, nullptr);
    designer->showMinimized();
    type(w.Text2, QStringLiteral("55"));
    type(w.Text3, QStringLiteral("55"));
    QWidget *frame = w.parentWidget();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->close());
    settle();
    EXPECT_EQ(page().pas.text(), "8679");
    EXPECT_FALSE(app().hasForm17());
    EXPECT_FALSE(app().hasEnded());
    EXPECT_FALSE(designer->isMinimized()) << "the designer comes back as the Cancel brings it";
    EXPECT_TRUE(app().mdiForm1().isEnabled());
}

// While the project is locked no menu command that edits it runs: not the Tools menu's menu bar
// editor, not a shortcut of the disabled menus. The unlock gives them back.
TEST_F(Form17Test, ALockedProjectOpensNoEditorFromTheMenus)
{
    MDIForm1 &main = app().mdiForm1();
    const QByteArray menuBar = "\"menu1\",1,\"Home\",\"jump***Sepa***1\"\r\n";
    writeFile(dataPath(QStringLiteral("Menu.mnu")), menuBar);
    const QByteArray saved = reopenLocked();
    ASSERT_TRUE(app().hasForm17());
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    // The Tools menu stays, with its menu bar editor unavailable.
    EXPECT_TRUE(main.tols->isEnabled());
    main.tols->popup(main.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.tols));
    QAction *editor = main.item(QStringLiteral("meunbar"));
    EXPECT_FALSE(editor->isEnabled());
    QTest::mouseClick(main.tols, Qt::LeftButton, {}, main.tols->actionGeometry(editor).center());
    main.tols->hide();
    editor->trigger();
    // Nor do the shortcuts of the disabled menus add or save anything.
    for (const char *keys : {"Ctrl+B", "Ctrl+L", "Ctrl+G", "Ctrl+S"})
        QTest::keySequence(&main, QKeySequence(QString::fromLatin1(keys)));
    settle();
    EXPECT_EQ(form29Shown(), false);
    EXPECT_EQ(page().Command1.UBound(), 0);
    EXPECT_EQ(page().Label1.UBound(), 0);
    EXPECT_EQ(page().maxp.text(), "1");
    EXPECT_FALSE(main.Picture1->isEnabled());
    EXPECT_TRUE(main.Picture3->isHidden());
    EXPECT_EQ(readFile(dataPath(QStringLiteral("Menu.mnu"))), menuBar);
    EXPECT_EQ(readFile(dataPath(QStringLiteral("sys1 .esr"))), saved);

    // Unlocked, the item opens the editor again.
    type(app().form17().Text1, QStringLiteral("42"));
    click(app().form17().StyleButton2);
    settle();
    ASSERT_FALSE(app().hasForm17());
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QTest::keySequence(&main, QKeySequence(QStringLiteral("Ctrl+B")));
    EXPECT_EQ(page().Command1.UBound(), 1) << "the shortcuts work again";
    EXPECT_TRUE(editor->isEnabled());
    editor->trigger();
    EXPECT_TRUE(form29Shown());
}

// The two panels lie on one another. Only the one on view takes Tab and Shift+Tab and shows to a screen
// reader: the unlock panel's Cancel beneath the protect panel would end the program without a save.
TEST_F(Form17Test, TheKeyboardAndTheReaderReachOnlyThePanelOnView)
{
    MDIForm1 &main = app().mdiForm1();
    showWindow(main);
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const auto walk = [&](TextBox *start, Frame *onView, Frame *beneath) {
        SCOPED_TRACE(onView->Caption().toStdString());
        EXPECT_TRUE(onView->isVisible());
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(beneath);
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->state().invisible);
        for (const bool shift : {false, true}) {
            start->editor()->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(start->editor()->hasFocus());
            QSet<QWidget *> reached;
            for (int step = 0; step < 12; ++step) {
                QWidget *focus = QApplication::focusWidget();
                ASSERT_NE(focus, nullptr);
                QTest::sendKeyEvent(QTest::Click, focus, shift ? Qt::Key_Backtab : Qt::Key_Tab,
                                    QStringLiteral("\t"), shift ? Qt::ShiftModifier : Qt::NoModifier);
                focus = QApplication::focusWidget();
                ASSERT_NE(focus, nullptr);
                EXPECT_FALSE(beneath->isAncestorOf(focus)) << focus->objectName().toStdString();
                if (step == 0) {
                    EXPECT_NE(focus, start->editor()) << "Tab left the box";
                }
                reached << focus;
            }
            const bool aroundThePanel = std::any_of(reached.cbegin(), reached.cend(), [&](QWidget *w) {
                return w != start->editor() && onView->isAncestorOf(w);
            });
            EXPECT_TRUE(aroundThePanel) << "the panel's other boxes and buttons take the focus";
        }
        EXPECT_TRUE(fakes.prompts->shown.empty());
    };

    QTest::mouseClick(main.button(QStringLiteral("ActiveButton34")), Qt::LeftButton);
    ASSERT_TRUE(app().hasForm17());
    Form17 &protect = app().form17();
    walk(protect.Text2, protect.Frame2, protect.Frame1);

    // The protect panel used, the unlock panel comes up when the protected page loads again.
    type(protect.Text2, QStringLiteral("42"));
    type(protect.Text3, QStringLiteral("42"));
    click(protect.StyleButton3);
    settle();
    ASSERT_FALSE(app().hasForm17());
    ASSERT_TRUE(page().Save().ok());
    page().chb.setText(QStringLiteral("0"));
    fakes.prompts->shown.clear();
    page().LoadOpen();
    ASSERT_TRUE(app().hasForm17());
    Form17 &unlock = app().form17();
    walk(unlock.Text1, unlock.Frame1, unlock.Frame2);

    // The same window going from one panel to the other hides the first.
    unlock.showProtect();
    walk(unlock.Text2, unlock.Frame2, unlock.Frame1);
    unlock.showUnlock();
    walk(unlock.Text1, unlock.Frame1, unlock.Frame2);
    EXPECT_FALSE(app().hasEnded());
}

TEST_F(Form17Test, CancelOnTheUnlockPanelEndsTheProgram)
{
    (void)reopenLocked();
    ASSERT_TRUE(app().hasForm17());
    click(app().form17().StyleButton1);
    EXPECT_TRUE(app().hasEnded());
}

} // namespace
} // namespace plendra::test
