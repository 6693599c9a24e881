// The "Label3" and "Form" records: page settings, window mode boxes, the password lock, and what a
// load does around the records.
#include "pagefiletest.h"

#include "panel/form2.h"
#include "shell/childwindow.h"
#include "shell/form16.h"
#include "shell/mdiform1.h"
#include "toolkit/controlevents.h"
#include "toolkit/listview.h"

#include <QFile>
#include <QMenu>
#include <QToolBar>

namespace plendra::test {
namespace {

// The load tests feed hand-written records to the page loader and read the outcome from the
// designer's controls; the last test goes the other way, from a control to the saved file.
class PageRecordsTest : public PageFileTest
{
protected:
    // GoogleTest builds a new fixture for each test, so these settings are in place before every
    // load. Tests that expect something to stay untouched compare against them.
    PageRecordsTest() { setEmptyPageSettings(); }

    // Builds a "Form" record in which the window mode, end actions, movie and title bar fields
    // vary and the rest are fixed. The two adjacent literals join before the arguments are filled
    // in, so the split "%" and "3" form the third placeholder. The four-argument arg() fills all
    // places in one pass, so a percent sign inside an argument is not expanded again.
    static QString formRecord(const QString &mode, const QString &actions, const QString &movie,
                              const QString &titleBar)
    {
        return QStringLiteral("\"Form\",\"P**wa****wa****wa**\",255,10,20,6000,8000,900,700,\"%1\",\"%2\",\"%"
                              "3\",\"%4\",,")
            .arg(mode, actions, movie, titleBar);
    }
};

TEST_F(PageRecordsTest, TheWindowModeBoxesFollowTheCode)
{
    // -1 stands for a box the load must leave alone. Code 2 ticks only Check4, 5 only Check6, 6
    // both and 0 neither; 9 and x are not known codes.
    const struct
    {
        const char *code;
        int fullScreen, coverDesktop;
    } cases[] = {{"2", 1, 0}, {"0", 0, 0}, {"5", 0, 1}, {"6", 1, 1}, {"9", -1, -1}, {"x", -1, -1}};
    Form2 &panel = app().form2();
    for (const auto &c : cases) {
        // Marked as neither, without running the boxes' own clicks.
        for (CheckBox *box : {panel.Check4, panel.Check6}) {
            // Events are raised again before the load, so the load itself runs under normal
            // conditions.
            box->events()->setRaising(false);
            (void)box->setValue(2);
            box->events()->setRaising(true);
        }
        loadPageText(formRecord(QString::fromLatin1(c.code), QStringLiteral("##wa##"), QString(), QString()));
        // The boxes start at 2, a value no known code gives, so a 2 afterwards proves that the
        // load did not write to them.
        EXPECT_EQ(panel.Check4->Value(), c.fullScreen < 0 ? 2 : c.fullScreen) << c.code;
        EXPECT_EQ(panel.Check6->Value(), c.coverDesktop < 0 ? 2 : c.coverDesktop) << c.code;
        // The code is kept as text even when it is unknown: "x" changes neither box but still
        // lands in Text1.
        EXPECT_EQ(form().Text1.text(), QString::fromLatin1(c.code));
    }
}

TEST_F(PageRecordsTest, TheFormRecordSetsThePageAndPlacesTheMediaPlayerFromItsPlaceholder)
{
    // The media player's settings come from both records: left 80 and top 90 stand in "Label3",
    // the height 900 in "Form".
    loadPageText(
        QStringLiteral("\"Label3\",1,2,30,40,50,60,700,\"page act\",80,90,100,255,\"bar**wa**12\"\r\n") +
        formRecord(QStringLiteral("0"), QStringLiteral("end act##wa##"), QStringLiteral("m.avi"),
                   QStringLiteral("37")));
    Form1 &f = form();
    EXPECT_EQ(f.Caption(), "P");
    EXPECT_EQ(app().form2().Text7->Text(), "P");
    EXPECT_EQ(f.BackColor(), 255u);
    EXPECT_FLOAT_EQ(f.gr->Top(), 10);
    EXPECT_FLOAT_EQ(f.gr->Left(), 20);
    EXPECT_FLOAT_EQ(f.gr->Height(), 700);
    EXPECT_FLOAT_EQ(f.gr->Width(), 100);
    EXPECT_FLOAT_EQ(f.Height(), 6000);
    EXPECT_FLOAT_EQ(f.Width(), 8000);
    EXPECT_FLOAT_EQ(f.Label3->Left(), 30);
    EXPECT_FLOAT_EQ(f.Label3->Width(), 60);
    EXPECT_EQ(f.Label3->ForeColor(), 255u);
    EXPECT_DOUBLE_EQ(f.Label3->FontSize(), 12);
    EXPECT_EQ(f.Text6.text(), "bar");
    EXPECT_EQ(f.Tag(), "page act");
    EXPECT_EQ(f.mb->Tag(), "end act");
    EXPECT_FLOAT_EQ(f.mb->Left(), 80);
    EXPECT_FLOAT_EQ(f.mb->Top(), 90);
    EXPECT_FLOAT_EQ(f.mb->Width(), 700);
    EXPECT_FLOAT_EQ(f.mb->Height(), 900);
    EXPECT_EQ(f.v.text(), "m.avi");
    // The title bar field "37" is split by character: 3 goes to Text2 and 7 becomes the draw
    // width.
    EXPECT_EQ(f.Text2.text(), "3");
    EXPECT_EQ(f.DrawWidth(), 7);
    // isVisibleTo asks whether the form would show if its parent did, so the main window need not
    // be on screen.
    EXPECT_TRUE(f.isVisibleTo(f.parentWidget()));
}

TEST_F(PageRecordsTest, WithoutAFormRecordTheMediaPlayerStaysWhereItWas)
{
    loadPageText(
        QStringLiteral("\"Label3\",1,2,30,40,50,60,700,\"page act\",80,90,100,255,\"bar**wa**12\"\r\n"));
    // The record carries 80 as the player's left, yet 1200 stays: the position is not applied
    // without a "Form" record.
    EXPECT_FLOAT_EQ(form().mb->Left(), 1200);
    EXPECT_FLOAT_EQ(form().mb->Width(), 3600);
    EXPECT_EQ(form().Caption(), "My disc");
}

TEST_F(PageRecordsTest, APageWithoutLabel3KeepsThePreviousComment)
{
    loadPageText(formRecord(QStringLiteral("0"), QStringLiteral("##wa##"), QString(), QString()));
    EXPECT_FLOAT_EQ(form().Label3->Left(), 612.5f);
    EXPECT_EQ(form().Text6.text(), "&H00E18C2F&");
}

TEST_F(PageRecordsTest, TheTitleBarModeAndDrawWidthNeedAStartUpMovie)
{
    // The first character goes to Text2, and a digit after it sets the draw width. "2" has no
    // second character and "4x" no digit there, so both leave the width at 1. With no movie, "35"
    // changes neither.
    const struct
    {
        const char *movie, *field13, *text2;
        int drawWidth;
    } cases[] = {
        {"", "35", "1", 1}, {"m.avi", "2", "2", 1}, {"m.avi", "35", "3", 5}, {"m.avi", "4x", "4", 1}};
    for (const auto &c : cases) {
        // Reset for each case: the "35" row leaves a width of 5, which would otherwise carry over
        // into the "4x" row.
        form().Text2.setText(QStringLiteral("1"));
        form().setDrawWidth(1);
        loadPageText(formRecord(QStringLiteral("0"), QStringLiteral("##wa##"), QString::fromLatin1(c.movie),
                                QString::fromLatin1(c.field13)));
        EXPECT_EQ(form().Text2.text(), QString::fromLatin1(c.text2)) << c.movie << c.field13;
        EXPECT_EQ(form().DrawWidth(), c.drawWidth) << c.movie << c.field13;
    }
}

TEST_F(PageRecordsTest, TheMovieEndActionsAndThePasswordShareFieldEleven)
{
    form().chb.setText(QStringLiteral("1"));
    form().pas.setText(QStringLiteral("old"));
    // Without the ##wa## mark the whole field is the end action and the old password stays. With
    // the mark and nothing after it, as in the next load, the password is cleared.
    loadPageText(formRecord(QStringLiteral("0"), QStringLiteral("only actions"), QString(), QString()));
    EXPECT_EQ(form().mb->Tag(), "only actions");
    EXPECT_EQ(form().pas.text(), "old");
    loadPageText(formRecord(QStringLiteral("0"), QStringLiteral("act##wa##"), QString(), QString()));
    EXPECT_EQ(form().mb->Tag(), "act");
    EXPECT_TRUE(form().pas.text().isEmpty());
}

TEST_F(PageRecordsTest, APasswordLocksTheDesignerOnTheFirstLoadOnly)
{
    MDIForm1 &main = app().mdiForm1();
    // Shown first, so that finding it hidden after the load is the lock's doing.
    main.Picture3->show();
    loadPageText(formRecord(QStringLiteral("0"), QStringLiteral("##wa##xq"), QString(), QString()));
    EXPECT_EQ(form().pas.text(), "xq");
    EXPECT_EQ(form().chb.text(), "1");
    EXPECT_FALSE(form().isEnabled());
    EXPECT_FALSE(app().form2().isEnabled());
    EXPECT_FALSE(app().form16().isEnabled());
    EXPECT_FALSE(main.Picture1->isEnabled());
    EXPECT_TRUE(main.Picture2->isHidden());
    EXPECT_TRUE(main.Picture3->isHidden());
    for (QMenu *menu : {main.filee, main.Objectt, main.ve, main.proj, main.hlp})
        EXPECT_FALSE(menu->isEnabled());

    // The password was asked for: later pages of the project load without a lock. (Enabled again as the
    // unlock does it, each window with its frame.)
    child::setEnabled(form(), true);
    child::setEnabled(app().form2(), true);
    // The same password is loaded again as page 2, with chb still "1" from the first load. The
    // windows were enabled just before, so a second lock would show.
    loadPageText(formRecord(QStringLiteral("0"), QStringLiteral("##wa##xq"), QString(), QString()), 2);
    EXPECT_TRUE(form().isEnabled());
    EXPECT_TRUE(app().form2().isEnabled());
}

TEST_F(PageRecordsTest, AfterALoadTheTopBarShowsTheBackgroundIsLoadedAndTheObjectsListIsEmptied)
{
    MDIForm1 &main = app().mdiForm1();
    // Hidden first, so that the load has to bring it back.
    main.Picture3->hide();
    (void)app().form16().l->AddItem(QStringLiteral("c1"), QStringLiteral("old object"));
    writePicture(dataPath(QStringLiteral("bg4.bmp")), Qt::red);
    loadPageText(formRecord(QStringLiteral("0"), QStringLiteral("##wa##"), QString(), QString()), 4);
    EXPECT_FALSE(main.Picture3->isHidden());
    EXPECT_EQ(app().form16().l->ItemCount(), 0);
    EXPECT_EQ(centreOf(form().Picture()), 0xFF0000u);
    // A page without its background file has none.
    loadPageText(formRecord(QStringLiteral("0"), QStringLiteral("##wa##"), QString(), QString()), 5);
    // The red picture from page 4 must be gone, not carried over to page 5.
    EXPECT_TRUE(form().Picture().isNull());
    // Nor has one whose background claims a gigabyte it does not hold; nothing is said.
    loadPageText(formRecord(QStringLiteral("0"), QStringLiteral("##wa##"), QString(), QString()), 4);
    // If the variable is unset, the path starts at the root and the open check below stops the
    // test.
    QFile claims(qEnvironmentVariable("PLENDRA_SOURCE_DIR") +
                 QStringLiteral("/tests/system/pictures/claims-itxt.png"));
    ASSERT_TRUE(claims.open(QIODevice::ReadOnly));
    // PNG bytes under a .bmp name. Page 4 was loaded again just before, so the form held a picture
    // that this failed read has to clear.
    writeFile(dataPath(QStringLiteral("bg6.bmp")), claims.readAll());
    loadPageText(formRecord(QStringLiteral("0"), QStringLiteral("##wa##"), QString(), QString()), 6);
    EXPECT_TRUE(form().Picture().isNull());
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(PageRecordsTest, TheCommentsFontSizeIsWrittenWhole)
{
    form().Label3->setFontSize(8.25);
    EXPECT_TRUE(QString::fromLatin1(saveAndRead()).startsWith(QStringLiteral("\"Label3\",")));
    // Reads the file that the save above has just written, so the order matters. The size 8.25 is
    // stored as 8, after the comment's text and the **wa** mark.
    EXPECT_TRUE(
        QString::fromLatin1(readFile(pagePath(1))).contains(QStringLiteral("\"&H00E18C2F&**wa**8\"\r\n")));
}

} // namespace
} // namespace plendra::test
