// The page's life in a project of a few page files: opening, switching, previous and next, adding,
// the test run, the project settings, menu-bar mode, the close prompt and saves that fail on the way.
#include "pagestest.h"

#include "designer/form1.h"
#include "designer/usercontrol1.h"
#include "gallery/form29.h"
#include "panel/form2.h"
#include "shell/childwindow.h"
#include "shell/form12.h"
#include "shell/form16.h"
#include "shell/form8.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"
#include "toolkit/statuspanel.h"
#include "toolkit/tabstrip.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <functional>

namespace plendra::test {
namespace {

// makePages() puts k buttons on page k and gives it the tag "open k", so one button and "open 1"
// together show that page 1 was read from its file and not merely listed.
TEST_F(PagesTest, OpeningAProjectListsItsPagesAndLoadsTheFirst)
{
    makePages(2);
    // The three lists hold the same pages in two forms: the main bar has bare numbers, while the
    // panel and the page manager put "Page" before each number.
    EXPECT_EQ(entries(*main.page), (QStringList{"1", "2"}));
    EXPECT_EQ(entries(*panel.page), (QStringList{"Page1", "Page2"}));
    EXPECT_EQ(entries(*manager.l), (QStringList{"Page1", "Page2"}));
    EXPECT_EQ(form.page.text(), "1");
    EXPECT_EQ(buttons(), 1);
    EXPECT_EQ(form.Tag(), "open 1");
    // The project's own count, so next page can reach the last page.
    EXPECT_EQ(form.maxp.text(), "2");
}

TEST_F(PagesTest, ANewProjectWithoutPageFilesHasOneEmptyPage)
{
    // Setting Pat is itself what opens the project here, with no page file written before it. A
    // missing page file is not an error: the open still reports success and gives one empty page.
    form.Pat.setText(projectFolder());
    EXPECT_EQ(entries(*main.page), QStringList{"1"});
    EXPECT_EQ(entries(*panel.page), QStringList{"Page1"});
    EXPECT_EQ(entries(*manager.l), QStringList{"Page1"});
    EXPECT_EQ(buttons(), 0);
    EXPECT_EQ(form.maxp.text(), "1");
    EXPECT_TRUE(form.lastOpenStatus());
}

TEST_F(PagesTest, AFolderWithoutDataFolderLeavesListsAndPageAsTheyWere)
{
    makePages(2);
    // This folder exists but has no data folder in it, so the open has to fail before it touches
    // anything that the project already open is showing.
    QTemporaryDir bare;
    form.Pat.setText(bare.path());
    ASSERT_FALSE(form.lastOpenStatus());
    EXPECT_EQ(form.lastOpenStatus().error().number, 76);
    EXPECT_EQ(entries(*manager.l), (QStringList{"Page1", "Page2"}));
    EXPECT_EQ(entries(*main.page), (QStringList{"1", "2"}));
    // One button and the tag "open 1" mean that the first project's page 1 is still loaded after
    // the failed open.
    EXPECT_EQ(buttons(), 1);
    EXPECT_EQ(form.Tag(), "open 1");
}

TEST_F(PagesTest, TheProjectBackgroundGoesOverThePagesOwn)
{
    makePages(1);
    // The odd size of 7 by 5 identifies the picture: if the page shows that size, it can only have
    // come from this bitmap.
    QImage project(7, 5, QImage::Format_RGB32);
    project.fill(Qt::red);
    ASSERT_TRUE(project.save(dataFolder() + "/bg.bmp", "BMP"));
    // The bitmap was written after makePages() had opened the project, so the project has to be
    // opened again to pick it up.
    form.openProject(projectFolder());
    ASSERT_FALSE(form.Picture().isNull());
    EXPECT_EQ(form.Picture().image().size(), QSize(7, 5));
}

TEST_F(PagesTest, APickInThePageManagerSavesThePageAndShowsThePicked)
{
    makePages(2);
    // Text written to form.t is taken as a command code and run at once; the tests drive the
    // designer this way throughout.
    form.t.setText(QStringLiteral("7")); // a label, unsaved work on page 1
    clickManagerEntry(1);
    EXPECT_EQ(form.page.text(), "2");
    EXPECT_EQ(buttons(), 2);
    EXPECT_EQ(form.Tag(), "open 2");
    EXPECT_EQ(main.page->Text(), "2");
    EXPECT_FALSE(form.Resizer->isVisible());
    // After a switch the resizer must be hidden and bound to the form itself, so that it does not
    // stay attached to a control of the page just left.
    EXPECT_EQ(form.Resizer->BoundControl(), &form);
    clickManagerEntry(0);
    // The count includes one element besides the added label, just as buttons() takes one off the
    // count of Command1. One saved label therefore gives 2.
    EXPECT_EQ(form.Label1.Count(), 2) << "page 1 was saved with its label before the switch";
}

TEST_F(PagesTest, PreviousAndNextSaveAndMoveWithinThePages)
{
    makePages(3);
    // Code 10 is previous and 11 is next. The moves stop at both ends: 10 on page 1 stays on 1,
    // and 11 on page 3 of 3 stays on 3, while 11 on page 1 gives 2.
    const struct
    {
        const char *start;
        const char *code;
        const char *expected;
    } cases[] = {
        {"1", "10", "1"}, {"2", "10", "1"}, {"3", "11", "3"}, {"2", "11", "3"}, {"1", "11", "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " code " + c.code);
        form.page.setText(QString::fromLatin1(c.start));
        const QString start = QString::fromLatin1(c.start);
        // makePages() has already written this file, so it is removed first; finding it again
        // proves that the command saved the page. This holds at the ends too, where the page does
        // not change.
        ASSERT_TRUE(QFile::remove(pageFile(start.toInt())));
        form.t.setText(QString::fromLatin1(c.code));
        EXPECT_TRUE(QFileInfo::exists(pageFile(start.toInt()))) << "saved before leaving";
        EXPECT_EQ(form.page.text(), QString::fromLatin1(c.expected));
        EXPECT_EQ(main.page->Text(), QString::fromLatin1(c.expected));
        // Page k was written with k buttons, so the button count must equal the page number. That
        // shows the page's contents were loaded and not just its number changed.
        EXPECT_EQ(buttons(), QString::fromLatin1(c.expected).toInt());
        EXPECT_FALSE(form.Resizer->isVisible());
    }
}

TEST_F(PagesTest, AddPageMakesAnEmptyLastPageWithItsOwnFile)
{
    makePages(2);
    // The page being left gets a video name, and it already has a tag and two buttons, so the
    // checks below can tell whether the new page carries anything over.
    form.v.setText(QStringLiteral("intro.avi"));
    form.t.setText(QStringLiteral("12"));
    EXPECT_EQ(form.page.text(), "3");
    EXPECT_EQ(buttons(), 0);
    EXPECT_TRUE(form.Tag().isEmpty());
    EXPECT_TRUE(form.Picture().isNull());
    EXPECT_TRUE(form.v.text().isEmpty());
    // The new page's file must exist straight away, without a separate save.
    EXPECT_TRUE(QFileInfo::exists(pageFile(3)));
    EXPECT_EQ(entries(*main.page), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(entries(*panel.page), (QStringList{"Page1", "Page2", "Page3"}));
    EXPECT_EQ(entries(*manager.l), (QStringList{"Page1", "Page2", "Page3"}));
    EXPECT_EQ(manager.l->ListIndex(), 2);
    EXPECT_EQ(form.maxp.text(), "3");
    EXPECT_EQ(main.page->Text(), "3");
    EXPECT_FALSE(app().form8().Check2->isEnabled());
    // Previous page leaves the new page and next page comes back to it.
    form.t.setText(QStringLiteral("10"));
    // Code 10 went from page 3 to page 2. Code 11 can return to 3 only because maxp was raised
    // with the new page; with the old limit of 2 it would stay on page 2.
    form.t.setText(QStringLiteral("11"));
    EXPECT_EQ(form.page.text(), "3");
}

TEST_F(PagesTest, AddPageInANewProjectNumbersThePagesRight)
{
    form.Pat.setText(projectFolder());
    // The project has one page that exists only in the designer. The added page must still become
    // number 2, and page 1 gets its file as it is left, so both numbers have a file behind them.
    form.t.setText(QStringLiteral("12"));
    EXPECT_EQ(form.page.text(), "2");
    EXPECT_EQ(form.maxp.text(), "2");
    EXPECT_EQ(main.page->Text(), "2");
    EXPECT_EQ(entries(*main.page), (QStringList{"1", "2"}));
    EXPECT_TRUE(QFileInfo::exists(pageFile(1)));
    EXPECT_TRUE(QFileInfo::exists(pageFile(2)));
}

TEST_F(PagesTest, TheTestRunSavesAndOpensThePlayer)
{
    makePages(1);
    // With the old file gone, its presence after the command shows that the page was saved for the
    // run.
    QFile::remove(pageFile(1));
    form.t.setText(QStringLiteral("9"));
    EXPECT_TRUE(QFileInfo::exists(pageFile(1)));
    // The list is checked first because last() must not be called on an empty list. The fake shell
    // records the path it is asked to open.
    ASSERT_FALSE(fakes.shell->opened.isEmpty());
    EXPECT_EQ(fakes.shell->opened.last(), projectFolder() + "/setup.exe");
}

// A player planted as a link: one leading out of the project is not opened, and the user is told why;
// one staying inside it is opened as before.
TEST_F(PagesTest, TheTestRunOpensNoPlayerThatLeadsOutOfTheProject)
{
    makePages(1);
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("anything.sh"));
    writeFile(outside, "#!/bin/sh\n");
    const QString player = projectFolder() + QStringLiteral("/setup.exe");
    ASSERT_TRUE(QFile::link(outside, player));
    // Cleared so that an empty list below speaks for this command alone.
    fakes.shell->opened.clear();
    form.t.setText(QStringLiteral("9"));
    EXPECT_TRUE(fakes.shell->opened.isEmpty());
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_TRUE(fakes.prompts->shown[0].text.startsWith(QStringLiteral("The test run does not open ")));
    EXPECT_TRUE(fakes.prompts->shown[0].text.contains(QStringLiteral("leads out of the project folder")));
    // The link's target must keep its contents as well: refusing to open it is not enough if
    // something were written through the link.
    EXPECT_EQ(readFile(outside), "#!/bin/sh\n");

    ASSERT_TRUE(QFile::remove(player));
    // The same link name now leads to a file in the data folder, which lies inside the project, so
    // only the target differs from the first half.
    writeFile(dataFolder() + QStringLiteral("/player.exe"), "player");
    ASSERT_TRUE(QFile::link(dataFolder() + QStringLiteral("/player.exe"), player));
    form.t.setText(QStringLiteral("9"));
    // The player is opened under the link's own path, not the path of its target, and the prompt
    // count staying at 1 shows that no second message came.
    EXPECT_EQ(fakes.shell->opened, QStringList{player});
    EXPECT_EQ(fakes.prompts->shown.size(), 1u);
}

TEST_F(PagesTest, ThePanelShowsThePageSizeInPixels)
{
    // Sizes are set in units of 15 to the pixel: 9615 / 15 = 641, 9606 / 15 = 640.4, and 4507 / 15
    // = 300.46667, which the panel shows rounded as 300.4667. Fractions are kept, not cut to whole
    // pixels.
    const struct
    {
        float width, height;
        const char *w, *h;
    } cases[] = {{9615, 7200, "641", "480"}, {9606, 7200, "640.4", "480"}, {9600, 4507, "640", "300.4667"}};
    for (const auto &c : cases) {
        (void)form.setWidth(c.width);
        (void)form.setHeight(c.height);
        EXPECT_EQ(panel.Text14->Text(), QString::fromLatin1(c.w));
        EXPECT_EQ(panel.Text15->Text(), QString::fromLatin1(c.h));
    }
    // Dragging the page's frame: the page takes the new size and the panel shows it.
    QWidget *frame = form.parentWidget();
    frame->resize(frame->width() + 30, frame->height() + 15);
    // Runs the event loop briefly so that the resize can reach the page and the panel before they
    // are compared.
    QTest::qWait(1);
    EXPECT_EQ(form.Width(), float(form.width() * 15));
    EXPECT_EQ(panel.Text14->Text(), QString::number(form.width()));
    EXPECT_EQ(panel.Text15->Text(), QString::number(form.height()));
}

TEST_F(PagesTest, ProjectSettingsMirrorThePage)
{
    Form8 &settings = app().form8();
    // The first two rows start each check at the opposite of its expected value, so the command
    // has to change it. Window mode 6 appears with "Full Screen" both on and off, because only the
    // pair shows that the check is left as it was.
    const struct
    {
        const char *windowMode, *titleBar;
        int fullScreenBefore, titleBarBefore;
        int fullScreen, showTitleBar;
        const char *titleBarAfter;
    } cases[] = {
        {"0", "1", 1, 0, 0, 1, "1"}, {"2", "0", 0, 1, 1, 0, "0"},
        {"6", "1", 1, 1, 1, 1, "1"}, {"6", "1", 0, 1, 0, 1, "1"}, // cover modes leave "Full Screen"
        {"0", "3", 0, 0, 0, 1, "1"},                              // a transparent bar becomes a normal one
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.windowMode) + "/" + c.titleBar);
        // The checks' own clicks write the boxes, so the boxes are written last.
        (void)settings.Check1->setValue(c.fullScreenBefore);
        (void)settings.Check2->setValue(c.titleBarBefore);
        form.Text1.setText(QString::fromLatin1(c.windowMode));
        form.Text2.setText(QString::fromLatin1(c.titleBar));
        form.t.setText(QStringLiteral("20"));
        EXPECT_TRUE(settings.isVisible());
        EXPECT_EQ(settings.Check1->Value(), c.fullScreen);
        EXPECT_EQ(settings.Check2->Value(), c.showTitleBar);
        // The command may also rewrite the page's own field: title bar "3" comes back as "1",
        // while "0" and "1" stay.
        EXPECT_EQ(form.Text2.text(), QString::fromLatin1(c.titleBarAfter));
    }
}

TEST_F(PagesTest, ProjectSettingsSizeThePageFromTheirFields)
{
    Form8 &settings = app().form8();
    (void)form.setWidth(9906);
    (void)form.setHeight(7200);
    form.t.setText(QStringLiteral("20"));
    // The width's spinner moves to the whole pixels and writes them back, and the page follows; the
    // height's spinner already shows 480, so its field keeps what the command wrote.
    EXPECT_EQ(settings.UpDown1->Value(), 660);
    EXPECT_EQ(settings.UpDown2->Value(), 480);
    EXPECT_EQ(settings.Text2->Text(), "660");
    EXPECT_EQ(settings.Text3->Text(), "480");
    EXPECT_EQ(form.Width(), 9900);
    // A number typed in the field goes straight to the page: 500 * 15 = 7500. Text that is not a
    // number, as below, leaves the last height standing.
    settings.Text3->setText(QStringLiteral("500"));
    EXPECT_EQ(form.Height(), 7500);
    settings.Text3->setText(QStringLiteral("tall"));
    EXPECT_EQ(form.Height(), 7500);
    // The spinners step by 5 pixels.
    settings.UpDown1->stepUp();
    EXPECT_EQ(settings.Text2->Text(), "665");
    EXPECT_EQ(form.Width(), 9975);
    // "Full Screen" writes the window mode and ticks the panel's own check.
    (void)settings.Check1->setValue(1);
    EXPECT_EQ(form.Text1.text(), "2");
    EXPECT_EQ(panel.Check4->Value(), 1);
    (void)settings.Check1->setValue(0);
    EXPECT_EQ(form.Text1.text(), "0");
    EXPECT_EQ(panel.Check4->Value(), 0);
}

TEST_F(PagesTest, MenuBarModeShowsTheEditorInPlaceOfThePage)
{
    // The objects window is shown and the panel put on tab 0 beforehand, so that the hidden window
    // and tab 1 found below are the command's doing.
    child::show(app().form16());
    (void)panel.Appearance0->setTab(0);
    form.t.setText(QStringLiteral("1026"));
    EXPECT_FALSE(child::isShown(form));
    Form29 &editor = app().form29();
    EXPECT_TRUE(child::isShown(editor));
    EXPECT_EQ(child::left(editor), 0);
    EXPECT_EQ(child::top(editor), 0);
    EXPECT_FALSE(child::isShown(manager));
    EXPECT_FALSE(child::isShown(app().form16()));
    // isVisibleTo() asks whether the control would show if the panel did, so the result does not
    // depend on the panel itself being on screen.
    EXPECT_TRUE(panel.Combo2->isVisibleTo(&panel));
    EXPECT_EQ(panel.Appearance0->Tab(), 1);
    EXPECT_TRUE(panel.StyleButton33->isVisibleTo(&panel));
    EXPECT_TRUE(panel.StyleButton34->isHidden()) << "the panel was reset";
    EXPECT_TRUE(main.Picture3->isHidden());
    EXPECT_FALSE(main.Picture1->isEnabled());
}

TEST_F(PagesTest, NoWindowOffersMenuBarModeBeforeItsEditorCanLeaveIt)
{
    // The entries are compared with the editor's own constant instead of a fixed value, so menu
    // items, button and constant have to change together.
    for (const char *name : {"menubasr", "meunbar"})
        EXPECT_EQ(main.item(QString::fromLatin1(name))->isEnabled(), Form29::leavesMenuBarMode) << name;
    EXPECT_EQ(main.button(QStringLiteral("StyleButton24"))->isEnabled(), Form29::leavesMenuBarMode);
}

// One answer to the close prompt and what must follow: whether the page file is written and
// whether the program ends. Cancel does neither, No ends without saving, and Yes does both.
struct CloseCase
{
    MsgResult answer;
    bool saved, ended;
};

class ClosePromptTest : public PagesTest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(ClosePromptTest, TheClosePromptSavesEndsOrStays)
{
    const CloseCase c = GetParam();
    makePages(1);
    const QString before = QDir::currentPath();
    // Starting in the project folder makes the folder change visible: after Yes the current folder
    // must be the root, while No and Cancel leave it here.
    QDir::setCurrent(projectFolder());
    // The file is removed so that finding it later can only mean the prompt's answer saved the
    // page.
    QFile::remove(pageFile(1));
    fakes.prompts->answers = {c.answer};
    form.parentWidget()->close();
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text, "Save changes");
    EXPECT_EQ(fakes.prompts->shown[0].title, "Exit without save");
    EXPECT_EQ(fakes.prompts->shown[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(QFileInfo::exists(pageFile(1)), c.saved);
    EXPECT_EQ(app().hasEnded(), c.ended);
    EXPECT_TRUE(form.parentWidget()->isVisible()) << "no window closes";
    EXPECT_EQ(QDir::currentPath(),
              c.answer == MsgResult::Yes ? QDir::rootPath() : QDir(projectFolder()).path());
    // The current folder belongs to the whole process, so it is put back for the tests that run
    // after this one.
    QDir::setCurrent(before);
}

INSTANTIATE_TEST_SUITE_P(Answers, ClosePromptTest,
                         ::testing::Values(CloseCase{MsgResult::Cancel, false, false},
                                           CloseCase{MsgResult::No, false, true},
                                           CloseCase{MsgResult::Yes, true, true}));

// Every way of leaving a page after its save failed asks first; No keeps the page and its work.
TEST_F(PagesTest, AFailedSaveBeforeLeavingAsksAndNoKeepsThePage)
{
    const struct
    {
        const char *way;
        std::function<void()> leave;
    } ways[] = {
        {"next page", [this] { form.t.setText(QStringLiteral("11")); }},
        {"previous page", [this] { form.t.setText(QStringLiteral("10")); }},
        {"add page", [this] { form.t.setText(QStringLiteral("12")); }},
        {"test run", [this] { form.t.setText(QStringLiteral("9")); }},
        {"page manager", [this] { clickManagerEntry(0); }},
        {"close prompt",
         [this] {
             // Closing asks two questions in a row. This Yes goes in front of the No already
             // queued by the loop, so it answers the close prompt and the No is left for the
             // failed save.
             fakes.prompts->answers.push_front(MsgResult::Yes);
             form.parentWidget()->close();
         }},
    };
    makePages(2);
    for (const auto &w : ways) {
        SCOPED_TRACE(w.way);
        // Each round reopens the project, which drops the unsaved third button that the round
        // before left on page 2.
        form.openProject(projectFolder());
        form.page.setText(QStringLiteral("2"));
        // Row 1 is made current so that the click on entry 0 is a real change, and so that the
        // manager can be seen to return to page 2 after the No.
        manager.l->setCurrentRow(1);
        form.t.setText(QStringLiteral("6")); // unsaved work: a third button
        // The data folder is gone: the save cannot be done.
        ASSERT_TRUE(QDir(dataFolder()).rename(dataFolder(), projectFolder() + "/gone"));
        fakes.prompts->shown.clear();
        fakes.prompts->answers.push_back(MsgResult::No);
        fakes.shell->opened.clear();
        w.leave();
        ASSERT_FALSE(fakes.prompts->shown.empty());
        // The last prompt is the one to look at, since the close prompt's own question comes
        // before the one about the failed save.
        EXPECT_TRUE(fakes.prompts->shown.back().text.startsWith("Page 2 could not be saved: Path not found"))
            << fakes.prompts->shown.back().text.toStdString();
        EXPECT_EQ(form.page.text(), "2");
        // Two buttons from the file plus the unsaved one: the refused leave must not reload the
        // page.
        EXPECT_EQ(buttons(), 3);
        EXPECT_EQ(manager.l->ListIndex(), 1);
        EXPECT_TRUE(fakes.shell->opened.isEmpty());
        EXPECT_FALSE(app().hasEnded());
        // The data folder is put back so that the next round can open the project.
        ASSERT_TRUE(QDir().rename(projectFolder() + "/gone", dataFolder()));
    }
    // Yes leaves the page without saving it.
    ASSERT_TRUE(QDir().rename(dataFolder(), projectFolder() + "/gone"));
    // Page 2 still holds its unsaved button here and the folder is gone again, so the save fails
    // once more; this time the single Yes lets the move to page 1 go through.
    fakes.prompts->answers = {MsgResult::Yes};
    form.t.setText(QStringLiteral("10"));
    EXPECT_EQ(form.page.text(), "1");
}

// A page held back as unreadable is never saved over, so its save always fails; leaving it loses
// something only once it was edited. Each way of leaving asks only then.
TEST_F(PagesTest, LeavingAnUnreadablePageAsksOnlyOnceItWasEdited)
{
    const struct
    {
        const char *way;
        std::function<void()> leave;
    } ways[] = {
        {"next page", [this] { form.t.setText(QStringLiteral("11")); }},
        {"previous page", [this] { form.t.setText(QStringLiteral("10")); }},
        {"add page", [this] { form.t.setText(QStringLiteral("12")); }},
        {"test run", [this] { form.t.setText(QStringLiteral("9")); }},
        {"page manager", [this] { clickManagerEntry(0); }},
        {"close prompt",
         [this] {
             fakes.prompts->answers.push_front(MsgResult::Yes);
             form.parentWidget()->close();
         }},
    };
    makePages(2);
    const QByteArray planted("\x01\x02 no page");
    writeFile(pageFile(2), planted);
    // Counts only the questions about the failed save, because other prompts, such as the close
    // prompt's own, may be shown along the way.
    const auto asked = [this] {
        int n = 0;
        for (const auto &prompt : fakes.prompts->shown)
            n += prompt.text.startsWith(QStringLiteral("Page 2 could not be saved")) ? 1 : 0;
        return n;
    };
    for (const bool edited : {true, false}) {
        for (const auto &w : ways) {
            // Left untouched through the close prompt, the program would end, and with it every modal
            // loop the later tests of this process start.
            if (!edited && std::string(w.way) == "close prompt")
                continue;
            SCOPED_TRACE(std::string(w.way) + (edited ? ", edited" : ", untouched"));
            // Opening the project goes back to page 1, so setting the page to 2 below is a change
            // and loads the unreadable file again.
            form.openProject(projectFolder());
            fakes.prompts->shown.clear();
            form.page.setText(QStringLiteral("2"));
            manager.l->setCurrentRow(1);
            // Loading the page brings exactly one message, that it cannot be read. It is cleared
            // before leaving so that it does not mix with what the leave itself shows.
            ASSERT_EQ(fakes.prompts->shown.size(), 1u);
            ASSERT_TRUE(fakes.prompts->shown[0].text.startsWith("Page 2 cannot be read from"));
            if (edited)
                form.t.setText(QStringLiteral("6")); // a button on the empty page
            fakes.prompts->shown.clear();
            // The No is queued in the untouched rounds too, where no failed-save question should
            // use it; the leftover is cleared at the end of the round.
            fakes.prompts->answers.push_back(MsgResult::No);
            w.leave();
            EXPECT_EQ(asked(), edited ? 1 : 0);
            if (edited) {
                EXPECT_EQ(form.page.text(), "2");
                EXPECT_EQ(buttons(), 1);
                EXPECT_FALSE(app().hasEnded());
            }
            fakes.prompts->answers.clear();
            // Whichever way was taken, and whether the page was edited or not, the unreadable file
            // must keep its bytes.
            EXPECT_EQ(readFile(pageFile(2)), planted);
            // Adding a page from the untouched page 2 can write page 3. It is removed so that
            // later rounds again start from a project of two pages.
            QFile::remove(pageFile(3));
        }
    }
}

TEST_F(PagesTest, CodeThreeWithNoProjectOpenReportsNothing)
{
    // The hint is emptied first, so any text found after the command would have come from it.
    main.st->Panels(2)->setText(QString());
    form.t.setText(QStringLiteral("3"));
    // The save does not count as done, yet the status bar stays silent about it.
    EXPECT_FALSE(form.lastSaveStatus());
    EXPECT_TRUE(statusHint().isEmpty());
}

// Not the fixture's App: the designer must be made inside the folder the program starts in.
class StartFolderTest : public ::testing::Test
{
};

TEST_F(StartFolderTest, TheLoadListsTheStartFoldersPagesAndWritesNoFile)
{
    QTemporaryDir program, project;
    const QString data = project.path() + "/Data";
    // The contents are only a marker, not a real page: if the load wrote any of these files, the
    // "x" would be gone.
    for (int n = 1; n <= 3; ++n)
        writeFile(data + QStringLiteral("/sys%1 .esr").arg(n), "x");
    const QString before = QDir::currentPath();
    // This must come before the App is made, because the designer lists the pages of the folder
    // that is current when it loads.
    ASSERT_TRUE(QDir::setCurrent(data));
    FakeServices fakes{};
    {
        App app(makeFakeServices(fakes, program.path()));
        fakes.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));
        Form1 &form = app.form1();
        // No project path is set, so the three pages listed below can only come from the start
        // folder.
        EXPECT_TRUE(form.Pat.text().isEmpty());
        EXPECT_EQ(form.maxp.text(), "3");
        EXPECT_EQ(entries(*app.form12().l), (QStringList{"Page1", "Page2", "Page3"}));
        EXPECT_EQ(entries(*app.form2().page), (QStringList{"Page1", "Page2", "Page3"}));
        EXPECT_EQ(entries(*app.mdiForm1().page), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(app.form12().l->ListIndex(), 0);
        EXPECT_FALSE(app.mdiForm1().st->Panels(2)->Text().contains("not saved"));
        EXPECT_TRUE(fakes.prompts->shown.empty());
        // The dot grid is built.
        EXPECT_EQ(form.f->Caption().size(), 84001);
    }
    // The App has been destroyed at this point, so the checks that follow also cover anything
    // written while it shut down. Leaving the folder matters too, as it is deleted with its
    // temporary parent when the test ends.
    QDir::setCurrent(before);
    QStringList files;
    for (QDirIterator it(data, QDir::Files); it.hasNext();)
        files << QFileInfo(it.next()).fileName();
    // The directory iterator promises no order, so the names are sorted before the comparison.
    // Comparing the full list also catches an extra file, not just a lost one.
    files.sort();
    EXPECT_EQ(files, (QStringList{"sys1 .esr", "sys2 .esr", "sys3 .esr"}));
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(readFile(data + QStringLiteral("/sys%1 .esr").arg(n)), "x");
    // Nor may a page land under the root folder, where a path built without a project folder could
    // lead.
    EXPECT_FALSE(QFileInfo::exists(QDir::rootPath() + "data/sys1 .esr"));
}

} // namespace
} // namespace plendra::test
