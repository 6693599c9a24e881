#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/childwindow.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/form6.h"
#include "shell/mdiform1.h"
#include "shell/passwordtransform.h"
#include "support/appfixture.h"
#include "toolkit/listview.h"

#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRubberBand>
#include <QSet>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

namespace plendra::test {
namespace {

// The main window as the program shows it with the fixture's project open, on the front. Keys go to the
// control that has the focus, as the keyboard sends them.
class ChildFocusTest : public AppFixture
{
protected:
    ChildFocusTest() : ChildFocusTest(false) {}
    // With the tip of the day: it comes up over the main window, as at the first start.
    explicit ChildFocusTest(bool tip)
    {
        if (tip)
            fakes.settings->values.remove(QStringLiteral("Vantor/auto/show"));
        page().Pat.setText(projectFolder());
        main().show();
        if (tip)
            return;
        // The focus starts in the drag-and-drop window's list, where a user found it once the tip of the
        // day had closed; no other child window has had it yet.
        app().form13().l->setFocus();
        QApplication::setActiveWindow(&main());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main()));
        EXPECT_EQ(focus(), app().form13().l);
    }

    MDIForm1 &main() { return app().mdiForm1(); }
    Form1 &page() { return app().form1(); }
    static QWidget *focus() { return QApplication::focusWidget(); }
    static std::string nameOf(QWidget *w)
    {
        if (!w)
            return "no control";
        std::string path;
        for (; w; w = w->parentWidget())
            path += std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " < ";
        return path;
    }
    static QMdiSubWindow *frameOf(QWidget &window)
    {
        return qobject_cast<QMdiSubWindow *>(child::frameOf(window));
    }
    // Where the focus is, by the window holding it: the child window, its frame, or neither.
    static bool focusIn(QWidget &window)
    {
        QWidget *f = focus();
        return f && (f == child::frameOf(window) || child::frameOf(window)->isAncestorOf(f));
    }

    QWidget *keyTarget() { return focus() ? focus() : &main(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(keyTarget(), k, mods);
    }
    void tab() { key(Qt::Key_Tab); }

    // Ctrl held down and Tab pressed until the rubber band marks the window's frame, then Ctrl let go.
    // Ctrl went down long before, past the quick switch back to the window last active: the Tab presses
    // carry it, without a press of their own. False when the band never marked the frame.
    bool ctrlTabTo(QWidget &window)
    {
        QMdiSubWindow *frame = frameOf(window);
        const int windows = int(main().mdiArea()->subWindowList().size());
        bool marked = false;
        for (int press = 0; press <= windows && !marked; ++press) {
            for (const bool down : {true, false})
                QTest::simulateEvent(keyTarget(), down, Qt::Key_Tab, Qt::ControlModifier,
                                     QStringLiteral("\t"), false);
            auto *band = main().mdiArea()->findChild<QRubberBand *>(QString(), Qt::FindDirectChildrenOnly);
            marked = band && band->isVisible() && band->geometry() == frame->geometry();
        }
        QTest::simulateEvent(keyTarget(), false, Qt::Key_Control, Qt::NoModifier, QString(), false);
        return marked;
    }

    // A click in the middle of the frame's title bar.
    void clickTitleBar(QWidget &window)
    {
        QMdiSubWindow *frame = frameOf(window);
        QStyleOptionTitleBar option;
        option.initFrom(frame);
        const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame);
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, height / 2));
    }

    // Ctrl held down, Tab (Shift+Tab) pressed once, Ctrl let go: the next window (the one before) takes
    // its turn.
    void ctrlTabOnce(bool backwards)
    {
        const Qt::Key tabKey = backwards ? Qt::Key_Backtab : Qt::Key_Tab;
        const Qt::KeyboardModifiers mods =
            backwards ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
        for (const bool down : {true, false})
            QTest::simulateEvent(keyTarget(), down, tabKey, mods, QString(), false);
        QTest::simulateEvent(keyTarget(), false, Qt::Key_Control, Qt::NoModifier, QString(), false);
    }

    // A button added from the tools box, then pressed on the page, which selects it. (Not with its
    // shortcut: a Ctrl press just before would make the next Ctrl+Tab the quick switch.)
    StyleButton &addButton()
    {
        StyleButton *tool = main().button(QStringLiteral("StyleButton2"));
        QTest::mouseClick(tool, Qt::LeftButton, {}, tool->rect().center());
        StyleButton &button = *page().Command1.find(page().Command1.UBound());
        QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
        QTest::mouseRelease(&button, Qt::LeftButton, {}, button.rect().center());
        return button;
    }
};

// A button added from the tools box, then Tab on from the bars into the page; from there the keyboard
// walks the child windows one by one with Ctrl+Tab, once round: each window takes the focus on one of
// its controls (the page on itself), or the next Ctrl+Tab would go nowhere. The user presses the new
// button on the page, which selects it, and walks on to the panel,
// where Tab reaches the caption box and the typed caption is the button's. Then round the other way
// with Ctrl+Shift+Tab, back to the caption box as it was left.
TEST_F(ChildFocusTest, CtrlTabToThePanelThenTabReachesTheCaptionBoxAndTypingSetsTheCaption)
{
    StyleButton *tool = main().button(QStringLiteral("StyleButton2")); // Insert 3D Button
    QTest::mouseClick(tool, Qt::LeftButton, {}, tool->rect().center());
    StyleButton &button = *page().Command1.find(page().Command1.UBound());
    Form2 &panel = app().form2();
    QMdiArea &area = *main().mdiArea();
    const int windows = int(area.subWindowList().size());
    const auto walkTo = [&](QWidget &window, bool backwards) {
        for (int step = 0; step <= windows && area.activeSubWindow() != child::frameOf(window); ++step) {
            ctrlTabOnce(backwards);
            QMdiSubWindow *active = area.activeSubWindow();
            ASSERT_NE(active, nullptr);
            ASSERT_TRUE(focusIn(*active->widget()) && focus() != active)
                << active->widget()->objectName().toStdString() << ": " << nameOf(focus());
        }
        ASSERT_EQ(area.activeSubWindow(), child::frameOf(window));
    };
    for (int press = 0; press < 200 && focus() != &page(); ++press)
        tab();
    ASSERT_EQ(focus(), &page()) << nameOf(focus());
    ctrlTabOnce(false);
    walkTo(page(), false);
    QTest::mousePress(&button, Qt::LeftButton, {}, button.rect().center());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, button.rect().center());
    ASSERT_EQ(page().copy_id.text(), "1") << "the button is selected";
    walkTo(panel, false);
    QWidget *captionBox = panel.Text1->editor();
    for (int press = 0; press < 80 && focus() != captionBox; ++press) {
        tab();
        ASSERT_TRUE(focusIn(panel)) << nameOf(focus());
    }
    ASSERT_EQ(focus(), captionBox) << nameOf(focus());
    QTest::keyClicks(focus(), QStringLiteral("Play"));
    EXPECT_EQ(button.Caption(), "Play");

    walkTo(page(), true);
    walkTo(panel, true);
    EXPECT_EQ(focus(), captionBox) << nameOf(focus());
    QTest::keyClicks(focus(), QStringLiteral("Stop"));
    EXPECT_EQ(button.Caption(), "PlayStop") << "the box given back with its caret where it was";
}

// The page manager, the objects list and the panel, each reached with Ctrl+Tab or a click on its
// frame: the first time on its first enabled, shown control in Tab order; after the user moved on in it
// (by Tab or by Shift+Tab) and left it, on the control last focused there.
TEST_F(ChildFocusTest, AnActivatedWindowFocusesItsFirstControlThenTheOneLastFocused)
{
    // With nothing selected the objects list's duplicate and delete buttons are disabled: its list
    // comes next.
    Form16 &objects = app().form16();
    ASSERT_FALSE(objects.cop->isEnabled());
    ASSERT_TRUE(ctrlTabTo(objects));
    EXPECT_EQ(focus(), static_cast<QWidget *>(objects.l)) << nameOf(focus());

    addButton(); // the objects list's duplicate and delete buttons are enabled while an object is selected
    const struct
    {
        QWidget *window;
        const char *first;
    } windows[] = {
        {&app().form12(), "l"},
        {&app().form16(), "l"},          // focused before
        {&app().form2(), "Appearance0"}, // its tabs
    };
    const struct
    {
        bool byClick;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } ways[] = {{false, Qt::Key_Tab, Qt::NoModifier},
                {false, Qt::Key_Backtab, Qt::ShiftModifier},
                {true, Qt::Key_Tab, Qt::NoModifier},
                {true, Qt::Key_Backtab, Qt::ShiftModifier}};
    QSet<QWidget *> visited;
    for (const auto &way : ways) {
        for (const auto &w : windows) {
            SCOPED_TRACE(w.window->objectName().toStdString() +
                         (way.byClick ? " by a click" : " by Ctrl+Tab") +
                         (way.key == Qt::Key_Tab ? ", Tab" : ", Shift+Tab"));
            const auto activate = [&](QWidget &window) {
                if (way.byClick)
                    clickTitleBar(window);
                else
                    ASSERT_TRUE(ctrlTabTo(window));
            };
            activate(page());
            ASSERT_EQ(focus(), &page()) << nameOf(focus());
            activate(*w.window);
            QWidget *first = focus();
            ASSERT_TRUE(focusIn(*w.window) && first != child::frameOf(*w.window)) << nameOf(first);
            if (!visited.contains(w.window)) {
                EXPECT_TRUE(first->objectName() == w.first || first->parentWidget()->objectName() == w.first)
                    << nameOf(first);
                visited << w.window;
            }
            key(way.key, way.modifiers);
            QWidget *moved = focus();
            ASSERT_TRUE(focusIn(*w.window) && moved != child::frameOf(*w.window)) << nameOf(moved);
            ASSERT_NE(moved, first);
            activate(page());
            EXPECT_EQ(focus(), &page()) << nameOf(focus());
            activate(*w.window);
            EXPECT_EQ(focus(), moved) << nameOf(focus());
        }
    }
}

// The keyboard alone chooses an object on the page: Ctrl+Tab to the objects list, where Space and each
// arrow select the object of the item they choose, as a click on the item does, and the focus stays in the
// list for the next one; Ctrl+Tab on to the page, whose arrow keys then move the object chosen.
TEST_F(ChildFocusTest, TheArrowKeysInTheObjectsListSelectAnObjectForThePagesKeys)
{
    StyleButton *tool = main().button(QStringLiteral("StyleButton2")); // Insert 3D Button
    QTest::mouseClick(tool, Qt::LeftButton, {}, tool->rect().center());
    QTest::mouseClick(tool, Qt::LeftButton, {}, tool->rect().center());
    ASSERT_EQ(page().Command1.UBound(), 2);
    ASSERT_TRUE(page().copy_id.text().isEmpty());
    for (int press = 0; press < 200 && focus() != &page(); ++press)
        tab();
    ASSERT_EQ(focus(), &page()) << nameOf(focus());
    Form16 &objects = app().form16();
    ASSERT_TRUE(ctrlTabTo(objects));
    ASSERT_EQ(focus(), static_cast<QWidget *>(objects.l)) << nameOf(focus());
    // The list starts on its first item, which Space chooses.
    const std::pair<Qt::Key, int> presses[] = {{Qt::Key_Space, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}};
    for (const auto &[arrow, index] : presses) {
        key(arrow);
        EXPECT_EQ(page().copy_id.text(), "1");
        EXPECT_EQ(page().tagg.text(), QString::number(index));
        EXPECT_EQ(focus(), static_cast<QWidget *>(objects.l)) << nameOf(focus());
    }
    StyleButton &first = *page().Command1.find(1);
    const float left = first.Left();
    ASSERT_TRUE(ctrlTabTo(page()));
    ASSERT_EQ(focus(), &page()) << nameOf(focus());
    key(Qt::Key_Right);
    EXPECT_EQ(first.Left(), left + 15);
    EXPECT_EQ(page().Command1.find(2)->Left(), left) << "only the object chosen moves";
}

// A control the user clicked into is the one given back, even when the window had been left before
// from another control.
TEST_F(ChildFocusTest, AControlFocusedByAClickIsTheOneGivenBack)
{
    addButton();
    Form2 &panel = app().form2();
    for (const bool byClick : {false, true}) {
        SCOPED_TRACE(byClick ? "back by a click" : "back by Ctrl+Tab");
        ASSERT_TRUE(ctrlTabTo(panel));
        tab();
        ASSERT_TRUE(ctrlTabTo(page()));
        QWidget *captionBox = panel.Text1->editor();
        QTest::mouseClick(captionBox, Qt::LeftButton);
        ASSERT_EQ(focus(), captionBox);
        ASSERT_TRUE(ctrlTabTo(page()));
        if (byClick)
            clickTitleBar(panel);
        else
            ASSERT_TRUE(ctrlTabTo(panel));
        EXPECT_EQ(focus(), captionBox) << nameOf(focus());
    }
}

// The designer keeps its own rule: activated, the page window itself takes the focus and its keys.
TEST_F(ChildFocusTest, TheDesignerTakesTheFocusItselfAndItsKeysMoveTheSelection)
{
    StyleButton &button = addButton();
    const float left = button.Left();
    Form2 &panel = app().form2();
    QTest::mouseClick(panel.Text1->editor(), Qt::LeftButton);
    ASSERT_EQ(focus(), panel.Text1->editor());
    ASSERT_TRUE(ctrlTabTo(page()));
    EXPECT_EQ(focus(), &page()) << nameOf(focus());
    key(Qt::Key_Right);
    EXPECT_GT(button.Left(), left);
}

// A quick Ctrl+Tab goes back to the window active before, and to the control last focused in it.
TEST_F(ChildFocusTest, AQuickCtrlTabGoesBackAndForthBetweenTwoWindowsWithTheirControls)
{
    addButton();
    Form2 &panel = app().form2();
    ASSERT_TRUE(ctrlTabTo(panel));
    QWidget *captionBox = panel.Text1->editor();
    for (int press = 0; press < 60 && focus() != captionBox; ++press)
        tab();
    ASSERT_EQ(focus(), captionBox);
    ASSERT_TRUE(ctrlTabTo(app().form12()));
    ASSERT_TRUE(focusIn(app().form12()));
    tab();
    QWidget *inPages = focus();
    for (int round = 0; round < 2; ++round) {
        key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(focus(), captionBox) << nameOf(focus());
        key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(focus(), inPages) << nameOf(focus());
    }
}

// While the project password locks the designer, the windows it disables take no focus, by Ctrl+Tab or
// by a click: the keyboard stays in the password box, which took it as the lock came up. Unlocked, they
// take it again.
TEST_F(ChildFocusTest, TheWindowsThePasswordLockDisablesTakeNoFocus)
{
    page().pas.setText(password::stored(QStringLiteral("42")));
    ASSERT_TRUE(page().Save().ok());
    page().pas.setText(QString());
    page().LoadOpen();
    ASSERT_TRUE(app().hasForm17());
    Form17 &password = app().form17();
    QWidget *locked[] = {&page(), &app().form2(), &app().form12(), &app().form16()};
    ASSERT_EQ(focus(), password.Text1->editor()) << "the password box takes the keys: " << nameOf(focus());
    for (QWidget *window : locked) {
        SCOPED_TRACE(window->objectName().toStdString());
        if (!child::isMinimized(*window)) {
            clickTitleBar(*window);
            EXPECT_EQ(focus(), password.Text1->editor()) << nameOf(focus());
        }
        (void)ctrlTabTo(*window);
        EXPECT_EQ(focus(), password.Text1->editor()) << nameOf(focus());
    }
    QTest::keyClicks(keyTarget(), QStringLiteral("42"));
    EXPECT_EQ(password.Text1->Text(), "42") << "the keys still reach the password box";

    QTest::mouseClick(password.StyleButton2, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(app().hasForm17());
    for (QWidget *window : {locked[1], locked[2], locked[3]}) {
        SCOPED_TRACE(window->objectName().toStdString());
        ASSERT_TRUE(ctrlTabTo(*window));
        EXPECT_TRUE(focusIn(*window) && focus() != child::frameOf(*window)) << nameOf(focus());
    }
}

// The protect button shows the password window's protect panel: its first box takes the keys, not the
// page window minimised behind it.
TEST_F(ChildFocusTest, TheProtectPanelTakesTheKeysWhenItComesUp)
{
    StyleButton *protect = main().button(QStringLiteral("ActiveButton34"));
    QTest::mouseClick(protect, Qt::LeftButton, {}, protect->rect().center());
    ASSERT_TRUE(app().hasForm17());
    Form17 &password = app().form17();
    EXPECT_EQ(focus(), password.Text2->editor()) << nameOf(focus());
    QTest::keyClicks(keyTarget(), QStringLiteral("42"));
    EXPECT_EQ(password.Text2->Text(), "42");
}

class TipThenChildFocusTest : public ChildFocusTest
{
protected:
    TipThenChildFocusTest() : ChildFocusTest(true) {}
};

// The tip of the day comes up over the main window at start; once it is closed with Escape, the
// keyboard reaches every child window from where the focus is.
TEST_F(TipThenChildFocusTest, AfterTheTipClosesTheKeyboardReachesEveryChildWindow)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return app().hasForm6() && app().form6().isVisible(); }));
    Form6 &tip = app().form6();
    QApplication::setActiveWindow(&tip);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tip));
    QTest::keyClick(keyTarget(), Qt::Key_Escape);
    ASSERT_FALSE(app().hasForm6());
    QApplication::setActiveWindow(&main());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main()));
    QWidget *others[] = {&app().form2(), &app().form12(), &app().form16(), &app().form13()};
    for (QWidget *window : others) {
        SCOPED_TRACE(window->objectName().toStdString());
        ASSERT_TRUE(ctrlTabTo(*window));
        EXPECT_TRUE(focusIn(*window) && focus() != child::frameOf(*window)) << nameOf(focus());
    }
    ASSERT_TRUE(ctrlTabTo(page()));
    EXPECT_EQ(focus(), &page());
}

} // namespace
} // namespace plendra::test
