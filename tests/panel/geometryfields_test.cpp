#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "panel/geometry/geometryfields.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"

#include <QTest>
#include <cmath>

namespace plendra::test {
namespace {

class GeometryFieldsTest : public AppFixture
{
protected:
    GeometryFieldsTest() : form(app().form1()), panel(app().form2())
    {
        app().mdiForm1().show();
        panel.show();
    }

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
        QTest::keyClicks(field->editor(), keys);
    }

    void expectGeometry(const Control &c, float left, float top, float width, float height)
    {
        EXPECT_FLOAT_EQ(c.Left(), left);
        EXPECT_FLOAT_EQ(c.Top(), top);
        EXPECT_FLOAT_EQ(c.Width(), width);
        EXPECT_FLOAT_EQ(c.Height(), height);
    }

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
    StyleButton &button = load(form.Command1, 100, 50, 1000, 375);
    select(kind::Button, form.tagg, button);
    EXPECT_EQ(panel.Text43->Text(), "6");
    EXPECT_EQ(panel.Text44->Text(), "3");
    EXPECT_EQ(panel.Text45->Text(), "66");
    EXPECT_EQ(panel.Text46->Text(), "25");
    expectGeometry(button, 90, 45, 990, 375);

    panel.Text43->setFocus();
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
        QTest::keyClicks(field->editor(), QStringLiteral("0"));
        EXPECT_EQ(field->Text(), before.left(before.size() - 1) + "0");
    }
    expectGeometry(button, 150, 150, 300, 300); // "10" back to "10" each time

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
    for (TextBox *field : {panel.Text43, panel.Text44, panel.Text45, panel.Text46})
        retype(field, QStringLiteral("5"));
    expectGeometry(shape, 600, 600, 600, 600);
    for (TextBox *field : {panel.Text43, panel.Text44, panel.Text45, panel.Text46})
        retype(field, QStringLiteral("6"));
    expectGeometry(shape, 90, 90, 90, 90);
    expectParkedOutline(); // shapes have no outline

    ShapedButton &picture = load(form.imageover, 600, 600, 600, 600);
    select(kind::PictureButton, form.Text7, picture);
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
    retype(panel.Text43, QStringLiteral("20"));
    EXPECT_FLOAT_EQ(flash.Left(), 300);
    EXPECT_FLOAT_EQ(form.Shape1->Left(), 200); // drawn after the write

    FileListBox &files = load(form.File, 450, 450, 1500, 1500);
    select(kind::FileList, form.fle, files);
    retype(panel.Text44, QStringLiteral("10"));
    EXPECT_FLOAT_EQ(files.Top(), 150);
    EXPECT_FLOAT_EQ(form.Shape1->Top(), -85); // framed where the "1" had put it

    Scroll &scroll = load(form.Scroll1, 450, 450, 1500, 600);
    select(kind::ScrollText, form.sc_rol, scroll);
    retype(panel.Text46, QStringLiteral("30"));
    EXPECT_FLOAT_EQ(scroll.Height(), 450);

    // Negative numbers come from the selection only.
    panel.Text43->setText(QStringLiteral("-2"));
    EXPECT_FLOAT_EQ(scroll.Left(), -30);
}

TEST_F(GeometryFieldsTest, NothingHappensWithoutAServedSelection)
{
    StyleButton &button = load(form.Command1, 300, 300, 600, 600);
    Control &timer = load(form.Picture3, 300, 300, 600, 600);
    // A timer keeps its own fixed size whatever it is given.
    const float timerWidth = timer.Width(), timerHeight = timer.Height();
    select(kind::Button, form.tagg, button);

    const struct
    {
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
    const char *texts[] = {"", "1e38", "x", "3.4e40"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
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
    EXPECT_FALSE(app().hasEnded());
}

} // namespace
} // namespace plendra::test
