/*
 * Checks the panel fields that move and size pictures, animated pictures and labels on the page.
 * Each test loads elements into the page's control arrays, writes the selection into the page's
 * own fields, types into a panel field and then reads the element and the outline Shape1. A typed
 * number is written times 15, and the outline stands 100 outside the element on each side, so it
 * is 200 wider and higher. The selection has to be written before the typing, because each
 * keystroke acts on whatever is selected at that moment.
 */
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "designer/usercontrol1.h"
#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "support/appfixture.h"

#include <QTest>

namespace plendra::test {
namespace {

// Shows both windows, since the tests send real keys and clicks to the panel and read whether the
// outline on the page is visible.
class PictureLabelFieldsTest : public AppFixture
{
protected:
    PictureLabelFieldsTest() : form(app().form1()), panel(app().form2())
    {
        app().mdiForm1().show();
        panel.show();
    }

    // Takes the element's own units, 15 to each unit typed in a field: a left of 600 corresponds
    // to a typed 40. The array keeps the element; the test only borrows the reference.
    template <typename T>
    T &load(ControlArray<T> &array, int index, float left, float top, float width, float height)
    {
        T *element = array.load(index).value();
        EXPECT_TRUE(element->Move(left, top, width, height));
        return *element;
    }

    // What the designer's selection writes for the kinds of these fields (it never fills them).
    void selectPicture(const QString &index = QStringLiteral("1"))
    {
        // picc holds the index within the pictures, and the 0 in img makes the fields use it.
        form.picc.setText(index);
        form.copy_id.setText(kind::Picture);
        form.img.setText(QStringLiteral("0"));
    }
    void selectAnimated()
    {
        // An animated picture has its index in gaf and is chosen by 1 in img.
        form.gaf.setText(QStringLiteral("1"));
        form.copy_id.setText(kind::AnimatedPicture);
        form.img.setText(QStringLiteral("1"));
    }
    // Leaves img alone, because the label fields find their element through lb.
    void selectLabel(const QString &index = QStringLiteral("1"))
    {
        form.lb.setText(index);
        form.copy_id.setText(kind::Label);
    }

    // Moves the caret to the end first, so keys are added to what the field holds: "1" followed by
    // "0" makes 10, and the element is written after each key.
    void type(TextBox *field, const QString &keys)
    {
        field->setFocus();
        QTest::keyClick(field->editor(), Qt::Key_End);
        QTest::keyClicks(field->editor(), keys);
    }
    void clickInto(TextBox *field) { QTest::mouseClick(field->editor(), Qt::LeftButton); }

    // Puts the outline at a place no test expects and hides it, so an outline seen later must have
    // been drawn by the step in between.
    void parkOutline()
    {
        (void)form.Shape1->Move(10, 20, 30, 40);
        form.Shape1->setVisible(false);
    }

    Form1 &form;
    Form2 &panel;
};

TEST_F(PictureLabelFieldsTest, PictureFieldsWriteThePictureAndFrameItAfterwards)
{
    Image &picture = load(form.pic, 1, 600, 600, 900, 900);
    // A value in a field that the picture's changes must not touch; it is read again after them.
    panel.Text43->setText(QStringLiteral("40"));
    selectPicture();
    type(panel.Text17, QStringLiteral("1"));
    EXPECT_FLOAT_EQ(picture.Left(), 15);
    type(panel.Text17, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(picture.Left(), 150);
    // 10 * 15 = 150 for the picture, less 100 for the outline.
    EXPECT_FLOAT_EQ(form.Shape1->Left(), 50); // framed after the write
    EXPECT_TRUE(form.Shape1->Visible());
    EXPECT_EQ(panel.Text43->Text(), "40");

    type(panel.Text18, QStringLiteral("20"));
    type(panel.Text19, QStringLiteral("30"));
    type(panel.Text20, QStringLiteral("50"));
    EXPECT_FLOAT_EQ(picture.Top(), 300);
    EXPECT_FLOAT_EQ(picture.Height(), 450);
    EXPECT_FLOAT_EQ(picture.Width(), 750);
    // 50 * 15 = 750, plus 100 on either side.
    EXPECT_FLOAT_EQ(form.Shape1->Width(), 950);

    // Only digits and Backspace go in.
    type(panel.Text20, QStringLiteral("a-. "));
    EXPECT_EQ(panel.Text20->Text(), "50");
    QTest::keyClick(panel.Text20->editor(), Qt::Key_Backspace);
    // "50" becomes "5", and 5 * 15 = 75, so deleting a digit writes as typing does.
    EXPECT_FLOAT_EQ(picture.Width(), 75);
}

TEST_F(PictureLabelFieldsTest, AnimatedPictureTakesAZeroHeight)
{
    PictureBox &gif = load(form.gif, 1, 600, 600, 900, 900);
    selectAnimated();
    type(panel.Text19, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(gif.Height(), 0);
    // Only the two margins of 100 are left around a height of 0.
    EXPECT_FLOAT_EQ(form.Shape1->Height(), 200);

    // A click frames it where it is, and changes nothing.
    parkOutline();
    clickInto(panel.Text18);
    EXPECT_TRUE(form.Shape1->Visible());
    EXPECT_FLOAT_EQ(form.Shape1->Top(), 500);
    EXPECT_FLOAT_EQ(gif.Top(), 600);
}

TEST_F(PictureLabelFieldsTest, PictureFieldsChooseByImgAlone)
{
    Image &picture = load(form.pic, 1, 600, 600, 900, 900);
    PictureBox &gif = load(form.gif, 1, 600, 600, 900, 900);
    // A picture selected, but the designer's img still at its start value.
    form.picc.setText(QStringLiteral("1"));
    form.copy_id.setText(kind::Picture);
    // The start value 2 is neither 0 nor 1, so neither element may be written or framed, whatever
    // copy_id says.
    ASSERT_EQ(form.img.text(), "2");
    parkOutline();
    type(panel.Text17, QStringLiteral("7"));
    clickInto(panel.Text17);
    EXPECT_FLOAT_EQ(picture.Left(), 600);
    EXPECT_FLOAT_EQ(gif.Left(), 600);
    EXPECT_FALSE(form.Shape1->Visible());

    // img, not the kind code, picks the animated picture.
    form.gaf.setText(QStringLiteral("1"));
    form.img.setText(QStringLiteral("1"));
    type(panel.Text17, QStringLiteral("0"));
    // The 7 typed earlier is still in the field, so the 0 makes it 70, and 70 * 15 = 1050.
    EXPECT_FLOAT_EQ(gif.Left(), 1050);
    EXPECT_FLOAT_EQ(picture.Left(), 600);
}

TEST_F(PictureLabelFieldsTest, LabelFieldsTakeAnyTextAndWriteOnlyNumbers)
{
    Label &label = load(form.Label1, 1, 300, 300, 900, 300);
    selectLabel();
    type(panel.Text25, QStringLiteral("1"));
    EXPECT_FLOAT_EQ(label.Width(), 15);
    parkOutline();
    type(panel.Text25, QStringLiteral("a"));
    EXPECT_EQ(panel.Text25->Text(), "1a");
    // "1a" is no number, so the width stays at the 15 written for "1".
    EXPECT_FLOAT_EQ(label.Width(), 15);
    EXPECT_TRUE(form.Shape1->Visible()); // drawn again all the same
    EXPECT_FLOAT_EQ(form.Shape1->Width(), 215);

    type(panel.Text28, QStringLiteral("10"));
    type(panel.Text27, QStringLiteral("20"));
    type(panel.Text26, QStringLiteral("3"));
    EXPECT_FLOAT_EQ(label.Left(), 150);
    EXPECT_FLOAT_EQ(label.Top(), 300);
    EXPECT_FLOAT_EQ(label.Height(), 45);

    // Another label selected keeps its geometry until a field changes.
    Label &second = load(form.Label1, 2, 1200, 1200, 600, 600);
    // Selecting does not refill the fields here, so Text28 still holds the first label's 10. The 0
    // typed next makes it 100, which puts the second label at 1500.
    selectLabel(QStringLiteral("2"));
    EXPECT_EQ(panel.Text28->Text(), "10");
    EXPECT_FLOAT_EQ(second.Left(), 1200);
    type(panel.Text28, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(second.Left(), 1500);
    EXPECT_FLOAT_EQ(label.Left(), 150);
}

TEST_F(PictureLabelFieldsTest, LabelFieldClickParksTheResizerAndFramesTheLabel)
{
    Label &label = load(form.Label1, 1, 300, 300, 900, 300);
    selectLabel();
    // Bound and shown as if the label were being resized, so the click has something to put away.
    form.Resizer->setBoundControl(&label);
    form.Resizer->setVisible(true);
    parkOutline();
    clickInto(panel.Text26);
    EXPECT_FALSE(form.Resizer->isVisible());
    EXPECT_TRUE(form.Shape1->Visible());
    EXPECT_FLOAT_EQ(form.Shape1->Left(), 200);
    EXPECT_FLOAT_EQ(label.Left(), 300);
}

TEST_F(PictureLabelFieldsTest, NothingMovesAfterADelete)
{
    Label &first = load(form.Label1, 1, 300, 300, 900, 300);
    load(form.Label1, 2, 1200, 1200, 600, 600);
    Image &picture = load(form.pic, 1, 600, 600, 900, 900);
    selectLabel();
    form.t.setText(QStringLiteral("5")); // delete: the second label fills slot 1
    ASSERT_TRUE(form.copy_id.text().isEmpty());
    ASSERT_EQ(form.lb.text(), "1");
    // Read after the delete, because slot 1 now has the second label's geometry, as the width of
    // 600 below confirms.
    const float left = first.Left(), top = first.Top();
    parkOutline();
    for (TextBox *field : {panel.Text25, panel.Text26, panel.Text27, panel.Text28})
        type(field, QStringLiteral("4"));
    clickInto(panel.Text28);
    EXPECT_FLOAT_EQ(first.Left(), left);
    EXPECT_FLOAT_EQ(first.Top(), top);
    EXPECT_FLOAT_EQ(first.Width(), 600);

    // The index and img name a valid picture again, but copy_id is still empty, and that alone
    // must hold the picture fields back.
    form.picc.setText(QStringLiteral("1"));
    form.img.setText(QStringLiteral("0"));
    for (TextBox *field : {panel.Text17, panel.Text18, panel.Text19, panel.Text20})
        type(field, QStringLiteral("4"));
    clickInto(panel.Text17);
    EXPECT_FLOAT_EQ(picture.Left(), 600);
    EXPECT_FLOAT_EQ(picture.Width(), 900);
    EXPECT_FALSE(form.Shape1->Visible());
}

TEST_F(PictureLabelFieldsTest, AnOverflowingNumberWritesNothing)
{
    Label &label = load(form.Label1, 1, 300, 300, 900, 300);
    Image &picture = load(form.pic, 1, 600, 600, 900, 900);
    selectLabel();
    // 1E+38 fits in a float, but 15 times as much is past its limit of about 3.4E+38. The old
    // width must stay.
    panel.Text25->setText(QStringLiteral("1E+38"));
    EXPECT_FLOAT_EQ(label.Width(), 900);
    panel.Text28->setText(QStringLiteral("-1E+38"));
    EXPECT_FLOAT_EQ(label.Left(), 300);
    selectPicture();
    // The picture fields accept digits only, so the large number is written out in full.
    panel.Text20->setText(QStringLiteral("99999999999999999999999999999999999999"));
    EXPECT_FLOAT_EQ(picture.Width(), 900);
}

} // namespace
} // namespace plendra::test
