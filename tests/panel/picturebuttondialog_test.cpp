// The picture-button dialog "Image Over": its three picture files, the mask colour and the texts.
#include "dialogtest.h"

#include "panel/dialogs/form27.h"
#include "panel/form2.h"
#include "support/clicks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

namespace plendra::test {
namespace {

// Gives each test one button at index 1 and three files to choose from. The member initializers at
// the end of the class run before the constructor body, so the button and the paths already exist
// when the body sets the caption and writes the files.
class PictureButtonDialogTest : public DialogTest
{
protected:
    PictureButtonDialogTest()
    {
        // Set before a dialog is opened, so that the dialog has a caption to pick up; Text1 is
        // expected to show it.
        button->setCaption(QStringLiteral("Shiny"));
        // A red block on a white ground.
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The block covers x 20 to 79 and y 10 to 39. So (6, 6) and (88, 15) are white and (50,
        // 25) is red, which the mask test relies on.
        for (int y = 10; y < 40; ++y)
            for (int x = 20; x < 80; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        // QImage::save() creates no folders, so the art folder must exist first.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(picture).path()));
        EXPECT_TRUE(image.save(picture, "BMP"));
        // The extra byte at the end leaves a loadable bitmap with different bytes, so comparing
        // files tells which of the two was copied.
        writeFile(other, readFile(picture) + QByteArray("x"));
        writeFile(junk, QByteArray("no picture here"));
    }

    // Selects the button with a press, then opens the dialog from the panel. This way of opening
    // leaves it modeless, so the call returns and the test can go on using both the dialog and the
    // page.
    Form27 &shownDialog()
    {
        press(*button);
        clickOn(*app().form2().StyleButton32);
        Form27 &d = app().form27();
        EXPECT_TRUE(d.isVisible());
        return d;
    }

    // For "Normal" this gives 1P1Normal.pic in the data folder; "Over" and "Down" name the files
    // of the other two states.
    QString stored(const char *suffix) const
    {
        return dataFolder() + QStringLiteral("/1P1%1.pic").arg(suffix);
    }

    ShapedButton *button = placeAt(form.imageover, 1, 300, 300);
    const QString picture = projectFolder() + QStringLiteral("/art/block.bmp");
    const QString other = projectFolder() + QStringLiteral("/art/other.bmp");
    const QString junk = projectFolder() + QStringLiteral("/art/notes.txt");
};

TEST_F(PictureButtonDialogTest, ItsControlsCarryTheirTexts)
{
    Form27 &d = shownDialog();
    EXPECT_EQ(d.windowTitle(), "Image Over");
    EXPECT_FALSE(d.isModal());
    EXPECT_EQ(d.Frame1->Caption(), "Picture");
    EXPECT_EQ(d.Frame2->Caption(), "Transpatent Color");
    EXPECT_EQ(d.Frame3->Caption(), "Text");
    for (StyleButton *b : {d.TolvekButton3, d.Command1, d.Command2, d.Command3, d.Command4}) {
        EXPECT_EQ(b->ToolTipText(), "Browse");
        EXPECT_FALSE(b->PictureNormal().isNull());
    }
    EXPECT_EQ(d.Picture1->cursor().hotSpot(), QPoint(9, 22));
    EXPECT_EQ(d.StyleButton3->Caption(), "Font");
    EXPECT_EQ(d.StyleButton4->Caption(), "OK");
    EXPECT_EQ(d.Text1->Text(), "Shiny");
}

TEST_F(PictureButtonDialogTest, PicturesAreStoredAsFilesAndTheNormalOneShowsAtOnce)
{
    Form27 &d = shownDialog();
    // The fake chooser hands these out in order, one for each time it is opened: the normal
    // picture first, then the one for "Over", then the one for "Down".
    fakes.dialogs->files = {picture, other, other, picture};
    clickOn(*d.TolvekButton3);
    EXPECT_EQ(d.t1->Text(), picture);
    // The bytes are compared, not the image, so a file loaded and saved again would fail here.
    EXPECT_EQ(readFile(stored("Normal")), readFile(picture));
    EXPECT_EQ(d.Picture1->Picture().width(), 100);
    // The normal picture is the one the button shows while the mouse is away, so the button takes
    // it at once.
    EXPECT_EQ(button->PictureOnMouseLeave().width(), 100);
    clickOn(*d.Command2);
    EXPECT_EQ(d.t2->Text(), other);
    EXPECT_EQ(readFile(stored("Over")), readFile(other));
    EXPECT_TRUE(button->PictureOnMouseMove().isNull()); // from the next load of the page
    clickOn(*d.Command4);
    EXPECT_EQ(readFile(stored("Down")), readFile(other));
    // The stored file chosen again: copied onto itself, it stays whole.
    d.t1->setText(QString());
    // The path field was emptied just before, so the path found in it below must come from this
    // new choice.
    fakes.dialogs->files = {stored("Normal")};
    clickOn(*d.TolvekButton3);
    EXPECT_EQ(readFile(stored("Normal")), readFile(picture));
    EXPECT_EQ(d.t1->Text(), stored("Normal"));
    // Command1 and Command3 remove the stored "Over" and "Down" files. Neither needs an answer
    // from the chooser.
    clickOn(*d.Command1);
    EXPECT_FALSE(QFile::exists(stored("Over")));
    EXPECT_EQ(d.t2->Text(), "");
    clickOn(*d.Command3);
    EXPECT_FALSE(QFile::exists(stored("Down")));
    EXPECT_TRUE(fakes.prompts->shown.empty());
    // A press on the button refills the paths from the files.
    press(*button);
    EXPECT_EQ(d.t1->Text(), stored("Normal"));
    EXPECT_EQ(d.t2->Text(), "");
}

TEST_F(PictureButtonDialogTest, AFileThatIsNoPictureReplacesNothing)
{
    Form27 &d = shownDialog();
    // The good picture goes in first, so the first refusal has a stored file to spare; the second
    // one meets a state that has no file yet.
    fakes.dialogs->files = {picture, junk, junk};
    clickOn(*d.TolvekButton3);
    const QByteArray before = readFile(stored("Normal"));
    clickOn(*d.TolvekButton3);
    clickOn(*d.Command2);
    ASSERT_EQ(fakes.prompts->shown.size(), 2u);
    EXPECT_EQ(fakes.prompts->shown[0].text, "Invalid picture");
    EXPECT_EQ(readFile(stored("Normal")), before);
    EXPECT_FALSE(QFile::exists(stored("Over")));
    // A refused file leaves the path field alone too: t1 keeps the path of the last good choice
    // and t2 stays empty.
    EXPECT_EQ(d.t1->Text(), picture);
    EXPECT_EQ(d.t2->Text(), "");
    EXPECT_EQ(button->PictureOnMouseLeave().width(), 100);
}

TEST_F(PictureButtonDialogTest, APressOnTheWhiteOfThePreviewMakesWhiteTheMask)
{
    // With green as the mask, the white ground still counts as part of the button, which the check
    // before the press needs.
    button->setMaskColor(0x00FF00); // a colour the picture does not have
    Form27 &d = shownDialog();
    fakes.dialogs->files = {picture};
    clickOn(*d.TolvekButton3);
    // A white point clear of the selection's handles (corners and edge middles) and of the caption.
    const QPoint corner = button->mapTo(&form, QPoint(88, 15));
    QPoint local;
    QWidget *before = widgetAt(form, corner, local);
    // Without this check the test could pass on a point that never belonged to the button.
    ASSERT_TRUE(before == button || button->isAncestorOf(before)) // white is not yet the mask
        << before->metaObject()->className() << " " << before->objectName().toStdString();
    // The red block starts at (20, 10), so a point this near the corner picks white.
    QTest::mousePress(d.Picture1, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseRelease(d.Picture1, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(d.StyleButton1->BackColor(), 0xFFFFFFu);
    EXPECT_EQ(button->MaskColor(), 0xFFFFFFu);
    // The white ground is no longer the button: a click there reaches the page below.
    QWidget *under = widgetAt(form, corner, local);
    EXPECT_TRUE(under != button && !button->isAncestorOf(under));
    // The red middle must still be hit, which shows that only the masked colour lets clicks
    // through and not the whole button.
    QWidget *middle = widgetAt(form, button->mapTo(&form, QPoint(50, 25)), local);
    EXPECT_TRUE(middle == button || button->isAncestorOf(middle));
    // A drag leaving the preview picks nothing.
    QMouseEvent move(QEvent::MouseMove, QPointF(-20, -20), d.Picture1->mapToGlobal(QPointF(-20, -20)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The event is sent straight to the preview because its position lies outside the widget. It
    // carries the left button as held, so it counts as a drag.
    QApplication::sendEvent(d.Picture1, &move);
    EXPECT_EQ(button->MaskColor(), 0xFFFFFFu);
}

TEST_F(PictureButtonDialogTest, ColoursAndTexts)
{
    Form27 &d = shownDialog();
    // Changed behind the open dialog's back; the press that follows makes the dialog read the
    // button again.
    button->setMaskColor(0x00FF00);
    press(*button);
    EXPECT_EQ(d.StyleButton1->BackColor(), 0x00FF00u); // the swatch shows the button's own mask
    // The empty first answer is a cancelled colour dialog. The second goes to the mask and the
    // third to the text colour.
    fakes.dialogs->colors = {std::nullopt, 0x0000FF, 0x123456};
    clickOn(*d.StyleButton1);
    EXPECT_EQ(button->MaskColor(), 0x00FF00u);
    clickOn(*d.StyleButton1);
    EXPECT_EQ(button->MaskColor(), 0x0000FFu);
    EXPECT_EQ(d.StyleButton1->BackColor(), 0x0000FFu);
    EXPECT_EQ(faceColour(*d.StyleButton1), 0x0000FFu); // on the swatch's face too
    clickOn(*d.StyleButton2);
    EXPECT_EQ(button->ForeColor(), 0x123456u);
    EXPECT_EQ(faceColour(*d.StyleButton2), 0xC8D0D4u); // the text colour's button keeps its own grey
    // Emptied first, so that the typed text does not join the caption "Shiny" already in the
    // field.
    d.Text1->setText(QString());
    type(*d.Text1, QStringLiteral("Say \"hi"));
    // Each double quote reaches the button as two apostrophes, in the caption and in the tooltip
    // alike.
    EXPECT_EQ(button->Caption(), "Say ''hi");
    type(*d.Text2, QStringLiteral("\"tip"));
    EXPECT_EQ(button->ToolTipText(), "''tip");
}

TEST_F(PictureButtonDialogTest, ADoubleClickWhileItIsOpenModelessRaisesIt)
{
    Form27 &d = shownDialog();
    doubleClick(*button);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    clickOn(*d.StyleButton4);
    EXPECT_TRUE(d.isHidden());
    // OK gives the form up, it does not merely hide it. The reference d is not used after this
    // point, and the next double-click opens a new form.
    EXPECT_FALSE(app().hasForm27());
    settle();
    // Opened by a double-click it is modal, owned by the main window.
    onNextModal([](QWidget &) {});
    // The handler is registered beforehand because a modal dialog holds up the caller until it
    // closes.
    doubleClick(*button);
    EXPECT_EQ(closedModal, "Form27");
}

TEST_F(PictureButtonDialogTest, ADeletedButtonIsLeftAlone)
{
    Form27 &d = shownDialog();
    // Destroys the button while the dialog is still open, so the fixture's pointer to it must not
    // be used from here on.
    ASSERT_TRUE(form.imageover.unload(1).ok());
    // Answers are ready for both dialogs, so a missing file at the end cannot be put down to a
    // cancelled choice.
    fakes.dialogs->files = {picture};
    fakes.dialogs->colors = {0x0000FF};
    clickOn(*d.TolvekButton3);
    clickOn(*d.StyleButton1);
    type(*d.Text1, QStringLiteral("x"));
    QTest::mousePress(d.Picture1, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_FALSE(QFile::exists(stored("Normal")));
}

} // namespace
} // namespace plendra::test
