/*
 * Drives the panel's page-size controls with key presses and mouse clicks and checks the size the
 * page ends up with, and also the reverse, that a size set on the page shows in the panel. The
 * page measures in twips and the fields in pixels, at 15 twips to the pixel. The fixture shows the
 * windows and gives the page 9600 by 7200 twips, so each test starts from fields that read 640 and
 * 480. Text14 and UpDown1 act on the width, Text15 and UpDown2 on the height.
 */
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"

#include <QMdiSubWindow>
#include <QTest>

namespace plendra::test {
namespace {

class PageSizeTest : public AppFixture
{
protected:
    PageSizeTest() : form(app().form1()), panel(app().form2())
    {
        // Focus and clicks need widgets on screen, and both the page and the panel sit inside the
        // main window, so it is shown before them.
        app().mdiForm1().show();
        panel.show();
        form.show();
        EXPECT_TRUE(form.setWidth(9600));
        EXPECT_TRUE(form.setHeight(7200));
    }

    void typeAndEnter(TextBox *field, const QString &keys, Qt::Key enter = Qt::Key_Return,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // setText() replaces the old text without going through the key handling, so the keys
        // below start from an empty field. They go to the inner editor, which is the widget that
        // takes the input.
        field->setText(QString());
        field->setFocus();
        QTest::keyClicks(field->editor(), keys);
        QTest::keyClick(field->editor(), enter, modifiers);
    }

    // A press on a spinner's upper (up) or lower (down) half.
    void clickSpinner(UpDown *spinner, bool up)
    {
        // Both points lie two pixels in from an edge: at a height of 20 the rows run from 0 to 19
        // and the clicks land on rows 2 and 17.
        const QPoint at(spinner->width() / 2, up ? 2 : spinner->height() - 3);
        QTest::mouseClick(spinner, Qt::LeftButton, Qt::NoModifier, at);
    }

    QMdiSubWindow *pageWindow() { return qobject_cast<QMdiSubWindow *>(form.parentWidget()); }

    Form1 &form;
    Form2 &panel;
};

TEST_F(PageSizeTest, EnterAppliesTheFieldAndTheFieldShowsThePageAgain)
{
    EXPECT_EQ(panel.Text14->Text(), "640");
    typeAndEnter(panel.Text14, QStringLiteral("800"));
    // 800 pixels at 15 twips each.
    EXPECT_FLOAT_EQ(form.Width(), 12000);
    EXPECT_EQ(panel.Text14->Text(), "800");

    // The keypad's Enter too.
    typeAndEnter(panel.Text15, QStringLiteral("500"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FLOAT_EQ(form.Height(), 7500);
    EXPECT_EQ(panel.Text15->Text(), "500");

    // Typing alone changes nothing.
    panel.Text14->setFocus();
    QTest::keyClicks(panel.Text14->editor(), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(form.Width(), 12000);
}

TEST_F(PageSizeTest, FieldsShowThePageSizeUnrounded)
{
    // 9635 / 15 is 642.33333..., shown with seven significant digits. 9606 / 15 is 640.4 and gets
    // no trailing zeros.
    ASSERT_TRUE(form.setWidth(9635));
    EXPECT_EQ(panel.Text14->Text(), "642.3333");
    ASSERT_TRUE(form.setHeight(9606));
    EXPECT_EQ(panel.Text15->Text(), "640.4");
}

TEST_F(PageSizeTest, OnlyDigitsAndBackspaceCanBeTyped)
{
    panel.Text14->setFocus();
    // End puts the cursor behind "640", so the one accepted key, the 5, is appended to make
    // "6405".
    QTest::keyClick(panel.Text14->editor(), Qt::Key_End);
    QTest::keyClicks(panel.Text14->editor(), QStringLiteral("a-.,+ 5"));
    EXPECT_EQ(panel.Text14->Text(), "6405");
    QTest::keyClick(panel.Text14->editor(), Qt::Key_Backspace);
    QTest::keyClick(panel.Text14->editor(), Qt::Key_Backspace);
    EXPECT_EQ(panel.Text14->Text(), "64");
}

TEST_F(PageSizeTest, EmptyOrJunkTextChangesNothing)
{
    // The texts differ in kind: nothing, letters, a number above a float's largest (about
    // 3.4E+38), a negative number, and digits with a letter behind them. None may resize the page
    // or raise a prompt.
    const struct
    {
        const char *text;
    } cases[] = {{""}, {"abc"}, {"1E+40"}, {"-20"}, {"12x"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Pasted text is not filtered.
        panel.Text14->setText(QString::fromLatin1(c.text));
        panel.Text14->setFocus();
        QTest::keyClick(panel.Text14->editor(), Qt::Key_Return);
        EXPECT_FLOAT_EQ(form.Width(), 9600);
        EXPECT_TRUE(fakes.prompts->shown.empty());
    }
}

TEST_F(PageSizeTest, AHugeSizeIsHeldAtTheWindowLimit)
{
    panel.Text14->setText(QStringLiteral("99999999999"));
    panel.Text14->setFocus();
    QTest::keyClick(panel.Text14->editor(), Qt::Key_Return);
    // QWIDGETSIZE_MAX is 16777215 pixels, which the field shows rounded to seven digits in
    // exponent form. A page at the limit must still accept a smaller size afterwards.
    EXPECT_FLOAT_EQ(form.Width(), float(QWIDGETSIZE_MAX) * 15);
    EXPECT_EQ(panel.Text14->Text(), "1.677722E+07");
    typeAndEnter(panel.Text14, QStringLiteral("700"));
    EXPECT_FLOAT_EQ(form.Width(), 10500);
}

TEST_F(PageSizeTest, SpinnerStepsFromThePagesOwnSize)
{
    clickSpinner(panel.UpDown1, true);
    // One click is five pixels: 640 + 5 = 645, and 645 * 15 = 9675.
    EXPECT_FLOAT_EQ(form.Width(), 9675);
    EXPECT_EQ(panel.Text14->Text(), "645");

    // Whatever changed the page last, the next step starts from it (halves to even).
    ASSERT_TRUE(form.setHeight(7237.5f)); // 482.5 pixels
    clickSpinner(panel.UpDown2, false);
    EXPECT_FLOAT_EQ(form.Height(), 7155); // 482 - 5 = 477
    EXPECT_EQ(panel.Text15->Text(), "477");
}

TEST_F(PageSizeTest, UpArrowNeverShrinksAPageBeyondTheSpinnersRange)
{
    ASSERT_TRUE(form.setWidth(2500 * 15));
    clickSpinner(panel.UpDown1, true);
    // 2500 pixels is above the spinner's maximum of 2000, so a plain clamp would pull the page
    // down to 2000 on an up click. Staying at 2500 or growing both pass.
    EXPECT_GE(form.Width(), 2500 * 15);
    clickSpinner(panel.UpDown1, false);
    EXPECT_FLOAT_EQ(form.Width(), 2495 * 15);

    // Back within the range, the range is the design's again.
    ASSERT_TRUE(form.setWidth(1995 * 15));
    // The first click goes from 1995 to 2000 and the second must stop there.
    clickSpinner(panel.UpDown1, true);
    clickSpinner(panel.UpDown1, true);
    EXPECT_FLOAT_EQ(form.Width(), 2000 * 15);
    EXPECT_EQ(panel.UpDown1->Max(), 2000);
}

TEST_F(PageSizeTest, MaximizedOrMinimizedPageTakesNoSize)
{
    QMdiSubWindow *window = pageWindow();
    ASSERT_NE(window, nullptr);
    for (const bool maximize : {true, false}) {
        SCOPED_TRACE(maximize ? "maximized" : "minimized");
        if (maximize)
            window->showMaximized();
        else
            window->showMinimized();
        typeAndEnter(panel.Text14, QStringLiteral("800"));
        typeAndEnter(panel.Text15, QStringLiteral("800"));
        clickSpinner(panel.UpDown1, true);
        EXPECT_FLOAT_EQ(form.Width(), 9600);
        EXPECT_FLOAT_EQ(form.Height(), 7200);
        EXPECT_TRUE(fakes.prompts->shown.empty());
        // Restored so that the next round enters its state from a normal window.
        window->showNormal();
    }
}

} // namespace
} // namespace plendra::test
