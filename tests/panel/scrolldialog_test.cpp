// The scrolling-text dialog, opened by a double-click on a scrolling text and used while it is modal.
#include "dialogtest.h"

#include "panel/dialogs/form18.h"
#include "panel/dialogs/form25.h"
#include "shell/mdiform1.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTest>

namespace plendra::test {
namespace {

// Each test starts with one scrolling text, index 1, already on the page. The member is set when
// the fixture is built, so a test can change the element's properties before the dialog opens and
// reads them.
class ScrollDialogTest : public DialogTest
{
protected:
    Scroll *scroll = placeAt(form.Scroll1, 1, 300, 300);

    // Double-clicks the scrolling text and runs `steps` on the dialog while it is shown modally.
    void inDialog(const std::function<void(Form25 &)> &steps)
    {
        // The callback has to be registered before the double-click: the dialog is modal, so
        // doubleClick() returns only after it has closed, and the steps must run in between. The
        // ASSERT inside leaves only the callback; the test itself goes on after it.
        onNextModal([&](QWidget &w) {
            auto *dialog = qobject_cast<Form25 *>(&w);
            ASSERT_NE(dialog, nullptr);
            steps(*dialog);
        });
        doubleClick(*scroll);
        // Catches the case where the double-click opened nothing or another form, in which the
        // steps would not have run and the test could pass without checking anything.
        EXPECT_EQ(closedModal, "Form25");
        settle();
    }

    // Where the picture chosen for the element with index 1 is expected to be kept. It lies in the
    // data folder, apart from the file the user picked.
    QString storedPicture() const { return dataFolder() + QStringLiteral("/1P1scro.pic"); }
};

TEST_F(ScrollDialogTest, OpensFilledOnTopAndGoesWhenClosed)
{
    scroll->setCaption(QStringLiteral("Hello"));
    (void)scroll->setInterval(40);
    // The two colours differ in each byte, so swapped channels or a swatch bound to the wrong
    // property would show up below.
    scroll->setBackColor(0x112233);
    scroll->setForeColor(0x445566);
    inDialog([&](Form25 &d) {
        EXPECT_EQ(d.windowTitle(), "Scroll Properties");
        EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(d.parentWidget(), &app().mdiForm1());
        EXPECT_EQ(d.Text1->Text(), "Hello");
        EXPECT_EQ(d.Text2->Text(), "40");
        EXPECT_EQ(d.Command1->BackColor(), 0x112233u);
        EXPECT_EQ(d.Command2->BackColor(), 0x445566u);
        // The swatches show the colours on their faces, with no caption.
        for (StyleButton *swatch : {d.Command1, d.Command2}) {
            EXPECT_EQ(swatch->Caption(), "");
            EXPECT_EQ(faceColour(*swatch), swatch->BackColor()) << swatch->objectName().toStdString();
        }
        EXPECT_EQ(d.Combo1->Text(), "Direction :");
        EXPECT_EQ(d.Combo1->ToolTipText(), "Select Sroll Direction ");
        EXPECT_EQ(d.Text2->ToolTipText(), "Select Sroll Speed");
        EXPECT_EQ(d.Command5->Caption(), " FONT");
        EXPECT_EQ(d.Command3->ToolTipText(), "Select Scroll  Background Picture");
    });
    // Closed, it is unloaded: the next use makes a new one with its design values.
    EXPECT_FALSE(app().hasForm25());
    // form25() creates the dialog when none is loaded, so the hasForm25() check has to come before
    // this line. The texts read here are the design values and not the "Hello" and "40" set above.
    EXPECT_TRUE(app().form25().isHidden());
    EXPECT_EQ(app().form25().Text1->Text(), "Enter Your Data Here.");
    EXPECT_EQ(app().form25().Text2->Text(), "0");
}

// The order of the list and the stored codes differ in the first two rows: row 0 stores "1" and
// row 1 stores "0", while rows 2 and 3 store their own number. Code that used ListIndex as the
// direction would swap the first two.
TEST_F(ScrollDialogTest, DirectionsFollowTheListNotTheCodes)
{
    inDialog([&](Form25 &d) {
        const struct
        {
            // The code is kept in the element's Text. Word wrap goes with it and is on for codes
            // "2" and "3" only.
            const char *code;
            bool wrap;
        } rows[] = {{"1", false}, {"0", false}, {"2", true}, {"3", true}};
        d.Combo1->setFocus();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            QTest::keyClick(d.Combo1, Qt::Key_Down);
            // The first Down lands on row 0, so the list opens with no row selected. A wrong row
            // stops the steps here, as the comparisons that follow would use the wrong code.
            ASSERT_EQ(d.Combo1->ListIndex(), i);
            EXPECT_EQ(scroll->Text(), rows[i].code);
            EXPECT_EQ(scroll->WordWrap(), rows[i].wrap);
        }
    });
}

// Each key is applied at once, not when the box is left: "2" gives 2, "25" gives 25, and "250" is
// over the limit, so it raises the prompt and the element stays at 25.
TEST_F(ScrollDialogTest, SpeedIsTakenKeyByKeyUpTo200)
{
    (void)scroll->setInterval(0); // the box opens on "0"
    inDialog([&](Form25 &d) {
        // With the caret before the "0", the backspace would delete nothing and the next key would
        // make "20" instead of "2".
        QTest::keyClick(d.Text2->editor(), Qt::Key_End); // the user puts the caret after the "0"
        type(*d.Text2, QStringLiteral("\b"));            // empty: the speed stays
        EXPECT_EQ(scroll->Interval(), 0);
        type(*d.Text2, QStringLiteral("2"));
        EXPECT_EQ(scroll->Interval(), 2);
        type(*d.Text2, QStringLiteral("5"));
        EXPECT_EQ(scroll->Interval(), 25);
        EXPECT_TRUE(fakes.prompts->shown.empty());
        type(*d.Text2, QStringLiteral("0"));
        // An ASSERT, because the next line reads the first prompt and needs it to exist.
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text, "Enter Speed between 0 and 200");
        // The refused text stays in the box for the user to correct, so from here the box and the
        // element disagree: 250 against 25.
        EXPECT_EQ(d.Text2->Text(), "250");
        EXPECT_EQ(scroll->Interval(), 25);
        // Letters and signs never reach the box; a pasted text that is no number changes nothing.
        d.Text2->setText(QString());
        type(*d.Text2, QStringLiteral("a-+."));
        EXPECT_EQ(d.Text2->Text(), "");
        // setText() goes around the key filter, as a paste does. Read as a floating-point number,
        // "1e2" would be 100 and within the range, so the 25 that stays shows that this form is
        // not accepted.
        d.Text2->setText(QStringLiteral("1e2"));
        EXPECT_EQ(scroll->Interval(), 25);
        d.Text2->setText(QString());
        type(*d.Text2, QStringLiteral("0"));
        // Zero is the lower limit and is accepted. Coming from 25, it also tells a speed that was
        // set from one that was left alone.
        EXPECT_EQ(scroll->Interval(), 0);
    });
}

// Three keys give four characters, so the caret ends at 4. The "b" typed after the quote shows
// where the caret was put: between the apostrophes it would have given a'b'.
TEST_F(ScrollDialogTest, AQuoteTypedBecomesTwoApostrophesWithTheCaretAfterThem)
{
    inDialog([&](Form25 &d) {
        d.Text1->setText(QString());
        type(*d.Text1, QStringLiteral("a\"b"));
        EXPECT_EQ(d.Text1->Text(), "a''b");
        EXPECT_EQ(scroll->Caption(), "a''b");
        EXPECT_EQ(d.Text1->SelStart(), 4);
    });
}

TEST_F(ScrollDialogTest, ColourCancelChangesNothingAndTheNextDialogStartsOnTheLastChoice)
{
    scroll->setBackColor(0x112233);
    // The answers are used up in the order of the clicks: background cancelled, text colour
    // 0x00FF00, background cancelled again. The last one shows that a cancel does not apply the
    // colour just chosen for the text to the background.
    fakes.dialogs->colors = {std::nullopt, 0x00FF00, std::nullopt};
    inDialog([&](Form25 &d) {
        clickOn(*d.Command1);
        EXPECT_EQ(scroll->BackColor(), 0x112233u);
        EXPECT_EQ(d.Command1->BackColor(), 0x112233u);
        clickOn(*d.Command2);
        EXPECT_EQ(scroll->ForeColor(), 0x00FF00u);
        EXPECT_EQ(d.Command2->BackColor(), 0x00FF00u);
        clickOn(*d.Command1);
        EXPECT_EQ(scroll->BackColor(), 0x112233u);
    });
}

// The stored file is compared with the bytes of the chosen one, so the picture has to be copied as
// a file and not decoded and written anew.
TEST_F(ScrollDialogTest, AJpegIsStoredByteForByteAndANonPictureLeavesItAlone)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Writing a JPEG depends on Qt's image plugin. Without it there would be no valid picture to
    // choose, so the test stops here.
    ASSERT_TRUE(image.save(&buffer, "JPG"));
    const QString chosen = projectFolder() + QStringLiteral("/outside/back.jpg");
    writeFile(chosen, jpeg);
    const QString junk = projectFolder() + QStringLiteral("/outside/notes.txt");
    writeFile(junk, QByteArray("no picture"));
    // One answer for each of the three clicks below: a real picture, a text file and a cancel.
    // After the first, the stored file and the shown picture must stay the same.
    fakes.dialogs->files = {chosen, junk, std::nullopt};
    inDialog([&](Form25 &d) {
        clickOn(*d.Command3);
        EXPECT_EQ(readFile(storedPicture()), jpeg);
        EXPECT_EQ(scroll->Picture().width(), 40);
        clickOn(*d.Command3);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text, "Invalid picture");
        EXPECT_EQ(readFile(storedPicture()), jpeg);
        EXPECT_EQ(scroll->Picture().width(), 40);
        clickOn(*d.Command3); // cancelled
        EXPECT_EQ(readFile(storedPicture()), jpeg);
    });
    EXPECT_TRUE(fakes.dialogs->asked.contains(
        "open:|All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*"));
}

TEST_F(ScrollDialogTest, TheFontButtonOpensTheFontDialogOwnedByIt)
{
    FontChoice f;
    f.name = QStringLiteral("DejaVu Sans");
    f.size = 14;
    fakes.dialogs->fonts.push_back(f);
    inDialog([&](Form25 &d) {
        clickOn(*d.Command5);
        // Modal: the click returns after the apply and the close.
        EXPECT_EQ(scroll->FontName(), "DejaVu Sans");
        EXPECT_DOUBLE_EQ(scroll->Font()->size(), 14);
        // The font dialog is already gone while the scroll dialog is still open, since this runs
        // within its steps.
        EXPECT_EQ(Form18::loaded(app()), nullptr);
    });
}

TEST_F(ScrollDialogTest, SaveAndReloadKeepEverySetting)
{
    fakes.dialogs->colors = {0x0000FF, 0x00FFFF};
    FontChoice f;
    f.name = QStringLiteral("DejaVu Sans");
    f.size = 14;
    fakes.dialogs->fonts.push_back(f);
    inDialog([&](Form25 &d) {
        // The box is emptied first, as the keys would otherwise join the text the dialog opened
        // with.
        d.Text1->setText(QString());
        type(*d.Text1, QStringLiteral("News"));
        d.Text2->setText(QString());
        type(*d.Text2, QStringLiteral("75"));
        d.Combo1->setFocus();
        // Four presses end on the last row, whose code is "3".
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(d.Combo1, Qt::Key_Down);
        clickOn(*d.Command1);
        clickOn(*d.Command2);
        clickOn(*d.Command5);
    });
    ASSERT_TRUE(form.Save().ok());
    form.LoadOpen();
    // The element is looked up again by its index after the load, so that the checks do not depend
    // on the pointer the fixture took before it.
    Scroll *again = form.Scroll1.find(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Caption(), "News");
    EXPECT_EQ(again->Interval(), 75);
    EXPECT_EQ(again->Text(), "3");
    EXPECT_EQ(again->BackColor(), 0x0000FFu);
    EXPECT_EQ(again->ForeColor(), 0x00FFFFu);
    EXPECT_EQ(again->FontName(), "DejaVu Sans");
    EXPECT_DOUBLE_EQ(again->Font()->size(), 14);
}

} // namespace
} // namespace plendra::test
