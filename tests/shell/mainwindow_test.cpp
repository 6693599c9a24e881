/*
 * Drives the main window through its own menu items, bar buttons, timer and page list, and checks
 * what reaches the page file, the status bar, the prompts and the child windows. Most suites are
 * aliases of one fixture and differ just in name; the tip test and one exit test build an App of
 * their own for each row, because they depend on how a program starts or ends. A save is seen in
 * two ways: as a name in `ran`, and as a page file under the data folder. Prompts take their
 * answers from the fake services, so `answers` has to be filled before the click that asks.
 */
#include "mainwindowtest.h"
#include "panel/form2.h"
#include "shell/autosave.h"
#include "shell/childwindow.h"
#include "shell/form12.h"
#include "shell/form13.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/form6.h"
#include "support/childprocess.h"
#include "support/looks.h"
#include "toolkit/label.h"
#include "toolkit/listview.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QToolBar>

namespace plendra::test {
namespace {

using MainWindowTest = MainWindowTest;

TEST_F(MainWindowTest, TheLoadPlacesTheChildWindowsInTwips)
{
    // QWidget::width() is in pixels while the child helpers speak in twips, hence the factor of
    // 15: a frame 800 pixels wide counts as 12000 twips.
    const int mainWidth = main().width() * 15;
    Form2 &panel = app().form2();
    Form12 &pages = app().form12();
    // Some expected places are worked out from the live windows. The page manager should start
    // 1230 twips left of the panel and be 1230 wide, so its right edge meets the panel's left edge
    // wherever the panel ended up.
    const struct
    {
        QWidget *window;
        // A negative left or width means that the loop below does not check it; a negative width
        // leaves out the height as well. The panel's left is held to a range after the loop
        // instead.
        int left, top, width, height;
    } table[] = {
        {&panel, -1, 0, 3045, 6330},
        {&pages, child::left(panel) - 1230, 15, 1230, 6330},
        {&app().form13(), mainWidth - 3550, 6345, 2775, 3795},
        {&app().form17(), 1995, 1995, -1, -1},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(row.window->objectName().toStdString());
        // Twips land on whole pixels of 15 twips.
        if (row.left >= 0) {
            EXPECT_NEAR(child::left(*row.window), row.left, 15);
        }
        EXPECT_NEAR(child::top(*row.window), row.top, 15);
        if (row.width >= 0) {
            EXPECT_NEAR(child::width(*row.window), row.width, 15);
            EXPECT_NEAR(child::height(*row.window), row.height, 15);
        }
    }
    // The panel's left is the frame's width less its width as made and 550 twips: it ends left of that.
    EXPECT_LT(child::left(panel), mainWidth - 550);
    EXPECT_GT(child::left(panel), 0);
    EXPECT_EQ(child::left(app().form16()), child::left(pages));
    EXPECT_EQ(child::top(app().form16()), child::height(pages));
    EXPECT_NEAR(child::height(app().form16()), 3795, 15);
    // The objects window ends where the drag-and-drop window begins, neither covering the other, and its
    // buttons, count and list lie wholly inside it.
    Form16 &objects = app().form16();
    // This is an exact comparison, unlike the ones with a tolerance of 15: a gap or overlap of a
    // single pixel between the two windows fails here.
    EXPECT_EQ(child::left(objects) + child::width(objects), child::left(app().form13()));
    EXPECT_FALSE(overlapOnScreen(*child::frameOf(objects), *child::frameOf(app().form13())));
    // geometry() is in the parent's coordinates, so comparing it with the window's own rect()
    // relies on these four widgets being direct children of the objects window.
    for (QWidget *w : std::initializer_list<QWidget *>{objects.cop, objects.del, objects.n, objects.l})
        EXPECT_TRUE(objects.rect().contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_EQ(cutCaptions(objects), QStringList());
    EXPECT_FLOAT_EQ(page().Left(), 20);
    EXPECT_FLOAT_EQ(page().Width(), 5850);
    EXPECT_FLOAT_EQ(page().Height(), 4440);
    // Shown: the page, the panel, the page manager, the drag-and-drop window, the objects list; only the
    // password panel is hidden.
    for (QWidget *w :
         std::initializer_list<QWidget *>{&page(), &panel, &pages, &app().form13(), &app().form16()})
        EXPECT_TRUE(child::isShown(*w)) << w->objectName().toStdString();
    EXPECT_FALSE(child::isShown(app().form17()));
    // The fixture shows Picture2 and Picture3 itself but not Picture1, so this checks that the
    // program brings up the first bar unaided.
    EXPECT_FALSE(main().Picture1->isHidden());
}

TEST_F(MainWindowTest, TheFrameStartsAsTheWindowSays)
{
    const struct
    {
        int panel;
        const char *text;
        float width;
    } panels[] = {
        {1, "Ready", 1040}, {2, "Quick Help", 5539}, {3, "Auto Saving", 1040}, {4, "0", 1440}, {5, "", 1440}};
    EXPECT_EQ(main().st->PanelCount(), 5);
    for (const auto &p : panels) {
        EXPECT_EQ(panel(p.panel), QString::fromLatin1(p.text));
        EXPECT_FLOAT_EQ(main().st->Panels(p.panel)->Width(), p.width);
    }
    // The box shows a text that is no entry of its list: no project is open yet, so the list is
    // still empty.
    EXPECT_EQ(main().page->Text(), "Home");
    EXPECT_EQ(main().page->ListCount(), 0);
    EXPECT_EQ(main().page->toolTip(), "Page No");
    EXPECT_EQ(main().Check2->Value(), 1);
    // The countdown's starting value. The auto-save tests count their ticks from this 60 and from
    // a timer that is already running.
    EXPECT_EQ(main().Text1->Text(), "60");
    EXPECT_TRUE(main().Timer1->Enabled());
    EXPECT_EQ(main().Timer1->Interval(), 799);
    for (const char *name : {"ActiveButton7", "ActiveButton21", "ActiveButton22"})
        EXPECT_FALSE(main().button(QString::fromLatin1(name))->Enabled()) << name;
    for (QToolBar *bar : {main().Picture1, main().Picture2, main().Picture3}) {
        EXPECT_FALSE(bar->isMovable());
        EXPECT_FALSE(bar->isFloatable());
        // A QMainWindow offers the toggle actions of its toolbars in its default context menu;
        // with the action disabled, a user cannot hide the bar from there.
        EXPECT_FALSE(bar->toggleViewAction()->isEnabled());
    }
    const QStringList titles = {"&File", "Object", "View", "Tools", "Project", "Help"};
    QStringList shown;
    for (QMenu *m : {main().filee, main().Objectt, main().ve, main().tols, main().proj, main().hlp})
        shown << m->title();
    EXPECT_EQ(shown, titles);
    // Every bar button is the program's button in its "XP" look with custom colours and a picture.
    for (StyleButton *b : main().buttons()) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_EQ(b->ButtonType(), 3);
        EXPECT_EQ(b->ColorScheme(), 2);
        EXPECT_EQ(b->BackColor(), 0x8000000Fu);
        // The two close buttons are the exception to the picture: they show an X instead and are
        // 255 wide. Buttons 24 and 25 are 300 wide and the rest 375.
        const bool close = b->objectName() == "StyleButton1" || b->objectName() == "StyleButton3";
        EXPECT_EQ(b->Caption(), close ? "X" : "");
        // Comparing the two flags tests both directions at once: a close button must have no
        // picture, and any other button must have one.
        EXPECT_EQ(b->PictureNormal().isNull(), close);
        EXPECT_FLOAT_EQ(b->Width(),
                        close                                                                          ? 255
                        : (b->objectName() == "ActiveButton25" || b->objectName() == "ActiveButton24") ? 300
                                                                                                       : 375);
    }
}

// The tip of the day at the main window's creation.
class TipAtStartTest : public AppFixture
{
protected:
    // The main window and the tip, in the order they were shown.
    struct ShowOrder : QObject
    {
        // A filter on the application sees the events of other objects too, so recording can begin
        // before either window exists. Qt drops the filter when this object is destroyed at the
        // end of a row.
        ShowOrder() { qApp->installEventFilter(this); }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            const QString name = watched->objectName();
            if (event->type() == QEvent::Show && (name == "MDIForm1" || name == "Form6"))
                shown << name;
            // Returning false lets the event go on to its receiver; true would swallow it, and the
            // windows under test would miss their show events.
            return false;
        }
        QStringList shown;
    };
};

// A stored value that reads as zero keeps the tip away, even with blanks round it. A missing value
// is written as 1 and the tip comes up; text that is no number also brings the tip and is left as
// it was.
TEST_F(TipAtStartTest, OnlyAStoredZeroKeepsTheTipAway)
{
    const struct
    {
        const char *stored; // null: missing
        bool shown;
        const char *after;
    } table[] = {{nullptr, true, "1"},
                 {"0", false, "0"},
                 {"1", true, "1"},
                 {"junk", true, "junk"},
                 {" 0 ", false, " 0 "}};
    for (const auto &row : table) {
        SCOPED_TRACE(row.stored ? row.stored : "(missing)");
        // The fakes are declared before the App so that they are destroyed after it, since the
        // App's services are made from them.
        FakeServices fakes;
        App app(makeFakeServices(fakes, programFolder()));
        // The value has to be stored before mdiForm1() is called below: creating the main window
        // is the step that looks at it, as the check of `after` right behind that call shows.
        if (row.stored)
            fakes.settings->values.insert("Vantor/auto/show", QString::fromLatin1(row.stored));
        ShowOrder order;
        MDIForm1 &main = app.mdiForm1();
        EXPECT_EQ(fakes.settings->values.value("Vantor/auto/show"), QString::fromLatin1(row.after));
        // Before the main window is on screen the tip would end up under it.
        EXPECT_FALSE(app.hasForm6() && app.form6().isVisible());
        main.show();
        // Pending events are run first, so that a tip brought up from the event loop rather than
        // inside show() is counted too.
        QCoreApplication::processEvents();
        // hasForm6() comes first in the condition, so the form is not reached for when the program
        // never made it.
        EXPECT_EQ(app.hasForm6() && app.form6().isVisible(), row.shown);
        EXPECT_EQ(order.shown, row.shown ? QStringList({"MDIForm1", "Form6"}) : QStringList{"MDIForm1"});
        // Shown again later (New or Open brought the start screen back), the main window brings no tip.
        if (app.hasForm6())
            app.form6().close();
        main.hide();
        main.show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(app.hasForm6() && app.form6().isVisible());
    }
}

class AutoSaveTest : public MainWindowTest
{
protected:
    // Sends the timer's signal by hand, so no test waits for the real interval. The countdown then
    // moves by exactly n, provided the event loop does not run long enough for a real tick to slip
    // in.
    void tick(int n)
    {
        for (int i = 0; i < n; ++i)
            emit main().Timer1->Tick();
    }
};

TEST_F(AutoSaveTest, EverySixtiethTickSavesThePageAndCountsTheSave)
{
    openProject();
    // 59 ticks take the countdown from 60 to 1 with nothing written. The next one runs the save,
    // raises the fourth panel from 0 to 1 and puts the countdown back to 60.
    tick(59);
    EXPECT_EQ(main().Text1->Text(), "1");
    EXPECT_FALSE(QFile::exists(pageFile(1)));
    EXPECT_EQ(panel(4), "0");
    tick(1);
    EXPECT_EQ(ran, QStringList{"Save"});
    EXPECT_TRUE(QFile::exists(pageFile(1)));
    EXPECT_EQ(panel(4), "1");
    EXPECT_EQ(main().Text1->Text(), "60");
    tick(60);
    EXPECT_EQ(panel(4), "2");
    // `ran` holds one entry for each of the two rounds, so the 118 ticks in between ran no
    // command.
    EXPECT_EQ(ran.size(), 2);
}

TEST_F(AutoSaveTest, UntickingStopsAndResetsTheCountdownTickingResumesFromSixty)
{
    tick(10);
    EXPECT_EQ(main().Text1->Text(), "50");
    // A Qt check box answers clicks on its box and label, not across its whole width, so the click
    // goes 6 pixels in from the left edge instead of to the centre.
    QTest::mouseClick(main().Check2, Qt::LeftButton, {}, QPoint(6, main().Check2->height() / 2));
    EXPECT_EQ(main().Check2->Value(), 0);
    EXPECT_FALSE(main().Timer1->Enabled());
    EXPECT_EQ(main().Text1->Text(), "60");
    QTest::mouseClick(main().Check2, Qt::LeftButton, {}, QPoint(6, main().Check2->height() / 2));
    EXPECT_TRUE(main().Timer1->Enabled());
    // The ten ticks counted before the box was unticked are lost: the countdown resumes at 60, not
    // at 50.
    EXPECT_EQ(main().Text1->Text(), "60");
}

// The menu item does not toggle the box. It applies the step belonging to the box's present state:
// ticked, the countdown keeps running from where it is; unticked, the text goes back to 60.
TEST_F(AutoSaveTest, TheMenuItemOnlyRepeatsTheBoxsStep)
{
    tick(5);
    trigger("sx");
    EXPECT_EQ(main().Text1->Text(), "55"); // ticked: nothing changes
    EXPECT_TRUE(main().Timer1->Enabled());
    EXPECT_EQ(main().Check2->Value(), 1);
    (void)main().Check2->setValue(0);
    // A value other than 60 is needed to make the reset visible, since unticking the box may
    // already have put 60 there.
    main().Text1->setText("33");
    trigger("sx");
    EXPECT_EQ(main().Text1->Text(), "60");
    EXPECT_EQ(main().Check2->Value(), 0);
}

TEST_F(AutoSaveTest, AFailedAutoSaveShowsOnlyInTheStatusBar)
{
    openProject();
    breakDataFolder();
    tick(60);
    // The command did run, so the count staying at 0 below means that the save failed, not that it
    // was never tried.
    EXPECT_EQ(ran, QStringList{"Save"});
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_EQ(panel(4), "0");
    EXPECT_TRUE(panel(2).startsWith("Page 1 not saved")) << panel(2).toStdString();
    // A failure restarts the countdown just as a success does, so the next try comes 60 ticks
    // later.
    EXPECT_EQ(main().Text1->Text(), "60");
}

// A save that goes well, timed or asked for, takes back the word of an earlier failure still in the
// status bar, and writes nothing over a hint shown there since.
TEST_F(AutoSaveTest, AGoodSaveTakesBackAnEarlierFailureButNotAHint)
{
    openProject();
    // Undoes breakDataFolder(). The plain file has to go before a folder of the same name can be
    // made, and the folder comes back empty, without the page files it held.
    const auto mend = [this] {
        QFile::remove(dataFolder());
        QDir().mkpath(dataFolder());
    };
    breakDataFolder();
    tick(60);
    ASSERT_TRUE(panel(2).startsWith("Page 1 not saved")) << panel(2).toStdString();
    mend();
    tick(60);
    EXPECT_EQ(panel(4), "1");
    EXPECT_EQ(panel(2), "");

    breakDataFolder();
    trigger("savee");
    ASSERT_TRUE(panel(2).startsWith("Page 1 not saved")) << panel(2).toStdString();
    mend();
    trigger("savee");
    EXPECT_EQ(panel(2), "");
    // The folder was empty after mend(), so this file can only come from the save just asked for.
    EXPECT_TRUE(QFile::exists(pageFile(1)));

    breakDataFolder();
    tick(60);
    ASSERT_TRUE(panel(2).startsWith("Page 1 not saved")) << panel(2).toStdString();
    mend();
    // The hint takes the failure's place in the panel. The saves that follow must notice that the
    // text is no longer theirs to clear.
    hover(QStringLiteral("ActiveButton19"));
    ASSERT_EQ(panel(2), "Save Project");
    clickButton(QStringLiteral("ActiveButton19"));
    EXPECT_EQ(panel(2), "Save Project");
    tick(60);
    EXPECT_EQ(panel(2), "Save Project");
    // Only timed saves that succeed are counted: the first and the last round of 60 ticks here.
    // The two failed ones, the menu's save and the button's click add nothing.
    EXPECT_EQ(panel(4), "2");
}

// A disk that fills up under auto-save (the child's files cannot grow past 64 bytes): the new page
// fails only when QSaveFile writes out its buffer. The save is not counted, the status bar says why,
// nothing is asked, and the page file is the one saved before, with no temporary file beside it.
TEST_F(AutoSaveTest, OnAFullDiskAnAutoSaveFailsIsNotCountedAndLeavesThePageWhole)
{
    openProject();
    tick(60);
    ASSERT_EQ(panel(4), "1");
    const QByteArray old = readFile(pageFile(1));
    // The saved page has to be larger than the limit set below, or the write would fit and nothing
    // would fail.
    ASSERT_GT(old.size(), 64);
    const QStringList files = QDir(dataFolder()).entryList(QDir::Files);
    // Changes the page so that its new content differs from the old. Without this, the file being
    // unchanged at the end would prove nothing.
    page().t.setText(QStringLiteral("6")); // a button more
    // The ticks run in a child process, whose windows and prompts this process cannot see, so the
    // child hands back three values joined by bars: save count, status text, number of prompts.
    // The files are shared between both and are checked here afterwards.
    const std::optional<QByteArray> said = runWithFileSizeLimit(64, [&] {
        tick(60);
        return (panel(4) + QLatin1Char('|') + panel(2) + QLatin1Char('|') +
                QString::number(fakes.prompts->shown.size()))
            .toUtf8();
    });
    ASSERT_TRUE(said.has_value());
    // The leading 1 is the count from the good save made before the limit; a failed save that was
    // counted would give 2.
    EXPECT_TRUE(said->startsWith("1|Page 1 not saved: Path/File access error (")) << said->constData();
    EXPECT_TRUE(said->endsWith("|0")) << said->constData();
    EXPECT_EQ(readFile(pageFile(1)), old);
    // Comparing the whole listing, not just the page file, is what would reveal a temporary file
    // left behind.
    EXPECT_EQ(QDir(dataFolder()).entryList(QDir::Files), files);
}

using ExitTest = MainWindowTest;

TEST_F(ExitTest, TheThreeAnswers)
{
    const struct
    {
        MsgResult answer;
        bool saved, ended;
    } table[] = {
        {MsgResult::Yes, true, true}, {MsgResult::No, false, true}, {MsgResult::Cancel, false, false}};
    for (const auto &row : table) {
        SCOPED_TRACE(int(row.answer));
        // Two of the three answers end the program, so each row gets a fresh App instead of
        // sharing the fixture's.
        FakeServices fakes;
        App app(makeFakeServices(fakes, programFolder()));
        // A stored zero keeps the tip of the day from coming up when the main window is created
        // further down.
        fakes.settings->values.insert("Vantor/auto/show", "0");
        QTemporaryDir project;
        QDir(project.path()).mkpath("Data");
        app.form1().Pat.setText(project.path());
        fakes.prompts->answers = {row.answer};
        QAction *exit = app.mdiForm1().item("exitt");
        exit->trigger();
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        const PromptRecord &p = fakes.prompts->shown[0];
        EXPECT_EQ(p.text, "Save changes");
        EXPECT_EQ(p.title, "Exit without Save");
        EXPECT_EQ(p.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(p.icon, MsgIcon::Information);
        EXPECT_EQ(QFile::exists(project.path() + "/Data/sys1 .esr"), row.saved);
        EXPECT_EQ(app.hasEnded(), row.ended);
        // Exit moves the process to the root folder whatever the answer, Cancel included. The
        // fixture's destructor puts the old current folder back.
        EXPECT_EQ(QDir::currentPath(), QDir::rootPath());
    }
}

// Closing the window goes through the same question as the Exit item. close() returns false
// because the window refuses the close event; whether the program ends is decided by the answer,
// not by the event.
TEST_F(ExitTest, ACloseRequestIsRefusedAndRunsExit)
{
    fakes.prompts->answers = {MsgResult::Cancel};
    EXPECT_FALSE(main().close());
    EXPECT_TRUE(main().isVisible());
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].title, "Exit without Save");
    EXPECT_FALSE(app().hasEnded());
    fakes.prompts->answers = {MsgResult::No};
    main().close();
    EXPECT_TRUE(app().hasEnded());
}

TEST_F(ExitTest, AFailedSaveOnYesAsksAndNoKeepsTheProgramRunning)
{
    openProject();
    breakDataFolder();
    // The answers are used in order: Yes to saving, which fails in the broken folder, then No to
    // the second question about leaving without the save.
    fakes.prompts->answers = {MsgResult::Yes, MsgResult::No};
    clickButton("ActiveButton31");
    ASSERT_EQ(fakes.prompts->shown.size(), 2u);
    EXPECT_TRUE(fakes.prompts->shown[1].text.startsWith("Page 1 could not be saved"));
    EXPECT_EQ(fakes.prompts->shown[1].buttons, MsgButtons::YesNo);
    EXPECT_FALSE(app().hasEnded());
    // Leaving anyway ends the program.
    fakes.prompts->answers = {MsgResult::Yes, MsgResult::Yes};
    clickButton("ActiveButton31");
    EXPECT_TRUE(app().hasEnded());
}

using PromptTest = MainWindowTest;

// Yes saves and leads to the start screen, No leads there without saving, and Cancel changes
// nothing. The menu items and the bar buttons are held to the same rules, apart from one
// difference in the title bar check.
TEST_F(PromptTest, NewAndOpenAskAndShowTheStartScreen)
{
    const struct
    {
        const char *trigger; // a menu item, or a bar button
        bool menu;
        const char *title;
    } triggers[] = {{"neww", true, "Malvora"},
                    {"Openn", true, "Plendra"},
                    {"ActiveButton18", false, "Plendra"},
                    {"ActiveButton20", false, "Plendra"}};
    for (const auto &t : triggers) {
        for (MsgResult answer : {MsgResult::Yes, MsgResult::No, MsgResult::Cancel}) {
            SCOPED_TRACE(std::string(t.trigger) + " " + std::to_string(int(answer)));
            // One App serves all twelve rounds, four triggers by three answers, so whatever an
            // earlier round changed is put back before the next.
            openProject();
            // With the file gone beforehand, finding it afterwards proves that this round saved.
            QFile::remove(pageFile(1));
            page().chb.setText("1");
            page().setTag("page actions");
            app().form4().hide();
            app().form8().Check2->setEnabled(false);
            fakes.prompts->shown.clear();
            fakes.prompts->answers = {answer};
            if (t.menu)
                trigger(QString::fromLatin1(t.trigger));
            else
                clickButton(QString::fromLatin1(t.trigger));
            ASSERT_EQ(fakes.prompts->shown.size(), 1u);
            EXPECT_EQ(fakes.prompts->shown[0].text, "Save changes");
            EXPECT_EQ(fakes.prompts->shown[0].title, QString::fromLatin1(t.title));
            EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Information);
            EXPECT_EQ(QFile::exists(pageFile(1)), answer == MsgResult::Yes);
            EXPECT_EQ(app().form4().isVisible(), answer != MsgResult::Cancel);
            // Answering No sets this field back to 0, while Yes and Cancel leave the 1 set above.
            EXPECT_EQ(page().chb.text(), answer == MsgResult::No ? "0" : "1");
            // The page-load actions stay with the project still open.
            EXPECT_EQ(page().Tag(), "page actions");
            // Of the twelve rounds, only ActiveButton20 answered with Yes turns the check box on
            // again; ActiveButton18 leaves it disabled although it asks the same question.
            const bool titleBarEnabled =
                answer == MsgResult::Yes && QString::fromLatin1(t.trigger) == "ActiveButton20";
            EXPECT_EQ(app().form8().Check2->isEnabled(), titleBarEnabled);
        }
    }
}

TEST_F(PromptTest, AFailedSaveBeforeANewProjectAsksAndNoStays)
{
    openProject();
    breakDataFolder();
    // No comes first because it leaves the program where it was, so the same broken project can be
    // tried again with Yes.
    for (MsgResult leave : {MsgResult::No, MsgResult::Yes}) {
        app().form4().hide();
        fakes.prompts->shown.clear();
        fakes.prompts->answers = {MsgResult::Yes, leave};
        trigger("neww");
        ASSERT_EQ(fakes.prompts->shown.size(), 2u);
        EXPECT_TRUE(fakes.prompts->shown[1].text.contains("could not be saved"));
        EXPECT_EQ(app().form4().isVisible(), leave == MsgResult::Yes);
    }
}

using PageListTest = MainWindowTest;

TEST_F(PageListTest, PickingAPageSavesThenSwitches)
{
    openProject();
    main().page->Clear(); // the opened project's one page makes way for three
    for (const char *n : {"1", "2", "3"})
        (void)main().page->AddItem(QString::fromLatin1(n));
    (void)main().page->setText("1");
    // The current page: only a save.
    emit main().page->activated(0);
    EXPECT_TRUE(QFile::exists(pageFile(1)));
    EXPECT_EQ(page().page.text(), "1");
    // The save of the current page has already put an entry in the list; without clearing it, the
    // check of the first command below would pass on that old entry.
    ran.clear();
    QFile::remove(pageFile(1));
    (void)main().page->setListIndex(2);
    // The save has to be the first command, before page 3 replaces page 1 in the designer.
    // value(0) gives an empty string if nothing ran, so the check fails instead of reading past
    // the end.
    EXPECT_EQ(ran.value(0), "Save");
    EXPECT_TRUE(QFile::exists(pageFile(1)));
    EXPECT_EQ(page().page.text(), "3");
    // After the switch the resizer holds no control of the page left behind: it is bound to the
    // page itself and hidden.
    EXPECT_EQ(page().Resizer->BoundControl(), &page());
    EXPECT_TRUE(page().Resizer->isHidden());
}

TEST_F(PageListTest, AFailedSaveAsksAndNoStaysOnThePageWithItsNumberShown)
{
    openProject();
    main().page->Clear(); // the opened project's one page makes way for two
    for (const char *n : {"1", "2"})
        (void)main().page->AddItem(QString::fromLatin1(n));
    (void)main().page->setText("1");
    breakDataFolder();
    fakes.prompts->answers = {MsgResult::No};
    (void)main().page->setListIndex(1);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(page().page.text(), "1");
    // Picking the second entry had already chosen page 2 in the box, so refusing the switch must
    // also put the 1 back, or the box would name a page that is not shown.
    EXPECT_EQ(main().page->Text(), "1");
    fakes.prompts->answers = {MsgResult::Yes};
    (void)main().page->setListIndex(1);
    EXPECT_EQ(page().page.text(), "2");
}

using ProtectTest = MainWindowTest;

TEST_F(ProtectTest, SavesGoesToPageOneAndShowsThePasswordPanel)
{
    openProject();
    page().page.setText("2");
    clickButton("ActiveButton34");
    // The file carries number 2, so the save happened before the designer went to page 1; the
    // other order would have written page 1 instead.
    EXPECT_TRUE(QFile::exists(pageFile(2)));
    EXPECT_EQ(page().page.text(), "1");
    EXPECT_TRUE(child::isShown(app().form17()));
    EXPECT_FALSE(app().form17().Frame2->isHidden());
    EXPECT_TRUE(child::isMinimized(page()));
    // 2000 is not a multiple of 15, so the window lands on a neighbouring pixel such as 1995 or
    // 2010, both within the tolerance.
    EXPECT_NEAR(child::left(app().form17()), 2000, 15);
    EXPECT_NEAR(child::top(app().form17()), 2000, 15);
}

TEST_F(ProtectTest, AFailedSaveAsksAndNoStaysOnThePage)
{
    openProject();
    page().page.setText("2");
    breakDataFolder();
    fakes.prompts->answers = {MsgResult::No};
    clickButton("ActiveButton34");
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.startsWith("Page 2 could not be saved"));
    EXPECT_EQ(page().page.text(), "2");
    EXPECT_FALSE(child::isShown(app().form17()));
}

using PageStepTest = MainWindowTest;

// Button 24 steps forward and 25 back, stopping at the ends. The seven clicks give 0, 1, 2, 2, 1,
// 0, 0, which is five moves; the two clicks at the ends pick nothing, and so they must not save
// either.
TEST_F(PageStepTest, PreviousAndNextMoveThePageManagersChoice)
{
    ListBox &list = *app().form12().l;
    list.Clear();
    for (const char *n : {"1", "2", "3"})
        (void)list.AddItem(QString::fromLatin1(n));
    clickButton("ActiveButton24");
    EXPECT_EQ(list.ListIndex(), 0); // nothing chosen: the first
    clickButton("ActiveButton24");
    clickButton("ActiveButton24");
    clickButton("ActiveButton24");
    EXPECT_EQ(list.ListIndex(), 2); // stays on the last
    clickButton("ActiveButton25");
    EXPECT_EQ(list.ListIndex(), 1);
    clickButton("ActiveButton25");
    clickButton("ActiveButton25");
    EXPECT_EQ(list.ListIndex(), 0);
    // Each move is the manager's own pick: it saves, then shows the page picked.
    EXPECT_EQ(ran.count("Save"), 5);
    EXPECT_EQ(page().page.text(), "1");
}

} // namespace
} // namespace plendra::test
