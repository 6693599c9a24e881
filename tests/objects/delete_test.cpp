/*
 * Checks how objects are deleted from a page. The tests add objects by command, put a kind into
 * copy_id and an index into that kind's own hidden box, then send command 5. A delete moves the
 * highest-numbered object's settings and files into the emptied place and removes the last index,
 * so most checks delete a low number and look there for the last one's values. Other tests cover
 * selections that name nothing, and the mover and sizing handles, which must let go of the object.
 */
#include "objectstest.h"

#include "designer/kindcodes.h"
#include "designer/usercontrol1.h"
#include "panel/form2.h"
#include "toolkit/frame.h"

#include <QFileInfo>

namespace plendra::test {
namespace {

class DeleteTest : public ObjectsTest
{
protected:
    // Buttons 1 to count, each with its own caption, place, colours, actions and tool tip.
    void addButtons(int count)
    {
        // Needs a page without buttons, as it counts on the i-th add getting index i. The values
        // depend on i, so a moved button can be recognised: number 4 lies at 400, 800 and measures
        // 1004 by 404.
        for (int i = 1; i <= count; ++i) {
            command(QStringLiteral("6"));
            auto &b = button(i);
            b.setCaption(QStringLiteral("Go %1").arg(i));
            (void)b.Move(100 * i, 200 * i, 1000 + i, 400 + i);
            b.setBackColor(rgb(i, 0, 0));
            b.setForeColor(rgb(0, i, 0));
            b.setForeOver(rgb(0, 0, 99));
            b.setTag(QStringLiteral("actions %1").arg(i));
            b.setToolTipText(QStringLiteral("tip %1").arg(i));
        }
    }
    StyleButton &button(int i) { return static_cast<StyleButton &>(*element(kind::Button, i)); }
    // The box is a parameter because the kinds keep their selected index in different boxes, such
    // as tagg for buttons and txtt for text boxes. The wrong box would leave the delete without
    // the intended index.
    void select(const QString &code, HiddenBox &box, const QString &index)
    {
        box.setText(index);
        form.copy_id.setText(code);
    }
};

TEST_F(DeleteTest, TheSecondOfFourButtonsTakesTheFourthsSettingsAndFiles)
{
    addButtons(4);
    app().form2().Frame2->show();
    const Picture four = Picture::fromImage(QImage(3, 3, QImage::Format_RGB32));
    button(4).setPictureNormal(four);
    // The two buttons have different sets of files, so one delete shows three outcomes: but.pic
    // exists for both and is replaced, ovr.pic exists for 2 alone and disappears, and btcur.ico
    // exists for 4 alone and is created for 2.
    writePicture(data(QStringLiteral("1P2but.pic")), Qt::red);
    writePicture(data(QStringLiteral("1P2ovr.pic")), Qt::red);
    writePicture(data(QStringLiteral("1P4but.pic")), Qt::blue);
    writePicture(data(QStringLiteral("1p4btcur.ico")), Qt::yellow);
    select(kind::Button, form.tagg, QStringLiteral("2"));
    command(QStringLiteral("5"));

    // The template and three buttons remain.
    EXPECT_EQ(form.Command1.Count(), 4);
    EXPECT_FALSE(form.Command1.exists(4));
    StyleButton &slot = button(2);
    EXPECT_EQ(slot.Caption(), "Go 4");
    EXPECT_FLOAT_EQ(slot.Left(), 400);
    EXPECT_FLOAT_EQ(slot.Top(), 800);
    EXPECT_FLOAT_EQ(slot.Width(), 1004);
    EXPECT_FLOAT_EQ(slot.Height(), 404);
    EXPECT_EQ(slot.BackColor(), rgb(4, 0, 0));
    EXPECT_EQ(slot.ForeColor(), rgb(0, 4, 0));
    // All buttons were given rgb(0, 0, 99) here, so this value shows that the slot's ForeOver is
    // set from the moved button's ForeColor and is not copied.
    EXPECT_EQ(slot.ForeOver(), rgb(0, 4, 0));
    EXPECT_EQ(slot.Tag(), "actions 4");
    EXPECT_EQ(slot.ToolTipText(), "tip 4");
    EXPECT_TRUE(slot.PictureNormal().isSameObject(four));
    // The slot's files are the fourth's; a role the fourth had no file for is gone.
    EXPECT_EQ(readFile(data(QStringLiteral("1P2but.pic"))), readFile(data(QStringLiteral("1P4but.pic"))));
    EXPECT_FALSE(QFileInfo::exists(data(QStringLiteral("1P2ovr.pic"))));
    EXPECT_TRUE(QFileInfo::exists(data(QStringLiteral("1p2btcur.ico"))));
    // The files are copied, not renamed, so those of index 4 outlive the delete. The add further
    // down has to clear them.
    EXPECT_TRUE(QFileInfo::exists(data(QStringLiteral("1P4but.pic"))));
    EXPECT_TRUE(form.copy_id.text().isEmpty());
    EXPECT_FALSE(form.Resizer->isVisible());
    EXPECT_TRUE(app().form2().Frame2->isHidden()); // it showed the deleted button
    EXPECT_EQ(form.n.text(), "3");

    // A later button at index 4 shows none of the files the deleted one left there.
    command(QStringLiteral("6"));
    saveAndReload();
    EXPECT_TRUE(button(4).PictureNormal().isNull());
    // Blue is the colour written for button 4. After the reload it can only come from the file
    // copied to 1P2but.pic.
    EXPECT_EQ(centreOf(button(2).PictureNormal()), 0x0000FFu);
    EXPECT_EQ(button(2).Caption(), "Go 4");
}

TEST_F(DeleteTest, CodesThatNameNoKindOnlyEmptyTheSelection)
{
    addButtons(2);
    for (const char *code : {"01", "1.0", "7", "6085", "11,3"}) {
        SCOPED_TRACE(code);
        // A marker text: a rewrite of the box during the delete would replace it. The index 1
        // names an existing button, so the code alone is what stops the delete.
        form.n.setText(QStringLiteral("untouched"));
        select(QString::fromLatin1(code), form.tagg, QStringLiteral("1"));
        command(QStringLiteral("5"));
        EXPECT_TRUE(form.copy_id.text().isEmpty());
        EXPECT_EQ(form.Command1.Count(), 3);
        EXPECT_EQ(form.n.text(), "untouched");
    }
    // Nothing selected: nothing at all happens.
    command(QStringLiteral("5"));
    EXPECT_EQ(form.Command1.Count(), 3);
    EXPECT_EQ(form.n.text(), "untouched");
}

TEST_F(DeleteTest, AnIndexBoxThatNamesNoObjectDeletesNothing)
{
    addButtons(2);
    // In turn: nothing, the template, one past the last button, no number, and a fraction, which
    // must not be rounded to a button. As nothing is deleted, the two buttons serve for all five.
    for (const char *index : {"", "0", "3", "x", "1.5"}) {
        SCOPED_TRACE(index);
        select(kind::Button, form.tagg, QString::fromLatin1(index));
        command(QStringLiteral("5"));
        EXPECT_EQ(form.Command1.Count(), 3);
        EXPECT_EQ(button(2).Caption(), "Go 2");
    }
}

TEST_F(DeleteTest, TheLastObjectGoesWithItsFilesAndTheMoverLetsGoOfIt)
{
    addButtons(2);
    writePicture(data(QStringLiteral("1P2but.pic")), Qt::red);
    // The mover is bound to the very button that is about to go. Afterwards it must point to the
    // form, so that it holds no control that has been removed.
    form.Resizer->setBoundControl(&button(2));
    form.Resizer->show();
    select(kind::Button, form.tagg, QStringLiteral("2"));
    command(QStringLiteral("5"));
    EXPECT_FALSE(form.Command1.exists(2));
    EXPECT_EQ(button(1).Caption(), "Go 1");
    EXPECT_FALSE(QFileInfo::exists(data(QStringLiteral("1P2but.pic"))));
    EXPECT_EQ(form.Resizer->BoundControl(), &form);
    EXPECT_FALSE(form.Resizer->isVisible());
}

TEST_F(DeleteTest, NoHandleStaysShownOrBoundAfterAnyKind)
{
    // Shapes and picture buttons too: the mover and the sizing handles both let go, so no handle drag
    // after the delete can size the object that moved into the emptied place.
    command(QStringLiteral("14"));
    command(QStringLiteral("14"));
    // The kinds differ on purpose: two shapes and two buttons, where the last moves into place 1,
    // but a single picture button, where nothing is left to move.
    command(QStringLiteral("123"));
    addButtons(2);
    const struct
    {
        QString code;
        HiddenBox Form1::*box;
    } cases[] = {
        {kind::Shape, &Form1::shpe}, {kind::PictureButton, &Form1::Text7}, {kind::Button, &Form1::tagg}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        Control *slot = element(c.code, 1);
        form.Resizer->setBoundControl(slot);
        form.Resizer->show();
        // Pressing and releasing at the same point selects the object without moving it, which
        // leaves the sizing handles shown. The two asserts below confirm this; otherwise the
        // checks after the delete would pass without proving anything.
        form.BeginDrag(slot, 1, slot->widget()->mapToGlobal(QPoint(2, 2)));
        form.Form_MouseUp(1, 0, 0, 0, slot->widget()->mapToGlobal(QPoint(2, 2)));
        ASSERT_EQ(form.dragControl(), slot);
        ASSERT_FALSE(form.picHandle.find(0)->isHidden());
        select(c.code, form.*c.box, QStringLiteral("1"));
        command(QStringLiteral("5"));
        EXPECT_FALSE(form.Resizer->isVisible());
        EXPECT_EQ(form.Resizer->BoundControl(), &form);
        EXPECT_EQ(form.dragControl(), nullptr);
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(form.picHandle.find(i)->isHidden()) << i;
    }
    // The template and the shape that moved to index 1 remain, while the picture buttons are back
    // to their template.
    EXPECT_EQ(form.Shaper1.Count(), 2);
    EXPECT_EQ(form.imageover.Count(), 1);
}

TEST_F(DeleteTest, ALabelWhoseLastIsAHotSpotBecomesAHotSpot)
{
    // The label becomes number 1 and the hot spot number 2, as both share one array. Deleting 1
    // must carry over the empty caption, the border and the appearance, or the slot would still
    // look like a label.
    command(QStringLiteral("7"));
    command(QStringLiteral("44"));
    select(kind::Label, form.lb, QStringLiteral("1"));
    command(QStringLiteral("5"));
    const auto &slot = static_cast<Label &>(*element(kind::Label, 1));
    EXPECT_TRUE(slot.Caption().isEmpty());
    EXPECT_EQ(slot.BorderStyle(), 1);
    EXPECT_EQ(slot.Appearance(), 1);
    EXPECT_EQ(form.Label1.Count(), 2);
}

TEST_F(DeleteTest, TheMovedObjectKeepsEverySettingThePageFileStores)
{
    command(QStringLiteral("13"));
    command(QStringLiteral("13"));
    auto &last = static_cast<TextBox &>(*element(kind::TextBox, 2));
    last.setTag(QStringLiteral("its actions"));
    last.setExpectedInputText(QStringLiteral("secret"));
    last.setToolTipText(QStringLiteral("type here"));
    last.setFontItalic(true);
    last.setFontUnderline(true);
    last.setAlignment(2);
    command(QStringLiteral("2030"));
    command(QStringLiteral("2030"));
    auto &gradient = static_cast<GradientLabel &>(*element(kind::Gradient, 2));
    gradient.setTag(QStringLiteral("gradient actions"));
    gradient.setCaptionAlignment(2);
    gradient.setTextShadowColour(rgb(1, 2, 3));
    command(QStringLiteral("777"));
    command(QStringLiteral("777"));
    writePicture(data(QStringLiteral("1P2scro.pic")), Qt::red);

    select(kind::TextBox, form.txtt, QStringLiteral("1"));
    command(QStringLiteral("5"));
    select(kind::Gradient, form.gin, QStringLiteral("1"));
    command(QStringLiteral("5"));
    select(kind::ScrollText, form.sc_rol, QStringLiteral("1"));
    command(QStringLiteral("5"));
    // Reloading after all three deletes means that the values below must have reached object 1 and
    // the page file too. The text TextBox(2) at index 1 shows that the second object was the one
    // kept.
    saveAndReload();

    const auto &text = static_cast<TextBox &>(*element(kind::TextBox, 1));
    EXPECT_EQ(text.Text(), "TextBox(2)");
    EXPECT_EQ(text.Tag(), "its actions");
    EXPECT_EQ(text.ExpectedInputText(), "secret");
    EXPECT_EQ(text.ToolTipText(), "type here");
    EXPECT_TRUE(text.FontItalic());
    EXPECT_TRUE(text.FontUnderline());
    EXPECT_EQ(text.Alignment(), 2);
    const auto &g = static_cast<GradientLabel &>(*element(kind::Gradient, 1));
    EXPECT_EQ(g.Tag(), "gradient actions");
    EXPECT_EQ(g.CaptionAlignment(), 2);
    EXPECT_EQ(g.TextShadowColour(), rgb(1, 2, 3));
    EXPECT_EQ(readFile(data(QStringLiteral("1P1scro.pic"))), readFile(data(QStringLiteral("1P2scro.pic"))));
}

} // namespace
} // namespace plendra::test
