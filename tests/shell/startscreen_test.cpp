/*
 * Drives the start screen as a user would: its layout, the texts that unlock hidden parts, its
 * buttons, dragging, and what survives hiding. Each test gets the screen from shownStartScreen(),
 * which goes through the App, so showing it a second time may give back the same window or a new
 * one. Text typed into Text1 is compared with two fixed codes, one opening the author box and the
 * other showing the wizard button. Results are read from the windows the App holds and from the
 * fakes behind it.
 */
#include "shell/form10.h"
#include "shell/form20.h"
#include "startscreentest.h"
#include "support/looks.h"
#include "wizard/form9.h"

namespace plendra::test {
namespace {

using StartScreenWindowTest = StartScreenTest;

TEST_F(StartScreenWindowTest, ControlsAtTheirPlacesAndStartValues)
{
    Form4 &screen = shownStartScreen();
    // The rectangles serve as plain groups of four numbers, left, top, width and height in twips,
    // and are never used as pixel areas.
    const struct
    {
        Control *control;
        QRect twips;
    } places[] = {
        {screen.StyleButton18, {9120, 200, 375, 255}},  {screen.StyleButton17, {9480, 200, 375, 255}},
        {screen.Label29, {1560, 1200, 1575, 255}},      {screen.Text1, {3240, 1200, 6495, 285}},
        {screen.Frame1, {1560, 1560, 8175, 5895}},      {screen.Frame2, {1560, 1560, 8220, 5895}},
        {screen.StyleButton8, {360, 2880, 1080, 735}},  {screen.StyleButton13, {360, 3840, 1080, 735}},
        {screen.StyleButton10, {360, 4800, 1080, 735}}, {screen.StyleButton9, {360, 5760, 1080, 735}},
        {screen.Label24, {240, 7720, 1695, 255}},       {screen.StyleButton6, {2040, 7725, 375, 255}},
        {screen.StyleButton7, {2400, 7725, 375, 255}},  {screen.StyleButton5, {240, 360, 1410, 1425}},
    };
    for (const auto &p : places) {
        const QRect at(int(p.control->Left()), int(p.control->Top()), int(p.control->Width()),
                       int(p.control->Height()));
        EXPECT_EQ(at, p.twips) << p.control->Name().toStdString();
    }
    EXPECT_EQ(screen.Label29->Caption(), "TEMPLATES");
    EXPECT_EQ(screen.Label29->ToolTipText(), "Enter template Name");
    EXPECT_EQ(screen.Label1->Caption(), "New  Project");
    EXPECT_EQ(screen.StyleButton8->ButtonType(), 3);
    EXPECT_EQ(screen.StyleButton5->PictureNormal().image().size(), QSize(94, 95));
    EXPECT_TRUE(screen.Text1->Text().isEmpty());
    EXPECT_TRUE(screen.t.text().isEmpty());
    // isVisible() is true just when the parents are visible too, so these checks need the screen
    // to be really shown.
    EXPECT_TRUE(screen.Frame1->isVisible());
    EXPECT_FALSE(screen.Frame2->isVisible());
    EXPECT_FALSE(screen.StyleButton9->isVisible());
    EXPECT_FALSE(screen.Command1->isVisible());
    EXPECT_FALSE(screen.ActiveButton16->isVisible());
}

TEST_F(StartScreenWindowTest, AccessCodesMatchTheWholeTextOnly)
{
    Form4 &screen = shownStartScreen();
    const QString author = QStringLiteral("Tell us when the kettle sings over green quiet hills ok");
    const QString wizard = QStringLiteral("gently tug on rope now 7316");
    // The first three rows are near misses: one character too many, another letter case and a
    // trailing blank. None of them may unlock anything.
    const struct
    {
        QString typed;
        bool authorBox, wizardButton;
    } cases[] = {
        {author + QStringLiteral("!"), false, false},
        {author.toLower(), false, false},
        {wizard + QStringLiteral(" "), false, false},
        {author, true, false},
        {wizard, false, true},
    };
    for (const auto &c : cases) {
        // Brings the screen back to its locked state. Typed characters are added to what the box
        // holds, so text left from the row before would spoil the code.
        screen.Text1->setText(QString());
        if (app().hasForm20())
            app().form20().hide();
        screen.StyleButton9->hide();
        // The codes are typed; the other texts come in one change (pasted), or their typing would pass
        // through the code itself.
        if (c.authorBox || c.wizardButton)
            QTest::keyClicks(screen.Text1->editor(), c.typed);
        else
            screen.Text1->setText(c.typed);
        EXPECT_EQ(screen.Text1->Text(), c.typed);
        EXPECT_EQ(app().hasForm20() && app().form20().isVisible(), c.authorBox) << c.typed.toStdString();
        EXPECT_EQ(screen.StyleButton9->isVisible(), c.wizardButton) << c.typed.toStdString();
    }
}

TEST_F(StartScreenWindowTest, EveryCaptionFitsWithTheWizardButtonShown)
{
    Form4 &screen = shownStartScreen();
    // The wizard button is hidden at first, so it has to be unlocked before its caption can be
    // measured with the others.
    screen.Text1->setFocus();
    QTest::keyClicks(screen.Text1->editor(), QStringLiteral("gently tug on rope now 7316"));
    ASSERT_TRUE(screen.StyleButton9->isVisible());
    EXPECT_EQ(screen.StyleButton9->Caption(), "Wizard");
    EXPECT_EQ(cutCaptions(screen), QStringList());
}

TEST_F(StartScreenWindowTest, AuthorCodeTypedAgainShowsTheBoxAgain)
{
    Form4 &screen = shownStartScreen();
    const QString author = QStringLiteral("Tell us when the kettle sings over green quiet hills ok");
    screen.Text1->setText(author);
    ASSERT_TRUE(app().form20().isVisible());
    app().form20().hide();
    // The detour over another text makes the next assignment a real change; setting the same text
    // twice would leave nothing to react to.
    screen.Text1->setText(author + QStringLiteral("x"));
    EXPECT_FALSE(app().form20().isVisible());
    screen.Text1->setText(author);
    EXPECT_TRUE(app().form20().isVisible());
}

// Typed on the start screen, the author box's button closes the box and leaves the user on the start
// screen: no splash comes back to bring up a second start screen.
TEST_F(StartScreenWindowTest, AuthorBoxFromTheStartScreenOnlyCloses)
{
    Form4 &screen = shownStartScreen();
    QTest::keyClicks(screen.Text1->editor(),
                     QStringLiteral("Tell us when the kettle sings over green quiet hills ok"));
    ASSERT_TRUE(app().hasForm20());
    Form20 &author = app().form20();
    ASSERT_TRUE(author.isVisible());
    // This value marks a box opened from the start screen, and it is why its button does not bring
    // back the splash.
    EXPECT_EQ(author.t.text(), "1");
    click(author.Command1);
    EXPECT_FALSE(app().hasForm20());
    EXPECT_FALSE(app().hasForm11());
    EXPECT_TRUE(app().hasForm4());
    EXPECT_TRUE(screen.isVisible());
    // Typed again, the box opens afresh with the same rule.
    screen.Text1->setText(QString());
    QTest::keyClicks(screen.Text1->editor(),
                     QStringLiteral("Tell us when the kettle sings over green quiet hills ok"));
    ASSERT_TRUE(app().hasForm20());
    click(app().form20().Command1);
    EXPECT_FALSE(app().hasForm20());
    EXPECT_FALSE(app().hasForm11());
}

TEST_F(StartScreenWindowTest, ButtonsOfTheWindow)
{
    Form4 &screen = shownStartScreen();
    click(screen.StyleButton7);
    EXPECT_TRUE(screen.Frame2->isVisible());
    EXPECT_FALSE(screen.Frame1->isVisible());
    click(screen.StyleButton6);
    EXPECT_TRUE(screen.Frame1->isVisible());
    EXPECT_FALSE(screen.Frame2->isVisible());

    click(screen.StyleButton13);
    EXPECT_TRUE(app().form10().isVisible());
    EXPECT_TRUE(screen.isVisible());

    // StyleButton9 stays hidden until the code stands in the box, so the text comes before the
    // click.
    screen.Text1->setText(QStringLiteral("gently tug on rope now 7316"));
    click(screen.StyleButton9);
    EXPECT_TRUE(app().form9().isVisible());
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(app().hasForm4()); // hidden, not closed

    // The wizard hid the screen, so it is shown again before its minimize button is tried.
    screen.show();
    click(screen.StyleButton18);
    EXPECT_TRUE(screen.windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(app().hasEnded());
}

TEST_F(StartScreenWindowTest, BothExitButtonsEndTheProgramAtOnce)
{
    for (const char *name : {"StyleButton17", "StyleButton10"}) {
        Form4 &screen = shownStartScreen();
        bool ended = false;
        // The observer is set anew in every pass and writes to that pass's own `ended`, so the
        // second button cannot pass on the first one's result.
        app().setEndObserver([&] { ended = true; });
        click(screen.findChild<StyleButton *>(QString::fromLatin1(name)));
        EXPECT_TRUE(ended) << name;
        // Neither button may ask before ending.
        EXPECT_TRUE(fakes.prompts->shown.empty());
        // Gives the second pass a new start screen.
        app().unloadForm4();
    }
}

TEST_F(StartScreenWindowTest, DraggingTheBackgroundWithTheLeftButtonMovesTheWindow)
{
    Form4 &screen = shownStartScreen();
    const QPoint start = screen.pos();
    QTest::mousePress(&screen, Qt::LeftButton, {}, QPoint(400, 20));
    QTest::mouseMove(&screen, QPoint(405, 22));
    QTest::mouseMove(&screen, QPoint(425, 32));
    QTest::mouseRelease(&screen, Qt::LeftButton, {}, QPoint(425, 32));
    // The window follows the pointer from the first move on: (425,32) less (405,22) is (20,10).
    // The step of (5,2) between the press and that move does not count.
    EXPECT_EQ(screen.pos(), start + QPoint(20, 10));

    // Over a control nothing moves.
    const QPoint overText = screen.Text1->geometry().center();
    const QPoint before = screen.pos();
    // The events go to the window itself, at a point that lies inside Text1, so the window has to
    // tell from the position that a control is there.
    QTest::mousePress(&screen, Qt::LeftButton, {}, overText);
    QTest::mouseMove(&screen, overText + QPoint(5, 5));
    QTest::mouseMove(&screen, overText + QPoint(30, 30));
    QTest::mouseRelease(&screen, Qt::LeftButton, {}, overText + QPoint(30, 30));
    EXPECT_EQ(screen.pos(), before);
}

TEST_F(StartScreenWindowTest, HiddenStartScreenComesBackAsItWasAClosedOneAfresh)
{
    Form4 &screen = shownStartScreen();
    screen.Text1->setText(QStringLiteral("Trip"));
    screen.t.setText(QStringLiteral("/x/Trip"));
    click(screen.StyleButton7);
    // Typing the code after the pane was switched gives the screen three things to keep: the
    // folder in `t`, the second pane and the unlocked button.
    screen.Text1->setText(QStringLiteral("gently tug on rope now 7316"));
    screen.hide();
    ASSERT_TRUE(app().showStartScreen());
    // Comparing addresses shows that the hidden window itself came back, rather than a new one
    // filled with the same values.
    EXPECT_EQ(&app().form4(), &screen);
    EXPECT_EQ(screen.t.text(), "/x/Trip");
    EXPECT_TRUE(screen.Frame2->isVisible());
    EXPECT_TRUE(screen.StyleButton9->isVisible());
    EXPECT_EQ(fakes.registry->projected.size(), 1u); // no load steps for a hidden one

    app().unloadForm4();
    ASSERT_TRUE(app().showStartScreen());
    Form4 &fresh = app().form4();
    EXPECT_TRUE(fresh.Text1->Text().isEmpty());
    EXPECT_TRUE(fresh.t.text().isEmpty());
    EXPECT_TRUE(fresh.Frame1->isVisible());
    EXPECT_FALSE(fresh.StyleButton9->isVisible());
    // The count goes from 1 to 2 because the new window runs its load steps, which the hidden one
    // did not repeat.
    EXPECT_EQ(fakes.registry->projected.size(), 2u);
}

} // namespace
} // namespace plendra::test
