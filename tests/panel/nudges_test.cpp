/*
 * Checks how the panel's eight buttons, and the arrow keys sent to the page form, move and size
 * the selected object, and when the outline around it is redrawn. Two tables hold the kinds and
 * the buttons with their expected effect. A test selects an object by its index box and kind code,
 * gives it known bounds, nudges it and compares bounds and outline. One nudge is 15 units, and the
 * outline stands 100 units outside the object on each side. Where the outline is parked first,
 * that comes after selecting and placing, so that what it shows afterwards is the nudge's own
 * doing.
 */
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "designer/usercontrol1.h"
#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace plendra::test {
namespace {

// Where the outline lands compared with the nudge. None leaves it alone, Before frames the old
// bounds and After the new ones: moving an object right from Left 600 puts the outline's Left at
// 500 with Before and at 515 with After.
enum class Timing { None, Before, After };

struct Kind
{
    const char *name;
    const QString &code;
    Timing timing;
    bool sized; // whether the size buttons serve it
};

// Tests below pick rows by position (0 button, 2 label, 4 text box, 12 Flash movie, 13 shape), so
// a new row belongs at the end. Label and hot spot share a kind code, and select() tells them
// apart by the name "hot spot", which must therefore keep its spelling.
const Kind kNudgeKinds[] = {
    {"button", kind::Button, Timing::Before, true},
    {"picture", kind::Picture, Timing::Before, true},
    {"label", kind::Label, Timing::Before, true},
    {"hot spot", kind::Label, Timing::Before, true},
    {"text box", kind::TextBox, Timing::Before, true},
    {"picture button", kind::PictureButton, Timing::None, true},
    {"link label", kind::LinkLabel, Timing::Before, true},
    {"file list", kind::FileList, Timing::Before, false},
    {"animated picture", kind::AnimatedPicture, Timing::Before, false},
    {"scrolling text", kind::ScrollText, Timing::None, true},
    {"option button", kind::Option, Timing::Before, true},
    {"rich-text view", kind::RichText, Timing::Before, true},
    {"Flash movie", kind::Flash, Timing::After, true},
    {"shape", kind::Shape, Timing::None, true},
    {"web view", kind::Web, Timing::Before, true},
    {"media player", kind::Player, Timing::None, true},
    {"gradient label", kind::Gradient, Timing::Before, true},
};

struct Button
{
    // A pointer to member, so the table can be built before there is a panel; tests resolve it
    // with panel.*b.button.
    StyleButton *Form2::*button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    float dLeft, dTop, dWidth, dHeight;
};

// Plain arrows move and Shift with an arrow sizes. Each row changes one of the four values by 15,
// so the other three also prove that nothing else moved.
const Button kButtons[] = {
    {&Form2::Command10, Qt::Key_Up, Qt::NoModifier, 0, -15, 0, 0},
    {&Form2::Command6, Qt::Key_Down, Qt::NoModifier, 0, 15, 0, 0},
    {&Form2::Command2, Qt::Key_Right, Qt::NoModifier, 15, 0, 0, 0},
    {&Form2::Command4, Qt::Key_Left, Qt::NoModifier, -15, 0, 0, 0},
    {&Form2::Command13, Qt::Key_Up, Qt::ShiftModifier, 0, 0, 0, -15},
    {&Form2::Command14, Qt::Key_Down, Qt::ShiftModifier, 0, 0, 0, 15},
    {&Form2::Command11, Qt::Key_Right, Qt::ShiftModifier, 0, 0, 15, 0},
    {&Form2::Command12, Qt::Key_Left, Qt::ShiftModifier, 0, 0, -15, 0},
};

class NudgesTest : public AppFixture
{
protected:
    // The base fixture is built first, so app() can already hand out the forms bound here. The
    // windows are shown before a test clicks on the panel.
    NudgesTest() : form(app().form1()), panel(app().form2())
    {
        app().mdiForm1().show();
        panel.show();
    }

    // The object of a kind, loaded as element 1 (the media player is the page's own) and selected as
    // the designer selects it: the index first, then the kind code.
    Control &select(const Kind &k)
    {
        const QString one = QStringLiteral("1");
        Control *c = nullptr;
        HiddenBox *box = nullptr;
        const QString &code = k.code;
        // Generic because the arrays hold different control types. Element 1 is reused when an
        // earlier round has loaded it: the first test selects each row of the kinds table 16
        // times, by eight buttons and two ways of pressing.
        const auto take = [&](auto &array, HiddenBox &indexBox) {
            c = array.find(1) ? array.find(1) : array.load(1).value();
            box = &indexBox;
        };
        if (code == kind::Button)
            take(form.Command1, form.tagg);
        else if (code == kind::Picture)
            take(form.pic, form.picc);
        else if (code == kind::Label) {
            take(form.Label1, form.lb);
            // Set on each selection, since label and hot spot are the same element 1 and the
            // previous round may have left the other's border.
            form.Label1.find(1)->setBorderStyle(QString::fromLatin1(k.name) == "hot spot" ? 1 : 0);
        } else if (code == kind::TextBox)
            take(form.txt, form.txtt);
        else if (code == kind::PictureButton)
            take(form.imageover, form.Text7);
        else if (code == kind::LinkLabel)
            take(form.lnk, form.tnk);
        else if (code == kind::FileList)
            take(form.File, form.fle);
        else if (code == kind::AnimatedPicture)
            take(form.gif, form.gaf);
        else if (code == kind::ScrollText)
            take(form.Scroll1, form.sc_rol);
        else if (code == kind::Option)
            take(form.o, form.opt);
        else if (code == kind::RichText)
            take(form.rt, form.rtf);
        else if (code == kind::Flash)
            take(form.Picture2, form.fas);
        else if (code == kind::Shape)
            take(form.Shaper1, form.shpe);
        else if (code == kind::Web)
            take(form.web, form.webt);
        else if (code == kind::Gradient)
            take(form.GradientLabel1, form.gin);
        else
            c = form.mb;
        // The media player has no index box, so box stays null for it.
        if (box)
            box->setText(one);
        form.copy_id.setText(code);
        return *c;
    }

    void parkOutline()
    {
        (void)form.Shape1->Move(10, 20, 30, 40);
        form.Shape1->setVisible(false);
    }

    // Takes the object's bounds, not the outline's: 600, 900, 1200, 600 expects an outline at 500,
    // 800 with size 1400 by 800.
    void expectOutlineAround(float left, float top, float width, float height)
    {
        EXPECT_TRUE(form.Shape1->Visible());
        EXPECT_FLOAT_EQ(form.Shape1->Left(), left - 100);
        EXPECT_FLOAT_EQ(form.Shape1->Top(), top - 100);
        EXPECT_FLOAT_EQ(form.Shape1->Width(), width + 200);
        EXPECT_FLOAT_EQ(form.Shape1->Height(), height + 200);
    }

    // The parked place, 10 and 20, is far from any outline expected in these tests, so finding it
    // there and hidden means that the nudge did not touch it.
    void expectParkedOutline()
    {
        EXPECT_FALSE(form.Shape1->Visible());
        EXPECT_FLOAT_EQ(form.Shape1->Left(), 10);
        EXPECT_FLOAT_EQ(form.Shape1->Top(), 20);
    }

    // Keys go to the page form, not to the panel that owns the buttons.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&form, key, modifiers);
    }

    Form1 &form;
    Form2 &panel;
};

TEST_F(NudgesTest, EveryKindAndButtonByClickAndByKey)
{
    for (const Kind &k : kNudgeKinds) {
        for (const Button &b : kButtons) {
            for (const bool byKey : {false, true}) {
                SCOPED_TRACE(std::string(k.name) + " " + (panel.*b.button)->objectName().toStdString() +
                             (byKey ? " by key" : " by click"));
                // The panel's fields show something of their own; nudges never touch them.
                form.copy_id.setText(QString());
                // Four different values, so a field that was rewritten or swapped shows up. They
                // are filled in while the kind code is empty, so that filling them cannot act on
                // the object of the previous round.
                const QStringList fields{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                         QStringLiteral("10")};
                panel.Text43->setText(fields[0]);
                panel.Text44->setText(fields[1]);
                panel.Text45->setText(fields[2]);
                panel.Text46->setText(fields[3]);

                Control &c = select(k);
                // The previous round moved or sized the same element, so each round starts again
                // from these bounds.
                ASSERT_TRUE(c.Move(600, 900, 1200, 600));
                parkOutline();

                if (byKey)
                    press(b.key, b.modifiers);
                else
                    QTest::mouseClick(panel.*b.button, Qt::LeftButton);

                // A size button on a kind that is not sized must do nothing at all. For the file
                // list, Command11 leaves the width at 1200 and the outline parked, while Command2
                // still moves it from 600 to 615.
                const bool served = k.sized || (b.dWidth == 0 && b.dHeight == 0);
                const float left = 600 + (served ? b.dLeft : 0), top = 900 + (served ? b.dTop : 0);
                const float width = 1200 + (served ? b.dWidth : 0), height = 600 + (served ? b.dHeight : 0);
                EXPECT_FLOAT_EQ(c.Left(), left);
                EXPECT_FLOAT_EQ(c.Top(), top);
                EXPECT_FLOAT_EQ(c.Width(), width);
                EXPECT_FLOAT_EQ(c.Height(), height);

                if (!served || k.timing == Timing::None)
                    expectParkedOutline();
                else if (k.timing == Timing::Before)
                    expectOutlineAround(600, 900, 1200, 600);
                else
                    expectOutlineAround(left, top, width, height);

                EXPECT_EQ(panel.Text43->Text(), fields[0]);
                EXPECT_EQ(panel.Text44->Text(), fields[1]);
                EXPECT_EQ(panel.Text45->Text(), fields[2]);
                EXPECT_EQ(panel.Text46->Text(), fields[3]);
                // The panel's mov box is back at "0" once the nudge is done.
                EXPECT_EQ(panel.mov.text(), "0");
            }
        }
    }
}

// Follows the outline over repeated steps. With a Before kind it stays one step behind, so two
// presses from Top 1000 leave the label at 970 and the outline placed for 985; with the Flash
// movie there is no lag.
TEST_F(NudgesTest, OutlineTrailsALabelAndFollowsAFlashMovie)
{
    Control &label = select(kNudgeKinds[2]);
    ASSERT_TRUE(label.Move(300, 1000, 600, 300));
    press(Qt::Key_Up);
    EXPECT_FLOAT_EQ(form.Shape1->Top(), 900); // placed for Top 1000
    EXPECT_FLOAT_EQ(label.Top(), 985);
    press(Qt::Key_Up);
    EXPECT_FLOAT_EQ(form.Shape1->Top(), 885); // placed for Top 985
    EXPECT_FLOAT_EQ(label.Top(), 970);

    Control &flash = select(kNudgeKinds[12]);
    ASSERT_TRUE(flash.Move(600, 600, 1500, 1500));
    QTest::mouseClick(panel.Command2, Qt::LeftButton);
    EXPECT_FLOAT_EQ(flash.Left(), 615);
    EXPECT_FLOAT_EQ(form.Shape1->Left(), 515); // placed for Left 615
}

TEST_F(NudgesTest, NoLimitsOfTheirOwnAndNoEditModeNeeded)
{
    // The nudges have to work with this box unchecked.
    form.Check1->setChecked(false);
    Control &button = select(kNudgeKinds[0]);
    ASSERT_TRUE(button.Move(300, 0, 600, 300));
    // Starts at Top 0, so the step has to cross the page's edge to -15.
    press(Qt::Key_Up);
    EXPECT_FLOAT_EQ(button.Top(), -15);

    Control &shape = select(kNudgeKinds[13]);
    ASSERT_TRUE(shape.Move(0, 0, 15, 15));
    // One step takes Left from 0 to -15. The two Shift presses then take the width from 15 to 0
    // and leave it there, as a second step would make it negative.
    press(Qt::Key_Left);
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(shape.Left(), -15);
    EXPECT_FLOAT_EQ(shape.Width(), 0);
}

TEST_F(NudgesTest, SizesStopAtZeroWithoutAPrompt)
{
    Control &label = select(kNudgeKinds[2]);
    ASSERT_TRUE(label.Move(300, 300, 600, 15));
    QTest::mouseClick(panel.Command13, Qt::LeftButton);
    EXPECT_FLOAT_EQ(label.Height(), 0);
    QTest::mouseClick(panel.Command13, Qt::LeftButton);
    EXPECT_FLOAT_EQ(label.Height(), 0);
    // The second click placed this outline although the height could not shrink further: 0 plus
    // 200. After the first click, placed for height 15, it would have been 215.
    EXPECT_FLOAT_EQ(form.Shape1->Height(), 200); // placed for height 0
    EXPECT_TRUE(fakes.prompts->shown.empty());

    Control &button = select(kNudgeKinds[0]);
    ASSERT_TRUE(button.Move(300, 300, 0, 300));
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(button.Width(), 0);
    EXPECT_FLOAT_EQ(form.Shape1->Width(), 200);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(NudgesTest, CustomControlsSizedToZeroAndBelowPaintAndSurvive)
{
    for (const Kind &k : kNudgeKinds) {
        SCOPED_TRACE(k.name);
        if (!k.sized)
            continue;
        Control &c = select(k);
        ASSERT_TRUE(c.Move(300, 300, 15, 15));
        // The first round takes both sizes from 15 to 0, the second tries to go below. Grabbing
        // the widget after each round forces it to paint at that size; what it paints does not
        // matter here.
        for (int i = 0; i < 2; ++i) {
            press(Qt::Key_Left, Qt::ShiftModifier);
            press(Qt::Key_Up, Qt::ShiftModifier);
            (void)c.widget()->grab();
        }
        EXPECT_FLOAT_EQ(c.Width(), 0);
        EXPECT_FLOAT_EQ(c.Height(), 0);
        // Growing back by one step shows that the control still works after having had no size:
        // both sides return to 15 and the grab yields an image again.
        press(Qt::Key_Right, Qt::ShiftModifier);
        press(Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_FALSE(c.widget()->grab().isNull());
        EXPECT_FLOAT_EQ(c.Width(), 15);
    }
}

TEST_F(NudgesTest, NothingSelectedOrNoMoveCodeDoesNothing)
{
    Control &button = select(kNudgeKinds[0]);
    ASSERT_TRUE(button.Move(300, 300, 600, 300));
    // Rows with a null mov change the kind code and then try every button and key. The others keep
    // one kind code and write directly into the mov box, which the buttons and keys would
    // otherwise do.
    const struct
    {
        const char *copyId;
        const char *mov; // null: click every button instead
    } cases[] = {
        {"", nullptr}, {"abc", nullptr}, {"77", nullptr}, {"7", nullptr},
        {"1", "5"},    {"1", "10"},      {"1", "up"},     {"1", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.copyId) + " / " + (c.mov ? c.mov : "clicks"));
        form.copy_id.setText(QString::fromLatin1(c.copyId));
        parkOutline();
        if (c.mov) {
            panel.mov.setText(QString::fromLatin1(c.mov));
        } else {
            for (const Button &b : kButtons)
                QTest::mouseClick(panel.*b.button, Qt::LeftButton);
            for (const Button &b : kButtons)
                press(b.key, b.modifiers);
        }
        EXPECT_FLOAT_EQ(button.Left(), 300);
        EXPECT_FLOAT_EQ(button.Top(), 300);
        EXPECT_FLOAT_EQ(button.Width(), 600);
        EXPECT_FLOAT_EQ(button.Height(), 300);
        expectParkedOutline();
        // The box returns to "0" even after a text that is no move code, such as "up" or "10".
        EXPECT_EQ(panel.mov.text(), "0");
    }
}

TEST_F(NudgesTest, CtrlOrAltWithAnArrowDoesNothingAndRepeatsStepEachTime)
{
    Control &text = select(kNudgeKinds[4]);
    ASSERT_TRUE(text.Move(300, 300, 600, 300));
    // Only the key of each row is used here; the row's own modifiers are replaced by the ones
    // under test, so each arrow is sent twice per combination.
    for (const auto modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
          Qt::ControlModifier | Qt::ShiftModifier})
        for (const Button &b : kButtons)
            press(b.key, modifiers);
    EXPECT_FLOAT_EQ(text.Left(), 300);
    EXPECT_FLOAT_EQ(text.Top(), 300);
    EXPECT_FLOAT_EQ(text.Width(), 600);
    EXPECT_FLOAT_EQ(text.Height(), 300);

    // Holding a key down: the first press and its auto-repeats each step.
    for (int i = 0; i < 4; ++i) {
        // Events are built by hand because keyClick cannot mark a press as an auto-repeat. The
        // first round is a fresh press, the other three are repeats.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), i > 0);
        QApplication::sendEvent(&form, &down);
        QKeyEvent wider(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier, QString(), i > 0);
        QApplication::sendEvent(&form, &wider);
    }
    // Four steps of 15 on each value: 300 becomes 360 and 600 becomes 660.
    EXPECT_FLOAT_EQ(text.Left(), 360);
    EXPECT_FLOAT_EQ(text.Width(), 660);
}

// The label stays loaded as element 1 while its index box says 9, so neither the key nor the click
// finds an object to change, and that must pass without a prompt.
TEST_F(NudgesTest, AFailingStepLeavesTheObjectAndTheOutlineDrawnBeforeIt)
{
    Control &label = select(kNudgeKinds[2]);
    ASSERT_TRUE(label.Move(300, 300, 600, 300));
    // The index box names no loaded element.
    form.lb.setText(QStringLiteral("9"));
    parkOutline();
    press(Qt::Key_Down);
    QTest::mouseClick(panel.Command14, Qt::LeftButton);
    EXPECT_FLOAT_EQ(label.Top(), 300);
    EXPECT_FLOAT_EQ(label.Height(), 300);
    // The outline operation skips its failing steps and still shows the outline where it was.
    EXPECT_TRUE(form.Shape1->Visible());
    EXPECT_FLOAT_EQ(form.Shape1->Left(), 10);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

} // namespace
} // namespace plendra::test
