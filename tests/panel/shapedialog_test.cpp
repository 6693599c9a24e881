// The shape dialog: filled by a press on a shape, shown modeless above the other windows.
#include "dialogtest.h"

#include "panel/dialogs/form26.h"
#include "panel/form2.h"

#include <QPointer>
#include <QTest>

namespace plendra::test {
namespace {

// The member initialiser places shape 1 after the base fixture is built, so it is on the page
// before each test body runs.
class ShapeDialogTest : public DialogTest
{
protected:
    Shaper *shape = placeAt(form.Shaper1, 1, 300, 300);

    // The press comes first because it is what fills the dialog; the panel button then shows it.
    // The reference goes stale once the window is closed and its deletion has run, so call this
    // again after a close.
    Form26 &shownDialog()
    {
        press(*shape);
        clickOn(*app().form2().StyleButton31);
        Form26 &d = app().form26();
        EXPECT_TRUE(d.isVisible());
        return d;
    }
};

TEST_F(ShapeDialogTest, ThePanelButtonShowsItModelessAboveTheOthers)
{
    Form26 &d = shownDialog();
    EXPECT_EQ(d.windowTitle(), "Shape");
    // Other tests press shapes on the page while the dialog is open, which a modal window would
    // block.
    EXPECT_FALSE(d.isModal());
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(d.Frame2->Caption(), "Properties");
    EXPECT_EQ(d.Frame1->Caption(), "Shape");
    EXPECT_EQ(d.Label5->Caption(), "Border Width");
    EXPECT_EQ(d.StyleButton1->Caption(), "OK");
}

TEST_F(ShapeDialogTest, EachOptionWritesItsShapeAndAPressMarksItAgain)
{
    Form26 &d = shownDialog();
    OptionButton *options[] = {d.Option1, d.Option2, d.Option3, d.Option4, d.Option5, d.Option6};
    const char *captions[] = {"Rectangle", "Square", "Oval", "Circle", "Rounded Rectangle", "Rounded Square"};
    // The index of an option is also the Shape value it writes: i = 4 clicks Option5, "Rounded
    // Rectangle", and expects 4.
    for (int i = 5; i >= 0; --i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(options[i]->Caption(), captions[i]);
        clickOn(*options[i]);
        EXPECT_EQ(shape->Shape(), i);
        // Another shape's press marks its own option; this shape's press marks this one again.
        Shaper *other = form.Shaper1.find(2) ? form.Shaper1.find(2) : placeAt(form.Shaper1, 2, 3000, 300);
        (void)other->setShape(i == 0 ? 1 : 0);
        // The other shape has value 1 when i is 0 and 0 otherwise, so its option differs from the
        // one under test.
        press(*other);
        EXPECT_FALSE(options[i]->Value());
        press(*shape);
        EXPECT_TRUE(options[i]->Value());
    }
}

// The two groups must not unmark each other: a shape option leaves Option8 (style 0) marked, and
// Option7 (style 1) leaves the shape option marked.
TEST_F(ShapeDialogTest, ShapesAndBackStylesAreSeparateChoices)
{
    Form26 &d = shownDialog();
    clickOn(*d.Option8);
    EXPECT_EQ(shape->BackStyle(), 0);
    clickOn(*d.Option4);
    EXPECT_TRUE(d.Option8->Value());
    clickOn(*d.Option7);
    EXPECT_EQ(shape->BackStyle(), 1);
    EXPECT_TRUE(d.Option4->Value());
}

TEST_F(ShapeDialogTest, APressMarksTheShapesBackStyleWithoutWritingIt)
{
    (void)shape->setBackStyle(0);
    Shaper *opaque = placeAt(form.Shaper1, 2, 3000, 300);
    (void)opaque->setBackStyle(1);
    Form26 &d = shownDialog();
    EXPECT_TRUE(d.Option8->Value());
    press(*opaque);
    EXPECT_TRUE(d.Option7->Value());
    // Marking an option while the dialog is filled could write to the shape pressed before or to
    // the new one, so both values are checked.
    EXPECT_EQ(shape->BackStyle(), 0);
    EXPECT_EQ(opaque->BackStyle(), 1);
}

TEST_F(ShapeDialogTest, BorderWidthsFromOneToFifty)
{
    Form26 &d = shownDialog();
    (void)shape->setBorderWidth(3);
    // Emptied first, so that what is typed next is the whole text.
    d.Text1->setText(QString());
    type(*d.Text1, QStringLiteral("0"));
    // A lone 0 writes nothing and shows no message, so the 3 set above stays.
    EXPECT_EQ(shape->BorderWidth(), 3);
    type(*d.Text1, QStringLiteral("\b50"));
    EXPECT_EQ(shape->BorderWidth(), 50);
    // The first backspace leaves "5", which is written; the second empties the box, which writes
    // nothing, so 5 stays.
    type(*d.Text1, QStringLiteral("\b\b"));
    EXPECT_EQ(shape->BorderWidth(), 5);
    type(*d.Text1, QStringLiteral("\b12"));
    EXPECT_EQ(shape->BorderWidth(), 12);
    EXPECT_TRUE(fakes.prompts->shown.empty());
    // Added to "12" this makes 120, above 50: one message is shown, and the box and the shape both
    // end at 2.
    type(*d.Text1, QStringLiteral("0"));
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text, "Enter Width between 0 and 50");
    EXPECT_EQ(d.Text1->Text(), "2");
    EXPECT_EQ(shape->BorderWidth(), 2);
    // Letters never reach the box; a pasted text that is no whole number changes nothing.
    type(*d.Text1, QStringLiteral("x-"));
    EXPECT_EQ(d.Text1->Text(), "2");
    d.Text1->setText(QStringLiteral("4.5"));
    EXPECT_EQ(shape->BorderWidth(), 2);
}

TEST_F(ShapeDialogTest, AWideBorderFromThePageIsShownAndKept)
{
    // The shape itself accepts 60; the limit of 50 belongs to the dialog.
    ASSERT_TRUE(shape->setBorderWidth(60).ok());
    (void)shape->setShape(2);
    // The press alone fills the dialog, without the panel button. The message appears once, yet
    // neither the width nor the shape value is changed by the filling.
    press(*shape);
    Form26 &d = app().form26();
    EXPECT_EQ(d.Text1->Text(), "60");
    EXPECT_EQ(shape->BorderWidth(), 60);
    EXPECT_EQ(shape->Shape(), 2);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text, "Enter Width between 0 and 50");
}

TEST_F(ShapeDialogTest, ColoursCancelAndConfirm)
{
    shape->setBackColor(0x123456);
    Form26 &d = shownDialog();
    // Answers for the colour picker, used in order: a cancel that must change nothing, one for the
    // back colour, one for the border.
    fakes.dialogs->colors = {std::nullopt, 0x0000FF, 0x00FF00};
    clickOn(*d.Label3);
    EXPECT_EQ(shape->BackColor(), 0x123456u);
    EXPECT_EQ(d.Label3->BackColor(), 0x123456u);
    clickOn(*d.Label3);
    EXPECT_EQ(shape->BackColor(), 0x0000FFu);
    EXPECT_EQ(d.Label3->BackColor(), 0x0000FFu);
    clickOn(*d.Label4);
    EXPECT_EQ(shape->BorderColor(), 0x00FF00u);
    EXPECT_EQ(d.Label4->BackColor(), 0x00FF00u);
}

TEST_F(ShapeDialogTest, ADeletedShapeIsLeftAloneAndOkUnloads)
{
    Form26 &d = shownDialog();
    // From here the controls are used with no shape behind them, and the shape pointer must not be
    // relied on. Apart from surviving that, the test expects only that OK drops the window.
    ASSERT_TRUE(form.Shaper1.unload(1).ok());
    clickOn(*d.Option3);
    type(*d.Text1, QStringLiteral("\b7"));
    fakes.dialogs->colors = {0x0000FF};
    clickOn(*d.Label3);
    clickOn(*d.Option7);
    clickOn(*d.StyleButton1);
    EXPECT_FALSE(app().hasForm26());
    settle();
}

TEST_F(ShapeDialogTest, TheNextUseBuildsItAfresh)
{
    Form26 &d = shownDialog();
    fakes.dialogs->colors = {0x0000FF};
    clickOn(*d.Label4);
    clickOn(*d.Option8);
    EXPECT_EQ(d.c.Color, 0x0000FFu);
    // A QPointer turns null when its object is deleted, which lets the test tell a hidden window
    // from a deleted one. Closing hides the window and makes the app forget it at once; the
    // deletion is complete only after settle().
    QPointer<Form26> closed = &d;
    d.close();
    EXPECT_TRUE(closed->isHidden());
    EXPECT_FALSE(app().hasForm26());
    settle();
    EXPECT_TRUE(closed.isNull());
    // A new window with the design values: no back style marked, width "1", the colour dialog on black.
    Form26 &again = app().form26();
    EXPECT_FALSE(again.Option7->Value() || again.Option8->Value());
    EXPECT_EQ(again.Text1->Text(), "1");
    EXPECT_EQ(again.c.Color, 0u);
    (void)shape->setBackStyle(1);
    // The new window must follow presses as the old one did: style 1 marks Option7.
    press(*shape);
    EXPECT_TRUE(app().form26().Option7->Value());
}

TEST_F(ShapeDialogTest, EveryWayOfClosingDropsTheWindow)
{
    const struct
    {
        const char *how;
        std::function<void(Form26 &)> close;
    } rows[] = {
        {"OK", [](Form26 &d) { clickOn(*d.StyleButton1); }},
        {"close box", [](Form26 &d) { d.close(); }},
        {"Escape", [](Form26 &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.how);
        // The window of the previous pass is gone, so each pass opens a new one.
        Form26 &d = shownDialog();
        // The width is written as the text changes, not on OK, so Escape and the close box keep
        // the 7 as well.
        d.Text1->setText(QStringLiteral("7"));
        QPointer<Form26> closed = &d;
        row.close(d);
        EXPECT_FALSE(app().hasForm26());
        settle();
        EXPECT_TRUE(closed.isNull());
        EXPECT_EQ(shape->BorderWidth(), 7);
    }
}

} // namespace
} // namespace plendra::test
