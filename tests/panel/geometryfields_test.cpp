/*
 * Checks how the panel's four number fields move and size the element selected on the page. A
 * selection is a kind code in copy_id plus an index in that kind's own box, and both must be set
 * before the fields, because any change of a field's text is applied at once to the element they
 * name. Fields count pixels and elements twips, 15 to the pixel. Shape1 is the outline, drawn 100
 * twips outside the element, so its position tells whether it was drawn before or after the write.
 */
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "panel/geometry/geometryfields.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"

#include <QCoreApplication>
#include <QTest>
#include <cmath>

namespace plendra::test {
namespace {

// Works on the application's own page and panel, held by reference. Both windows are shown first,
// because keyboard focus and painting need visible widgets.
class GeometryFieldsTest : public AppFixture
{
protected:
    GeometryFieldsTest() : form(app().form1()), panel(app().form2())
    {
        app().mdiForm1().show();
        panel.show();
    }

    // Loads index 1, the index select() writes, so an array's element made here is the one a later
    // select() names. Sizes and places are in twips.
    template <typename T> T &load(ControlArray<T> &array, float left, float top, float width, float height)
    {
        T *element = array.load(1).value();
        EXPECT_TRUE(element->Move(left, top, width, height));
        return *element;
    }

    // What a selection on the page does: the kind and the index first, then Left, Top, Height and Width
    // as whole panel pixels taken downward.
    void select(const QString &kind, HiddenBox &indexBox, const Control &element)
    {
        form.copy_id.setText(kind);
        indexBox.setText(QStringLiteral("1"));
        // Rounds down, below zero too: 100 twips give 6, and -10 give -1 where cutting off the
        // fraction would give 0.
        const auto pixels = [](float twips) { return QString::number(std::floor(twips / 15.0f)); };
        panel.Text43->setText(pixels(element.Left()));
        panel.Text44->setText(pixels(element.Top()));
        panel.Text46->setText(pixels(element.Height()));
        panel.Text45->setText(pixels(element.Width()));
    }

    void type(TextBox *field, const QString &keys)
    {
        field->setFocus();
        QTest::keyClicks(field->editor(), keys);
    }
    // The field emptied (which writes nothing), then the number typed key by key.
    void retype(TextBox *field, const QString &keys)
    {
        field->setText(QString());
        field->setFocus();
        // Every key applies by itself: "20" first writes 2 pixels, 30 twips, and then 20 pixels,
        // 300 twips. Limits and outline positions in the tests depend on these steps in between.
        QTest::keyClicks(field->editor(), keys);
    }

    void expectGeometry(const Control &c, float left, float top, float width, float height)
    {
        EXPECT_FLOAT_EQ(c.Left(), left);
        EXPECT_FLOAT_EQ(c.Top(), top);
        EXPECT_FLOAT_EQ(c.Width(), width);
        EXPECT_FLOAT_EQ(c.Height(), height);
    }

    // Puts the outline where drawing cannot land by chance: a left of 10 would frame an element at
    // 110 twips, which is no whole pixel. Hiding it also lets a later drawing show by its
    // visibility.
    void parkOutline()
    {
        (void)form.Shape1->Move(10, 20, 30, 40);
        form.Shape1->setVisible(false);
    }
    void expectParkedOutline()
    {
        EXPECT_FLOAT_EQ(form.Shape1->Left(), 10);
        EXPECT_FLOAT_EQ(form.Shape1->Top(), 20);
        EXPECT_FALSE(form.Shape1->Visible());
    }

    Form1 &form;
    Form2 &panel;
};

TEST_F(GeometryFieldsTest, SelectionSnapsToWholePixelsAndTypingMovesAtEveryKey)
{
    // Chosen so that three values snap and one does not: 100 becomes 6 pixels or 90 twips, 50
    // becomes 3 or 45, 1000 becomes 66 or 990, while 375 is exactly 25 pixels.
    StyleButton &button = load(form.Command1, 100, 50, 1000, 375);
    select(kind::Button, form.tagg, button);
    EXPECT_EQ(panel.Text43->Text(), "6");
    EXPECT_EQ(panel.Text44->Text(), "3");
    EXPECT_EQ(panel.Text45->Text(), "66");
    EXPECT_EQ(panel.Text46->Text(), "25");
    expectGeometry(button, 90, 45, 990, 375);

    panel.Text43->setFocus();
    // Moves the caret behind the "6", so the "7" is appended and the field reads 67, which is 1005
    // twips.
    QTest::keyClick(panel.Text43->editor(), Qt::Key_End);
    QTest::keyClicks(panel.Text43->editor(), QStringLiteral("7"));
    EXPECT_EQ(panel.Text43->Text(), "67");
    EXPECT_FLOAT_EQ(button.Left(), 1005);
    // The outline was drawn before the write: it frames the old place.
    EXPECT_FLOAT_EQ(form.Shape1->Left(), -10);
    EXPECT_TRUE(form.Shape1->Visible());
}

TEST_F(GeometryFieldsTest, KeyFilterPassesOnlyDigitsAndBackspace)
{
    StyleButton &button = load(form.Command1, 150, 150, 300, 300);
    select(kind::Button, form.tagg, button);
    for (TextBox *field : {panel.Text43, panel.Text44, panel.Text45, panel.Text46}) {
        SCOPED_TRACE(field->objectName().toStdString());
        const QString before = field->Text();
        field->setFocus();
        QTest::keyClick(field->editor(), Qt::Key_End);
        QTest::keyClicks(field->editor(), QStringLiteral("a-.,+ x"));
        QTest::keyClick(field->editor(), Qt::Key_Return);
        EXPECT_EQ(field->Text(), before);
        QTest::keyClick(field->editor(), Qt::Key_Backspace);
        EXPECT_EQ(field->Text(), before.left(before.size() - 1));
        // The fields start as 10, 10, 20 and 20, so a "0" restores what Backspace took. In between
        // the element really has 1 or 2 pixels there.
        QTest::keyClicks(field->editor(), QStringLiteral("0"));
        EXPECT_EQ(field->Text(), before.left(before.size() - 1) + "0");
    }
    expectGeometry(button, 150, 150, 300, 300); // "10" back to "10" each time

    // The handler takes the key code by reference and refuses a key by setting it to 0. 45 is the
    // minus sign; 8 is Backspace, which must come through unchanged.
    int keyAscii = 45;
    GeometryFields::Text43_KeyPress(keyAscii);
    EXPECT_EQ(keyAscii, 0);
    keyAscii = 8;
    GeometryFields::Text43_KeyPress(keyAscii);
    EXPECT_EQ(keyAscii, 8);
}

TEST_F(GeometryFieldsTest, LimitsOfShapesAndPictureButtonsAreStrict)
{
    Shaper &shape = load(form.Shaper1, 600, 600, 600, 600);
    select(kind::Shape, form.shpe, shape);
    parkOutline();
    // 5 pixels are refused and 6 are taken, in place as well as in size, so a shape needs more
    // than 5. The accepted 6 gives 90 twips.
    for (TextBox *field : {panel.Text43, panel.Text44, panel.Text45, panel.Text46})
        retype(field, QStringLiteral("5"));
    expectGeometry(shape, 600, 600, 600, 600);
    for (TextBox *field : {panel.Text43, panel.Text44, panel.Text45, panel.Text46})
        retype(field, QStringLiteral("6"));
    expectGeometry(shape, 90, 90, 90, 90);
    expectParkedOutline(); // shapes have no outline

    ShapedButton &picture = load(form.imageover, 600, 600, 600, 600);
    select(kind::PictureButton, form.Text7, picture);
    // Passes through "1" and then "10", both refused, so the size stays at 600. "11" is the first
    // size taken, 165 twips; the limit does not hold for the place, where 3 pixels give 45.
    retype(panel.Text45, QStringLiteral("10"));
    retype(panel.Text46, QStringLiteral("10"));
    expectGeometry(picture, 600, 600, 600, 600);
    retype(panel.Text45, QStringLiteral("11"));
    retype(panel.Text46, QStringLiteral("11"));
    retype(panel.Text43, QStringLiteral("3"));
    expectGeometry(picture, 45, 600, 165, 165);
    expectParkedOutline();
}

TEST_F(GeometryFieldsTest, EachKindTakesItsCoordinateWithItsOutlineTiming)
{
    Label &label = load(form.Label1, 300, 300, 900, 300);
    select(kind::Label, form.lb, label);
    retype(panel.Text45, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(label.Width(), 0);

    PictureBox &flash = load(form.Picture2, 600, 600, 1500, 1500);
    select(kind::Flash, form.fas, flash);
    // The outline ends at 300 - 100 = 200. Had it been drawn before the last write, it would frame
    // the "2" at 30 twips and stand at -70.
    retype(panel.Text43, QStringLiteral("20"));
    EXPECT_FLOAT_EQ(flash.Left(), 300);
    EXPECT_FLOAT_EQ(form.Shape1->Left(), 200); // drawn after the write

    FileListBox &files = load(form.File, 450, 450, 1500, 1500);
    select(kind::FileList, form.fle, files);
    // The opposite order to the flash element: the "1" puts the list at 15 twips, and the outline
    // for the "10" is drawn from there, 15 - 100 = -85, before the list moves to 150.
    retype(panel.Text44, QStringLiteral("10"));
    EXPECT_FLOAT_EQ(files.Top(), 150);
    EXPECT_FLOAT_EQ(form.Shape1->Top(), -85); // framed where the "1" had put it

    Scroll &scroll = load(form.Scroll1, 450, 450, 1500, 600);
    select(kind::ScrollText, form.sc_rol, scroll);
    retype(panel.Text46, QStringLiteral("30"));
    EXPECT_FLOAT_EQ(scroll.Height(), 450);

    // Negative numbers come from the selection only.
    panel.Text43->setText(QStringLiteral("-2"));
    // Setting the text goes round the key filter, which would drop the minus sign: -2 pixels are
    // -30 twips.
    EXPECT_FLOAT_EQ(scroll.Left(), -30);
}

TEST_F(GeometryFieldsTest, NothingHappensWithoutAServedSelection)
{
    StyleButton &button = load(form.Command1, 300, 300, 600, 600);
    Control &timer = load(form.Picture3, 300, 300, 600, 600);
    // A timer keeps its own fixed size whatever it is given.
    const float timerWidth = timer.Width(), timerHeight = timer.Height();
    // Leaves the button's index box at "1" for all the cases below, where only the kind code
    // changes. A write that went by a stale index would move the button.
    select(kind::Button, form.tagg, button);

    const struct
    {
        // A reference member may be bound to the temporary QString() here because brace
        // initialisation of an aggregate extends its life to that of the array. A constructor
        // would leave it dangling.
        const QString &kind;
        HiddenBox *box;
    } cases[] = {
        {QString(), nullptr}, {kind::Timer, &form.tme}, {kind::Comment, nullptr}, {kind::Player, nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        form.copy_id.setText(c.kind);
        if (c.box)
            c.box->setText(QStringLiteral("1"));
        parkOutline();
        for (TextBox *field : {panel.Text43, panel.Text44, panel.Text45, panel.Text46})
            retype(field, QStringLiteral("7"));
        expectGeometry(button, 300, 300, 600, 600);
        expectGeometry(timer, 300, 300, timerWidth, timerHeight);
        expectParkedOutline();
    }
}

TEST_F(GeometryFieldsTest, TextThatIsNoNumberWritesNothingButStillFrames)
{
    StyleButton &button = load(form.Command1, 300, 300, 600, 600);
    select(kind::Button, form.tagg, button);
    // Two of these fail by size: 1e38 fits a float, but 15 times as much does not, and 3.4e40 is
    // already too large by itself. They are set as text because the key filter would refuse the
    // letters.
    const char *texts[] = {"", "1e38", "x", "3.4e40"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        // Parked again for each text, so every one of them has to draw the outline itself, at 300
        // - 100 = 200.
        parkOutline();
        panel.Text43->setText(QString::fromLatin1(text));
        EXPECT_FLOAT_EQ(button.Left(), 300);
        EXPECT_FLOAT_EQ(form.Shape1->Left(), 200);
        EXPECT_TRUE(form.Shape1->Visible());
    }

    // A missing rich-text view: its outline fails and is passed over, and nothing is written.
    form.copy_id.setText(kind::RichText);
    form.rtf.setText(QStringLiteral("3"));
    parkOutline();
    panel.Text44->setText(QStringLiteral("12"));
    expectParkedOutline();
    // The failed lookup of element 3, which was never loaded, must not end the application.
    EXPECT_FALSE(app().hasEnded());
}

// A huge size typed key by key (every size on the way applies) costs no image beyond what the page
// shows: each control keeps only its shown part, and the page paints at once.
TEST_F(GeometryFieldsTest, AHugeSizeTypedIntoWidthAndHeightKeepsOnlyTheShownPart)
{
    StyleButton &button = load(form.Command1, 300, 300, 1500, 450);
    // Loaded directly because load() makes index 1 only, and this second button needs index 2
    // beside the first.
    StyleButton &clear = *form.Command1.load(2).value();
    EXPECT_TRUE(clear.Move(300, 1200, 1500, 450));
    clear.setButtonType(11); // also keeps a copy of what lies beneath
    GradientLabel &gradient = load(form.GradientLabel1, 300, 2100, 1500, 450);
    PictureBox &animated = load(form.gif, 300, 3000, 1500, 450);
    Shaper &shape = load(form.Shaper1, 300, 3900, 1500, 450);
    Label &label = load(form.Label1, 300, 4800, 1500, 450);
    Image &picture = load(form.pic, 2000, 300, 1500, 450);
    LinkLabel &link = load(form.lnk, 2000, 1200, 1500, 450);
    Scroll &scroll = load(form.Scroll1, 2000, 2100, 1500, 450);
    ShapedButton &pictureButton = load(form.imageover, 2000, 3000, 1500, 450);
    // Elements left hidden would be skipped when the page is painted, and the test would prove
    // nothing about them.
    for (QWidget *w : std::initializer_list<QWidget *>{&button, &clear, &gradient, &animated, &shape, &label,
                                                       &picture, &link, &scroll, &pictureButton})
        w->show();
    const struct
    {
        const char *name;
        const QString &kind;
        HiddenBox &indexBox;
        Control &element;
        int index;
    } selected[] = {
        {"button", kind::Button, form.tagg, button, 1},
        {"button with the clear look", kind::Button, form.tagg, clear, 2},
        {"gradient label", kind::Gradient, form.gin, gradient, 1},
        {"animated picture", kind::AnimatedPicture, form.gaf, animated, 1},
        {"shape", kind::Shape, form.shpe, shape, 1},
        {"label", kind::Label, form.lb, label, 1},
        {"picture", kind::Picture, form.picc, picture, 1},
        {"link label", kind::LinkLabel, form.tnk, link, 1},
        {"scrolling text", kind::ScrollText, form.sc_rol, scroll, 1},
        {"picture button", kind::PictureButton, form.Text7, pictureButton, 1},
    };
    for (const auto &s : selected) {
        SCOPED_TRACE(s.name);
        form.copy_id.setText(s.kind);
        // Written from the row, as the two buttons share one kind and one index box. select()
        // would name element 1 for both.
        s.indexBox.setText(QString::number(s.index));
        const auto pixels = [](float twips) { return QString::number(std::floor(twips / 15.0f)); };
        panel.Text43->setText(pixels(s.element.Left()));
        panel.Text44->setText(pixels(s.element.Top()));
        panel.Text46->setText(pixels(s.element.Height()));
        panel.Text45->setText(pixels(s.element.Width()));
        retype(panel.Text45, QStringLiteral("99999999"));
        retype(panel.Text46, QStringLiteral("99999999"));
        // A lower bound, since 99999999 pixels are 1499999985 twips, which a float cannot hold
        // exactly.
        EXPECT_GT(s.element.Width(), 1e8f);
        EXPECT_GT(s.element.Height(), 1e8f);
        // The page paints everything on it, the huge control too.
        EXPECT_FALSE(form.grab().isNull());
        QCoreApplication::processEvents();
    }
    const QRect page = form.rect();
    for (UserControl *c : {static_cast<UserControl *>(&button), static_cast<UserControl *>(&clear),
                           static_cast<UserControl *>(&gradient)}) {
        SCOPED_TRACE(c->objectName().toStdString());
        // Qt limits a widget to 16777215 pixels a side by default, so the width is not compared
        // with the typed number; over a million still shows that the control itself is huge.
        EXPECT_GT(c->width(), 1000000);
        // The image covers just the part that shows, so its memory is bounded by the page and not
        // by the typed size.
        EXPECT_EQ(c->imageArea(), c->visibleArea());
        EXPECT_EQ(c->image().size(), c->imageArea().size());
        EXPECT_LE(c->image().width(), page.width());
        EXPECT_LE(c->image().height(), page.height());
    }
    // The clear look holds a second image, the copy of what lies beneath, and that one has to stay
    // within the page too.
    EXPECT_LE(clear.backgroundCopy().width(), page.width());
    EXPECT_LE(clear.backgroundCopy().height(), page.height());
    EXPECT_LE(animated.image().width(), page.width());
    EXPECT_LE(animated.image().height(), page.height());
}

} // namespace
} // namespace plendra::test
