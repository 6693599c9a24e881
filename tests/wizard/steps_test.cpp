/*
 * Walks the wizard form through its steps with Next (StyleButton1) and Back (StyleButton2) and
 * checks what is on screen and what reaches the outside. Text1 holds the current step as text and
 * goes on counting past 6, while the last frame stays. Prompts and the shell are fakes: answers
 * and results are set before a press, and the messages and opened paths are read from their lists
 * after it. A test that starts further on uses walkTo() with a CD folder.
 */
#include "app/app.h"
#include "support/looks.h"
#include "wizardtest.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace plendra::test {
namespace {

using WizardSteps = WizardTest;

// EnableNext is not a click: it enables Next directly, in place of the style press that does so at
// step 4, so the walk needs no page choice.
enum Press { Next, Back, EnableNext };

TEST_F(WizardSteps, StepWalkShowsFramesTitlesAndButtons)
{
    Form9 &w = wizard();
    const QString cd = folder(QStringLiteral("CD"));
    w.t->setValue(cd);
    EXPECT_EQ(w.windowTitle(), "Plendra  wizard 2");
    EXPECT_EQ(w.Label1->Caption(), "Welcome");
    EXPECT_EQ(w.StyleButton1->Caption(), "Next");
    EXPECT_FALSE(w.StyleButton2->Enabled());
    EXPECT_EQ(w.size(), QSize(550, 401));

    // Each entry gives one press and the state expected after it. The entries share one wizard, so
    // each starts where the one before ended, and adding or moving one changes what the later ones
    // must expect.
    const struct
    {
        Press press;
        const char *step;
        Frame *frame; // the one visible frame, or none
        const char *title;
        bool back, next;
        // The caption depends on the path taken, not on the step alone. It starts as "Next", and
        // the first Back makes it "Next>" for good, until Next reaches step 6 and sets "Finish".
        // Back from 7 to 6 sets "Next>" again, so the following press counts on to 7 without
        // opening the page.
        const char *caption;
    } walk[] = {
        {Next, "1", w.f1, "First Creating CD Folder", false, true, "Next"},
        {Next, "2", w.f2, "Select CD Folder", true, true, "Next"},
        {Back, "1", w.f1, "First Creating CD Folder", false, true, "Next>"},
        {Next, "2", w.f2, "Select CD Folder", true, true, "Next>"},
        {Next, "3", w.f3, "Select CD Icon", true, true, "Next>"},
        {Next, "4", w.f4, "Creating Menu Buttons", true, false, "Next>"},
        {Next, "4", w.f4, "Creating Menu Buttons", true, false, "Next>"}, // a disabled Next does nothing
        {EnableNext, "4", w.f4, "Creating Menu Buttons", true, true, "Next>"},
        {Next, "5", w.f5, "Setp 2 Creating Setting", true, true, "Next>"},
        {Back, "4", w.f4, "Creating Menu Buttons", true, true, "Next>"}, // page 1 is written already
        {Next, "5", w.f5, "Setp 2 Creating Setting", true, true, "Next>"},
        {Next, "6", w.f6, "Finish", true, true, "Finish"},
        {Next, "7", w.f6, "Finish", true, true, "Finish"}, // Finish: step 6 stays on screen
        {Back, "6", w.f6, "Finish", true, true, "Next>"},
        {Next, "7", w.f6, "Finish", true, true, "Next>"}, // no Finish caption: nothing opened
        {Next, "8", w.f6, "Finish", true, true, "Next>"},
    };
    int row = 0;
    for (const auto &c : walk) {
        // Failures name the entry by its position from 0; the press on the disabled Next is 6.
        SCOPED_TRACE(row++);
        if (c.press == EnableNext)
            w.StyleButton1->setEnabled(true);
        else
            click(c.press == Next ? w.StyleButton1 : w.StyleButton2);
        EXPECT_EQ(w.Text1.text(), c.step);
        // All six frames are compared, so a frame left visible from an earlier step fails as well
        // as a missing one.
        for (Frame *f : {w.f1, w.f2, w.f3, w.f4, w.f5, w.f6})
            EXPECT_EQ(f->isVisible(), f == c.frame) << f->objectName().toStdString();
        EXPECT_EQ(w.Label1->Caption(), c.title);
        EXPECT_EQ(w.StyleButton2->Enabled(), c.back);
        EXPECT_EQ(w.StyleButton1->Enabled(), c.next);
        EXPECT_EQ(w.StyleButton1->Caption(), c.caption);
    }
    // Finish opened page 1 of the CD folder once, found through the Data folder step 2 made.
    ASSERT_EQ(fakes.shell->opened.size(), 1);
    EXPECT_EQ(fakes.shell->opened.first(), cd + QStringLiteral("/Data/sys1 .esr"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(fakes.prompts->shown.empty()) << messages().join('|').toStdString();
    EXPECT_FALSE(app().hasMDIForm1());
}

TEST_F(WizardSteps, EveryCaptionOfEveryStepFits)
{
    Form9 &w = wizard();
    const QString cd = folder(QStringLiteral("CD"));
    for (int step = 1; step <= 6; ++step) {
        walkTo(step, cd);
        SCOPED_TRACE(step);
        // ASSERT, because at a wrong step the captions measured below would be those of another
        // frame.
        ASSERT_EQ(w.Text1.text(), QString::number(step));
        EXPECT_EQ(cutCaptions(w), QStringList());
        // The longest group captions, of step 5, are among those measured.
        if (step == 5) {
            EXPECT_TRUE(w.Frame13->isVisible() && w.Frame12->isVisible());
        }
    }
}

TEST_F(WizardSteps, FinishAgainOpensThePageAgainAndIgnoresAFailedOpen)
{
    Form9 &w = wizard();
    walkTo(6, folder(QStringLiteral("CD")));
    ASSERT_EQ(w.Text1.text(), "6");
    fakes.shell->result = false;
    click(w.StyleButton1);
    // No Back comes between the two presses, so the caption is still "Finish" and the page opens a
    // second time. The failed result does not hold the count either: 6 goes to 7 and then 8.
    click(w.StyleButton1);
    EXPECT_EQ(w.Text1.text(), "8");
    EXPECT_EQ(fakes.shell->opened.size(), 2);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(WizardSteps, TestOpensThePlayerOfTheCdFolder)
{
    Form9 &w = wizard();
    const QString cd = folder(QStringLiteral("CD"));
    walkTo(5, cd);
    fakes.shell->result = false; // ignored
    click(w.StyleButton5);
    // The player is in the CD folder itself, not in its Data folder. The fake only records the
    // path.
    EXPECT_EQ(fakes.shell->opened, QStringList{cd + QStringLiteral("/AUTORUN.exe")});
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_EQ(w.Text1.text(), "5");
}

TEST_F(WizardSteps, LoadShowsThePreviewsRelativeToTheWorkingFolder)
{
    // Before step 2 `Pat` holds "Text2": the previews come from a folder of that name, if any.
    const QString work = folder(QStringLiteral("work"));
    // Each file gets a different picture format, so a preview put in the wrong image box shows up.
    // The two .pic files differ only in content, so the format has to be found from the bytes.
    writeFile(work + QStringLiteral("/Text2/Data/sphe.pic"), pictureBytes("gif"));
    writeFile(work + QStringLiteral("/Text2/Data/cr.pic"), pictureBytes("jpg"));
    writeFile(work + QStringLiteral("/Text2/autorun.ico"), pictureBytes("ico"));
    const QString before = QDir::currentPath();
    // The folder must be changed before wizard(), which loads the previews, and is put back at
    // once because the working folder belongs to the whole process and later relative paths would
    // follow it.
    QDir::setCurrent(work);
    Form9 &w = wizard();
    QDir::setCurrent(before);
    EXPECT_EQ(w.Pat.text(), "Text2");
    EXPECT_EQ(w.Image5->Picture().format(), PictureFormat::Gif);
    EXPECT_EQ(w.Image4->Picture().format(), PictureFormat::Jpeg);
    EXPECT_EQ(w.Image3->Picture().format(), PictureFormat::Icon);
}

TEST_F(WizardSteps, LoadWithoutPreviewFilesLeavesThemEmpty)
{
    const QString before = QDir::currentPath();
    // A folder without a Text2 in it, so none of the three relative paths leads to a file.
    QDir::setCurrent(folder(QStringLiteral("empty")));
    Form9 &w = wizard();
    QDir::setCurrent(before);
    EXPECT_TRUE(w.Image3->Picture().isNull());
    EXPECT_TRUE(w.Image4->Picture().isNull());
    EXPECT_TRUE(w.Image5->Picture().isNull());
    EXPECT_FALSE(w.Image6->Picture().isNull()); // the stock background
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(WizardSteps, CloseIsRefused)
{
    Form9 &w = wizard();
    // QWidget::close() returns false when the close event is refused, and the window then stays
    // up.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    walkTo(6, folder(QStringLiteral("CD")));
    click(w.StyleButton1); // Finish asks to close, which is refused too
    EXPECT_TRUE(w.isVisible());
    // A refused close must not count as the end of the program; that takes a Yes to the Exit
    // prompt.
    EXPECT_FALSE(app().hasEnded());
}

TEST_F(WizardSteps, ExitAsksAndYesEndsTheProgram)
{
    Form9 &w = wizard();
    walkTo(3, folder(QStringLiteral("CD")));
    // The answer is set before the press because the prompt is asked and answered within the
    // click.
    fakes.prompts->answers = {MsgResult::No};
    click(w.StyleButton6);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    // This refers to a record inside the list, so it is read before the next press adds another
    // prompt, which may move the records.
    const PromptRecord &asked = fakes.prompts->shown.front();
    EXPECT_EQ(asked.text, "Are you Sure To Exit");
    EXPECT_EQ(asked.title, "Exit Progrem");
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.icon, MsgIcon::Critical);
    EXPECT_FALSE(app().hasEnded());
    EXPECT_EQ(w.Text1.text(), "3");
    EXPECT_TRUE(w.f3->isVisible());

    fakes.prompts->answers = {MsgResult::Yes};
    click(w.StyleButton6);
    EXPECT_TRUE(app().hasEnded());
}

} // namespace
} // namespace plendra::test
