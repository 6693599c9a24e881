/*
 * Drives the main window's menu items and bar buttons from one table and compares what happened
 * with what each row expects. A row names a control, the designer commands it should run, its hint
 * and an optional check. The big test walks the rows on a single App, so it puts windows, settings
 * and the fake services' records back before each row, then triggers or clicks the control and
 * reads `ran`, panel 2 and the row's check. The smaller tests take what does not fit a row:
 * shortcuts, toggles that must flip back, a button that starts disabled, a tool that fails to
 * start and the password lock.
 */
#include "gallery/form28.h"
#include "gallery/form29.h"
#include "mainwindowtest.h"
#include "pagefile/passwordlock.h"
#include "panel/form2.h"
#include "publish/form23.h"
#include "shell/childwindow.h"
#include "shell/form10.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form16.h"
#include "shell/form22.h"
#include "shell/form6.h"

#include <QToolBar>
#include <functional>

namespace plendra::test {
namespace {

using CommandsTest = MainWindowTest;

// Declared ahead because Check takes the fixture by reference and Row holds a Check, while the
// class itself comes after both.
class CommandTable;
// What a click should have done, beyond the designer commands it ran.
using Check = std::function<bool(CommandTable &)>;

// Filled by position, so the field order is part of the table's format. `disabled` comes last with
// a default, which lets a row for an enabled control stop after its check.
struct Row
{
    const char *name;     // a menu item or a bar button
    QStringList handlers; // the designer commands run, in order
    const char *hint;     // null: panel 2 keeps its text
    Check check;          // null: nothing more
    // Besides the expected enabled state, this turns off the hint: ActiveButton21 carries "Copy
    // Object", yet panel 2 must still read "before".
    bool disabled = false;
};

// The checks are lambdas in a free function, outside the fixture's class, so the members they need
// are given public names here. The test passes itself as the CommandTable, and a check therefore
// reads the same App and fakes that the click acted on.
class CommandTable : public CommandsTest
{
public:
    bool shown(QWidget &w) { return w.isVisible(); }
    App &theApp() { return app(); }
    FakeServices &theFakes() { return fakes; }
    MDIForm1 &frame() { return main(); }
    Form1 &designer() { return page(); }
};

QString opened(CommandTable &t)
{
    // With nothing opened the index is -1, for which value() gives an empty string instead of
    // reading out of range. A check on the path then fails as an ordinary expectation.
    return t.theFakes().shell->opened.value(t.theFakes().shell->opened.size() - 1);
}

const std::vector<Row> &rows()
{
    // Built once and shared. The lambdas capture nothing and receive the fixture at each call, so
    // the table never holds on to an App from a finished test. Handler lists are exact: new_page
    // must record Command6_Click and then Save, with nothing before, between or after.
    static const std::vector<Row> table = {
        // File
        {"savee", {"Save"}, nullptr, {}},
        {"testt", {"ActiveButton15_Click"}, nullptr, {}},
        {"packing",
         {},
         nullptr,
         [](CommandTable &t) { return t.theApp().form23().isVisible() && t.theApp().form23().isModal(); }},
        // Object
        {"buttonn", {"Command2_Click"}, nullptr, {}},
        {"fbutton", {"addFlatButton"}, nullptr, {}},
        {"opti", {"Command18_Click"}, nullptr, {}},
        {"Labell", {"Command7_Click"}, nullptr, {}},
        {"lnnk", {"Command13_Click"}, nullptr, {}},
        {"spt", {"Command10_Click"}, nullptr, {}},
        {"tbox", {"Command5_Click"}, nullptr, {}},
        {"scrooll", {"Command19_Click"}, nullptr, {}},
        {"rrrrttff", {"Command14_Click"}, nullptr, {}},
        {"Picture", {"ActiveButton1_Click"}, nullptr, {}},
        {"gigi", {"Command17_Click"}, nullptr, {}},
        {"fssh", {"Command11_Click"}, nullptr, {}},
        {"wweeebb", {"Command15_Click"}, nullptr, {}},
        {"filebox", {"Command12_Click"}, nullptr, {}},
        {"timo", {"Command16_Click"}, nullptr, {}},
        {"menubasr",
         {"Command22_Click"},
         nullptr,
         [](CommandTable &t) {
             // The loop's reset does not touch this editor, so the row has to leave it by itself.
             // Visibility is read into a local first, since after Command6_Click it would no
             // longer tell what the click did.
             Form29 &editor = t.theApp().form29();
             const bool shown = editor.isVisible();
             editor.Command6_Click(); // back to the page for the next row
             return shown;
         }},
        {"new_page", {"Command6_Click", "Save"}, nullptr, {}},
        {"proo", {}, nullptr, [](CommandTable &t) { return t.theApp().form2().Appearance0->Tab() == 0; }},
        {"Actionn", {}, nullptr, [](CommandTable &t) { return t.theApp().form2().Appearance0->Tab() == 1; }},
        // View
        {"mbar", {}, nullptr, [](CommandTable &t) { return !t.frame().Picture3->isHidden(); }},
        {"kmkl", {}, nullptr, [](CommandTable &t) { return !t.frame().Picture2->isHidden(); }},
        {"man", {}, nullptr, [](CommandTable &t) { return child::isShown(t.theApp().form12()); }},
        {"prowin", {}, nullptr, [](CommandTable &t) { return child::isShown(t.theApp().form2()); }},
        {"box", {}, nullptr, [](CommandTable &t) { return child::isShown(t.theApp().form16()); }},
        {"minmi",
         {},
         nullptr,
         [](CommandTable &t) {
             // The page must stay unminimised while the four windows around it go down. The
             // showNormal() calls in the loop's reset undo this for the rows that follow.
             return child::isMinimized(t.theApp().form12()) && child::isMinimized(t.theApp().form2()) &&
                    child::isMinimized(t.theApp().form13()) && child::isMinimized(t.theApp().form16()) &&
                    !child::isMinimized(t.designer());
         }},
        // Tools
        {"vcd",
         {},
         nullptr,
         [](CommandTable &t) {
             // The same program is started by ActiveButton26, and the setting tells the two apart:
             // this item must leave it absent, while the button writes the project folder there.
             // The list comparison also rules out a second start.
             return t.theFakes().shell->started ==
                        QStringList{t.theApp().programFolder() + "/Hollimer.exe"} &&
                    !t.theFakes().settings->values.contains("pack/vantor/auto");
         }},
        {"meunbar",
         {"Command22_Click"},
         nullptr,
         [](CommandTable &t) {
             Form29 &editor = t.theApp().form29();
             const bool shown = editor.isVisible();
             editor.Command6_Click(); // back to the page for the next row
             return shown;
         }},
        // Project
        {"gri", {}, nullptr, {}},
        {"setting", {"Command9_Click"}, nullptr, {}},
        {"tes", {"ActiveButton15_Click"}, nullptr, {}},
        {"pjfolder",
         {},
         nullptr,
         [](CommandTable &t) {
             // The folder is handed to the shell with a slash added, so a Pat of "work" must be
             // opened as "work/". The reset hid form13, so finding it shown is the click's doing.
             return opened(t) == t.designer().Pat.text() + "/" && child::isShown(t.theApp().form13());
         }},
        // Help
        {"hlp2",
         {},
         nullptr,
         [](CommandTable &t) { return opened(t) == t.theApp().programFolder() + "/Help.chm"; }},
        {"to",
         {},
         nullptr,
         [](CommandTable &t) { return opened(t) == t.theApp().programFolder() + "/tutorial.chm"; }},
        {"tip",
         {},
         nullptr,
         [](CommandTable &t) {
             // hasForm6() is asked first, so form6() is called only when the window exists. The
             // reset stored "0" for this setting, so "1" can only have been written by this row.
             return t.theApp().hasForm6() && t.theApp().form6().isVisible() &&
                    t.theFakes().settings->values.value("Vantor/auto/show") == "1";
         }},
        {"wbs", {}, nullptr, [](CommandTable &t) { return opened(t).startsWith("https://"); }},
        {"mail", {}, nullptr, [](CommandTable &t) { return opened(t).startsWith("mailto:"); }},
        {"abou",
         {},
         nullptr,
         [](CommandTable &t) { return t.theApp().form10().isVisible() && t.theApp().form10().isModal(); }},
        // Main bar
        {"StyleButton1", {}, nullptr, [](CommandTable &t) { return t.frame().Picture3->isHidden(); }},
        {"ActiveButton19", {"Save"}, "Save Project", {}},
        {"ActiveButton21", {}, "Copy Object", {}, true},
        {"ActiveButton22", {}, "Delete Object", {}, true},
        {"ActiveButton4", {}, nullptr, [](CommandTable &t) { return child::isShown(t.theApp().form13()); }},
        {"ActiveButton5", {}, nullptr, [](CommandTable &t) { return child::isShown(t.theApp().form2()); }},
        {"ActiveButton6", {}, nullptr, [](CommandTable &t) { return child::isShown(t.theApp().form12()); }},
        {"ActiveButton23", {"ActiveButton15_Click"}, nullptr, {}},
        {"ActiveButton27", {"Command9_Click"}, nullptr, {}},
        {"ActiveButton7", {}, nullptr, {}, true},
        {"ActiveButton1", {}, nullptr, {}}, // toggles: tested apart
        {"ActiveButton2", {}, nullptr, {}}, // toggles: tested apart
        {"ActiveButton3", {}, nullptr, {}}, // toggles: tested apart
        {"ActiveButton30",
         {},
         "Show Or Hide Grid This feature can be used to help align objects on your page with precision ",
         {}},
        {"StyleButton19", {}, nullptr, [](CommandTable &t) { return t.theApp().form23().isVisible(); }},
        {"ActiveButton26",
         {},
         nullptr,
         [](CommandTable &t) {
             // The reset removed this key, so the value must come from the click, and it has to be
             // the folder of the project that is open now.
             return t.theFakes().shell->started.size() == 1 &&
                    t.theFakes().settings->values.value("pack/vantor/auto") == t.designer().Pat.text();
         }},
        // Tools bar
        {"StyleButton3", {}, nullptr, [](CommandTable &t) { return t.frame().Picture2->isHidden(); }},
        {"ActiveButton8", {"Command2_Click"}, "Insert New 3D Button XP button", {}},
        {"ActiveButton9", {"addFlatButton"}, "Insert New Flat Button", {}},
        {"ActiveButton11", {"Command7_Click"}, "Insert Label text", {}},
        {"StyleButton21", {"Command18_Click"}, nullptr, {}},
        {"ActiveButton15", {"Command13_Click"}, "Add New Linke label Object ", {}},
        {"ActiveButton13", {"Command10_Click"}, "Add New Hot spot Object to give  action to any area", {}},
        {"ActiveButton12", {"Command5_Click"}, "Add New text box Object to display your text", {}},
        {"StyleButton22", {"Command19_Click"}, nullptr, {}},
        {"ActiveButton28", {"Command14_Click"}, "Add New Rtf Object To view rtf files in your project", {}},
        {"ActiveButton10",
         {"Command12_Click"},
         "Add New file list to display all files in your select Path",
         {}},
        {"ActiveButton14",
         {"ActiveButton1_Click"},
         "Add New Picture object to display pictures in your Object",
         {}},
        {"ActiveButton33",
         {"Command17_Click"},
         "Add New Gif Picture object to display Gif pictures in your Object",
         {}},
        {"ActiveButton16", {"Command11_Click"}, "Add New Flash Object to run SWF Files in your Project", {}},
        {"ActiveButton29",
         {"Command15_Click"},
         "Add New Web site Object to run internet from your project",
         {}},
        {"ActiveButton32", {"Command16_Click"}, "Add New Timer Object ", {}},
        {"ActiveButton17", {"Command6_Click", "Save"}, "Add New blank Page", {}},
        // Tools box
        {"StyleButton18",
         {},
         "Mouse Pointer",
         [](CommandTable &t) {
             // The reset leaves the panel on tab 1, so tab 0 proves that the click switched it.
             Form2 &p = t.theApp().form2();
             return child::isShown(p) && p.Appearance0->Tab() == 0 && p.Frame2->isHidden() &&
                    p.Command1->isHidden() && t.designer().Resizer->isHidden();
         }},
        {"StyleButton2", {"Command2_Click"}, "Insert New 3D Button XP button", {}},
        {"StyleButton23",
         {},
         "Add New advanced  Picture Tool (Image Over & Mask color Image)",
         [](CommandTable &t) { return t.theApp().form28().isVisible() && t.theApp().form28().isModal(); }},
        {"StyleButton17", {"Command18_Click"}, "Insert New Option Button", {}},
        {"StyleButton5", {"Command7_Click"}, "Insert Label text", {}},
        {"StyleButton25", {"Command23_Click"}, "Add New  Gradient Label", {}},
        {"StyleButton6", {"Command13_Click"}, "Add New Linke label Object ", {}},
        {"StyleButton7", {"Command10_Click"}, "Add New Hot spot Object to give  action to any area", {}},
        {"StyleButton8", {"Command5_Click"}, "Add New text box Object to display your text", {}},
        {"StyleButton20", {"Command19_Click"}, "Add New Scroll Texr Object to Move your text", {}},
        {"StyleButton9", {"Command14_Click"}, "Add New Rtf Object To view rtf files in your project", {}},
        {"StyleButton10",
         {"Command12_Click"},
         "Add New file list to display all files in your select Path",
         {}},
        {"StyleButton4", {"Command20_Click"}, "Insert New Shape", {}},
        {"StyleButton11",
         {"ActiveButton1_Click"},
         "Add New Picture object to display pictures in your Object",
         {}},
        {"StyleButton12",
         {"Command17_Click"},
         "Add New Gif Picture object to display Gif pictures in your Object",
         {}},
        {"StyleButton13", {"Command11_Click"}, "Add New Flash Object to run SWF Files in your Project", {}},
        {"StyleButton14",
         {"Command15_Click"},
         "Add New Web site Object to run internet from your project",
         {}},
        {"StyleButton16", {"Command16_Click"}, "Add New Timer Object ", {}},
        {"StyleButton24",
         {"Command22_Click"},
         "(menu bar) Create drop down menu bar for pages like most standard windows to make your page more "
         "professional",
         [](CommandTable &t) {
             Form29 &editor = t.theApp().form29();
             const bool shown = editor.isVisible();
             editor.Command6_Click(); // back to the page for the next row
             return shown;
         }},
        {"StyleButton15",
         {"Command6_Click", "Save"},
         "Add New blank Page",
         [](CommandTable &t) {
             return t.theApp().form2().Appearance0->Tab() == 0 && t.designer().Resizer->isHidden();
         }},
    };
    return table;
}

// An EXPECT that fails lets the remaining rows run, with the trace naming the row. An ASSERT ends
// the whole walk, so it is kept for a button that cannot be found.
TEST_F(CommandTable, EveryItemAndButtonRunsItsStepAndWritesItsHint)
{
    int checked = 0;
    for (const Row &row : rows()) {
        const QString name = QString::fromLatin1(row.name);
        SCOPED_TRACE(row.name);
        // A fresh start for each row: windows hidden, tab 1, nothing recorded.
        openProject();
        // Cleared after openProject(), so commands recorded while opening do not count towards the
        // row.
        ran.clear();
        fakes.shell->opened.clear();
        fakes.shell->started.clear();
        fakes.settings->values.remove("pack/vantor/auto");
        fakes.settings->values.insert("Vantor/auto/show", "0");
        // StyleButton1 and StyleButton3 hide these two, and their rows prove nothing unless both
        // are shown beforehand.
        main().Picture2->show();
        main().Picture3->show();
        (void)app().form2().Appearance0->setTab(1);
        // showNormal() comes before hide() to undo the minimising done by minmi. Hidden windows
        // make child::isShown() depend on the click. The list's type is spelled out because the
        // forms are of different classes, and a bare brace list would have no common type to
        // deduce.
        for (QWidget *w : std::initializer_list<QWidget *>{&app().form12(), &app().form13(), &app().form16()})
            child::frameOf(*w)->showNormal(), child::hide(*w);
        child::frameOf(app().form2())->showNormal();
        for (QWidget *w : std::initializer_list<QWidget *>{&app().form10(), &app().form23(), &app().form28(),
                                                           &app().form22()}) {
            // Modality outlives hiding: packing leaves form23 modal, and a later isModal() would
            // pass on that leftover. It is changed after hide() because Qt applies a new modality
            // only when the window is next shown.
            w->hide();
            w->setWindowModality(Qt::NonModal);
        }
        if (app().hasForm6())
            app().form6().close();
        // Objects handed to deleteLater() wait for an event loop, which does not run between rows.
        // Sending the deferred deletes here destroys them before the row begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A marker that no hint uses, so an unwritten panel can be told from one written with the
        // right text.
        main().st->Panels(2)->setText("before");

        // The name decides the route: a menu item is triggered, and anything else must be a
        // button, which is hovered and clicked.
        if (main().item(name)) {
            EXPECT_EQ(main().item(name)->isEnabled(), !row.disabled);
            trigger(name);
        } else {
            // The lines below dereference the button, so a misspelt name in the table has to stop
            // here.
            ASSERT_NE(main().button(name), nullptr);
            EXPECT_EQ(main().button(name)->Enabled(), !row.disabled);
            // The pointer alone should write the hint. It is read before the click, so text put
            // there by the command cannot stand in for it.
            hover(name);
            // A disabled button takes no pointer: it writes no hint either.
            EXPECT_EQ(panel(2),
                      row.hint && !row.disabled ? QString::fromLatin1(row.hint) : QStringLiteral("before"));
            clickButton(name);
        }
        // Compared for disabled controls too, whose empty list means that the click ran nothing.
        // For a row such as pjfolder, an empty list says that the work is done without a designer
        // command.
        EXPECT_EQ(ran, row.handlers);
        EXPECT_EQ(page().t.text(), "0");
        // A row's {} makes an empty function, which tests false here and would throw if it were
        // called.
        if (row.check) {
            EXPECT_TRUE(row.check(*this));
        }
        if (row.disabled) {
            EXPECT_TRUE(fakes.prompts->shown.empty() && fakes.shell->opened.isEmpty());
        }
        ++checked;
    }
    // Every item and button of the frame is in the table (less the prompts and page steps tested apart).
    const QStringList apart = {
        "neww",           "Openn",          "exitt",          "ActiveButton20", "ActiveButton18",
        "ActiveButton25", "ActiveButton24", "ActiveButton34", "ActiveButton31", "sx"};
    // A completeness check by count: a new control without a row makes the left side one short.
    // Each control belongs either in the table or in `apart`, not in both.
    EXPECT_EQ(checked + apart.size(), main().items().size() + main().buttons().size());
}

TEST_F(CommandTable, ShortcutsReachTheirItems)
{
    const struct
    {
        const char *item, *keys;
    } table[] = {{"neww", "Ctrl+N"},    {"Openn", "Ctrl+O"},   {"savee", "Ctrl+S"},   {"testt", "F5"},
                 {"exitt", "Ctrl+E"},   {"buttonn", "Ctrl+B"}, {"fbutton", "Ctrl+F"}, {"Labell", "Ctrl+L"},
                 {"lnnk", "Ctrl+I"},    {"spt", "Ctrl+H"},     {"tbox", "Ctrl+T"},    {"rrrrttff", "Ctrl+R"},
                 {"Picture", "Ctrl+P"}, {"fssh", "Ctrl+M"},    {"filebox", "Ctrl+X"}, {"new_page", "Ctrl+G"},
                 {"hlp2", "F1"}};
    for (const auto &row : table)
        EXPECT_EQ(main().item(QString::fromLatin1(row.item))->shortcut(),
                  QKeySequence(QString::fromLatin1(row.keys)))
            << row.item;
    // Qt delivers a window's shortcuts only while that window is active. One real key press then
    // shows that a binding leads to its command; the loop above compares the key sequences alone.
    QApplication::setActiveWindow(&main());
    QTest::keyClick(&main(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ran, QStringList{"Save"});
}

// In the big table these buttons only prove that they run no designer command. The effect is
// tested here, with two presses that must cancel out.
TEST_F(CommandTable, TheViewTogglesFlipTheirPageElement)
{
    const struct
    {
        const char *button;
        QWidget *element;
    } table[] = {{"ActiveButton1", page().mb},
                 {"ActiveButton2", page().Label3},
                 {"ActiveButton3", page().gr},
                 {"ActiveButton30", page().f},
                 {"gri", page().f}};
    for (const auto &row : table) {
        SCOPED_TRACE(row.button);
        // The starting state is read, not assumed, so either default works. isHidden() tells the
        // element's own state, where isVisible() would also depend on its parents being shown.
        const bool hidden = row.element->isHidden();
        const QString name = QString::fromLatin1(row.button);
        // Both kinds of control share the table: gri goes through the menu, the others through a
        // click. ActiveButton30 and gri reach the same element.
        main().item(name) ? trigger(name) : clickButton(name);
        EXPECT_EQ(row.element->isHidden(), !hidden);
        main().item(name) ? trigger(name) : clickButton(name);
        EXPECT_EQ(row.element->isHidden(), hidden);
    }
}

TEST_F(CommandTable, TheCursorButtonWorksOnceTheDesignerEnablesIt)
{
    // The table expects this button to be disabled in a freshly opened project, so it is enabled
    // by hand before the click.
    main().ActiveButton7->setEnabled(true);
    clickButton("ActiveButton7");
    EXPECT_TRUE(app().form22().isVisible());
}

TEST_F(CommandTable, AVirtualDriveToolThatCannotStartIsNamed)
{
    fakes.shell->result = false;
    clickButton("ActiveButton26");
    // Asserted because the next line reads the first prompt. Exactly one also means that the
    // failure is told once.
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains("Hollimer.exe"));
}

TEST_F(CommandTable, ThePasswordLockStillDisablesTheFrame)
{
    PasswordLock::lock(app());
    // The state is read from each menu's own action, which is its entry in the menu bar.
    for (QMenu *m : {main().filee, main().Objectt, main().ve, main().proj, main().hlp})
        EXPECT_FALSE(m->menuAction()->isEnabled());
    // The lock is selective: this menu stays enabled, so widening the lock to the whole menu bar
    // would fail here.
    EXPECT_TRUE(main().tols->menuAction()->isEnabled());
    EXPECT_FALSE(main().Picture1->isEnabled());
}

} // namespace
} // namespace plendra::test
