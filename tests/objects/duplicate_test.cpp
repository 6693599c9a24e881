/*
 * Drives the page canvas's duplicate command and checks what a copy takes from its source, what it
 * takes from the kind's template and what it leaves alone. A test first adds objects through the
 * command box, then names a source by its kind code in copy_id and its index in that kind's own
 * box, and sends command 4. The new index comes back in the same box and copy_id is emptied, so a
 * second duplicate has to fill both again.
 */
#include "objectstest.h"

#include "designer/kindcodes.h"
#include "designer/usercontrol1.h"

#include <QFileInfo>

namespace plendra::test {
namespace {

class DuplicateTest : public ObjectsTest
{
protected:
    // Each setText runs the command, even when the code is the same as the one before, so four
    // rounds of "6" give buttons 1 to 4.
    void add(const char *code, int times)
    {
        for (int i = 0; i < times; ++i)
            command(QString::fromLatin1(code));
    }
    // The box must be the one that belongs to the kind in code, for example tagg for buttons or lb
    // for labels. Both values have to be in place before "4" is set, because setting it runs the
    // command at once.
    void duplicate(const QString &code, HiddenBox &box, const QString &index)
    {
        box.setText(index);
        form.copy_id.setText(code);
        command(QStringLiteral("4"));
    }
};

TEST_F(DuplicateTest, AButtonIsCopiedBelowItselfWithItsPictureFiles)
{
    form.page.setText(QStringLiteral("3"));
    add("6", 4);
    // element() returns a plain Control pointer, so the cast is unchecked: the kind code and the
    // class must belong together and the index must exist.
    auto &source = static_cast<StyleButton &>(*element(kind::Button, 2));
    (void)source.Move(120, 300, 1935, 495);
    source.setForeColor(rgb(0, 0, 200));
    source.setForeOver(rgb(200, 0, 0));
    source.setToolTipText(QStringLiteral("a tip"));
    source.setTag(QStringLiteral("its actions"));
    source.Font()->setSize(12.75);
    QImage face(6, 6, QImage::Format_RGB32);
    face.fill(Qt::red);
    source.setPictureNormal(Picture::fromImage(face));
    // QImage detaches when it is filled, so reusing face leaves the normal picture red and makes
    // only the second one blue.
    face.fill(Qt::blue);
    source.setPictureOver(Picture::fromImage(face));
    // Shown beforehand so that the visibility check after the copy can tell "left alone" from "was
    // hidden anyway".
    form.Resizer->show();

    // Source 2 of 4 is copied, so index 5 shows that the copy goes after the last button and not
    // next to its source.
    duplicate(kind::Button, form.tagg, QStringLiteral("2"));
    auto &copy = static_cast<StyleButton &>(*element(kind::Button, 5));
    EXPECT_FLOAT_EQ(copy.Left(), 120);
    // The source's top plus its height plus a gap of 50: 300 + 495 + 50 = 845.
    EXPECT_FLOAT_EQ(copy.Top(), 845);
    EXPECT_FLOAT_EQ(copy.Width(), 1935);
    EXPECT_FLOAT_EQ(copy.Height(), 495);
    EXPECT_EQ(copy.Caption(), "Button(2)");
    EXPECT_EQ(copy.ForeColor(), rgb(0, 0, 200));
    // The hover colour is not copied from the source's ForeOver (200, 0, 0); the copy has its
    // normal text colour there.
    EXPECT_EQ(copy.ForeOver(), rgb(0, 0, 200));
    EXPECT_EQ(copy.ToolTipText(), "a tip");
    EXPECT_EQ(copy.Tag(), "its actions");
    EXPECT_DOUBLE_EQ(copy.Font()->size(), 12.75);
    // The font has equal values but is an object of its own, so changing one button's font leaves
    // the other's alone. The picture object, in contrast, is shared.
    EXPECT_NE(copy.Font().get(), source.Font().get());
    EXPECT_TRUE(copy.PictureNormal().isSameObject(source.PictureNormal()));
    // File names are built from page number, "P" and index, so button 5 on page 3 owns 3P5but.pic
    // and 3P5ovr.pic.
    EXPECT_EQ(centreOf(Picture::load(data(QStringLiteral("3P5but.pic"))).valueOr({})), 0xFF0000u);
    EXPECT_EQ(centreOf(Picture::load(data(QStringLiteral("3P5ovr.pic"))).valueOr({})), 0x0000FFu);
    EXPECT_EQ(form.tagg.text(), "5");
    EXPECT_TRUE(form.copy_id.text().isEmpty());
    EXPECT_TRUE(form.Resizer->isVisible()); // buttons leave the mover alone
    EXPECT_EQ(form.n.text(), "5");

    // Twice from the same source: both copies stand at the same place.
    duplicate(kind::Button, form.tagg, QStringLiteral("2"));
    EXPECT_FLOAT_EQ(static_cast<StyleButton &>(*element(kind::Button, 6)).Top(), 845);
}

TEST_F(DuplicateTest, PictureButtonFilesAreCopiedAsFarAsTheyExist)
{
    form.page.setText(QStringLiteral("2"));
    add("123", 3);
    writePicture(data(QStringLiteral("2P1Normal.pic")), Qt::red);
    writePicture(data(QStringLiteral("2P1Over.pic")), Qt::blue);
    // The cursor file's name has a small p where the picture files have a capital one, which
    // matters on a case-sensitive file system.
    writePicture(data(QStringLiteral("2p1cucur.ico")), Qt::green);
    duplicate(kind::PictureButton, form.Text7, QStringLiteral("1"));
    EXPECT_EQ(readFile(data(QStringLiteral("2P4Normal.pic"))),
              readFile(data(QStringLiteral("2P1Normal.pic"))));
    EXPECT_EQ(readFile(data(QStringLiteral("2P4Over.pic"))), readFile(data(QStringLiteral("2P1Over.pic"))));
    EXPECT_EQ(readFile(data(QStringLiteral("2p4cucur.ico"))), readFile(data(QStringLiteral("2p1cucur.ico"))));
    // The source has no Down file, so none appears for the copy, and the gap is passed over
    // without a prompt.
    EXPECT_FALSE(QFileInfo::exists(data(QStringLiteral("2P4Down.pic"))));
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_EQ(form.Text7.text(), "4");
}

TEST_F(DuplicateTest, AnAnimatedPictureCopiesItsGifAndShowsItsPicture)
{
    add("62", 1);
    auto &source = static_cast<PictureBox &>(*element(kind::AnimatedPicture, 1));
    // The bytes are BMP despite the name, since writePicture fixes the format. The copy is
    // compared byte for byte, so the content need not be a GIF.
    writePicture(data(QStringLiteral("1P1.gif")), Qt::red);
    source.setPicture(Picture::load(data(QStringLiteral("1P1.gif"))).valueOr({}));
    duplicate(kind::AnimatedPicture, form.gaf, QStringLiteral("1"));
    EXPECT_EQ(readFile(data(QStringLiteral("1P2.gif"))), readFile(data(QStringLiteral("1P1.gif"))));
    auto &copy = static_cast<PictureBox &>(*element(kind::AnimatedPicture, 2));
    EXPECT_TRUE(copy.Picture().isSameObject(source.Picture()));
    EXPECT_TRUE(copy.Visible());
    // Copying this kind hides the mover, unlike copying a button.
    EXPECT_FALSE(form.Resizer->isVisible());
}

TEST_F(DuplicateTest, TheCopysIndexGoesIntoItsKindsBoxOnly)
{
    add("54", 3);
    form.tagg.setText(QStringLiteral("9"));
    form.lb.setText(QStringLiteral("8"));
    duplicate(kind::Web, form.webt, QStringLiteral("2"));
    EXPECT_EQ(form.webt.text(), "4");
    EXPECT_EQ(form.tagg.text(), "9");
    EXPECT_EQ(form.lb.text(), "8");
    // The template counts too: template, three added and one copy make 5.
    EXPECT_EQ(form.web.Count(), 5);
}

TEST_F(DuplicateTest, AHotSpotsCopyIsAHotSpotAndALinkLabelKeepsItsStyleCode)
{
    // Code 44 adds a hot spot, which lives in the label array and differs from a plain label by
    // its border style and appearance. The copy must keep both, or it would turn into an ordinary
    // label.
    add("44", 1);
    duplicate(kind::Label, form.lb, QStringLiteral("1"));
    const auto &copy = static_cast<Label &>(*element(kind::Label, 2));
    EXPECT_TRUE(copy.Caption().isEmpty());
    EXPECT_EQ(copy.BorderStyle(), 1);
    EXPECT_EQ(copy.Appearance(), 1);

    add("17", 1);
    auto &link = static_cast<LinkLabel &>(*element(kind::LinkLabel, 1));
    link.Font()->setBold(true);
    link.setToolTipText(QStringLiteral("3")); // bold
    duplicate(kind::LinkLabel, form.tnk, QStringLiteral("1"));
    saveAndReload();
    // Looked up only after the reload, so the checks see what the page file gave back and not what
    // the duplicate command had set.
    const auto &linkCopy = static_cast<LinkLabel &>(*element(kind::LinkLabel, 2));
    EXPECT_EQ(linkCopy.ToolTipText(), "3");
    EXPECT_TRUE(linkCopy.Font()->bold());
}

TEST_F(DuplicateTest, TheTextBoxCopyKeepsTheTemplatesActionsAndToolTip)
{
    // Set on the template before the source is added, and the source then gets another tip, so the
    // check below can tell which of the two the copy took.
    form.txt.base().setToolTipText(QStringLiteral("template tip"));
    add("13", 1);
    auto &source = static_cast<TextBox &>(*element(kind::TextBox, 1));
    source.setTag(QStringLiteral("actions"));
    source.setToolTipText(QStringLiteral("own tip"));
    source.setFontItalic(true);
    duplicate(kind::TextBox, form.txtt, QStringLiteral("1"));
    const auto &copy = static_cast<TextBox &>(*element(kind::TextBox, 2));
    EXPECT_TRUE(copy.Tag().isEmpty());
    EXPECT_EQ(copy.ToolTipText(), "template tip");
    EXPECT_TRUE(copy.FontItalic());
    EXPECT_EQ(copy.Text(), "TextBox(1)");
}

TEST_F(DuplicateTest, CodesThatNameNoKindOnlyEmptyTheSelection)
{
    add("6", 1);
    // "7" adds a label when sent as a command but is no kind code here. "1.0" and "01" would both
    // read as 1 if codes were compared as numbers, so matching has to go by the exact text.
    for (const char *code : {"7", "6085", "1.0", "01"}) {
        SCOPED_TRACE(code);
        form.n.setText(QStringLiteral("untouched"));
        duplicate(QString::fromLatin1(code), form.tagg, QStringLiteral("1"));
        EXPECT_TRUE(form.copy_id.text().isEmpty());
        EXPECT_EQ(form.Command1.Count(), 2);
        EXPECT_EQ(form.n.text(), "untouched");
    }
}

TEST_F(DuplicateTest, ACopyThatCannotBeMadeLeavesThePageAsItWas)
{
    add("7", 1);
    // 32767 is the highest signed 16-bit value. A copy is numbered after the highest index in use,
    // so none is left for it even though 2 is free.
    ASSERT_TRUE(form.Label1.load(32767).ok());
    form.n.setText(QStringLiteral("untouched"));
    duplicate(kind::Label, form.lb, QStringLiteral("1"));
    // Template, label 1 and label 32767: no half-made copy stays behind, and the object count in n
    // is not rewritten.
    EXPECT_EQ(form.Label1.Count(), 3);
    EXPECT_EQ(form.n.text(), "untouched");
}

} // namespace
} // namespace plendra::test
