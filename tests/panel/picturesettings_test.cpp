// The picture frame (file, size mode, graphic comment), the timer's seconds box and the media player's
// bar, on objects selected as the user selects them.
#include "settingstest.h"

#include "designer/kindcodes.h"

#include <QAbstractItemView>
#include <QTest>

namespace plendra::test {
namespace {

// Drives the panel with faked dialogs and prompts: files and colors are answers prepared in
// advance, while asked and shown record what was opened. A test can thus tell a step that asked
// nothing from one that was cancelled.
class PictureSettingsTest : public SettingsTest
{
protected:
    FakeDialogs &dialogs() { return *fakes.dialogs; }
    FakePrompts &prompts() { return *fakes.prompts; }
    QString data(const QString &name) const { return dataFolder() + QLatin1Char('/') + name; }

    // Chooses a list item as the user does: from the open list, also the item already shown.
    static void choose(ComboBox *list, int item)
    {
        // A failed ASSERT leaves only this helper; the test that called it goes on with its next
        // line.
        ASSERT_TRUE(list->isVisible());
        list->showPopup();
        QAbstractItemView *view = list->view();
        // visualRect() answers in the viewport's coordinates, so the click has to go to the
        // viewport and not to the view.
        const QRect rect = view->visualRect(view->model()->index(item, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        list->hidePopup();
    }
};

TEST_F(PictureSettingsTest, NothingHappensBeforeAPictureWasSelected)
{
    ASSERT_EQ(form.img.text(), "2");
    // Shown by hand, since without a selection nothing else brings up the frame that holds the
    // button.
    panel.Frame5->show();
    dialogs().files = {writePicture(QStringLiteral("a.bmp"), Qt::red)};
    click(panel.Command8);
    // Writing "1" here asks for the file chooser. The field must return to "0" even when no
    // chooser opens, so that a later request is again a change.
    panel.Text21.setText(QStringLiteral("1"));
    EXPECT_TRUE(dialogs().asked.isEmpty());
    EXPECT_EQ(panel.Text21.text(), "0");
    EXPECT_EQ(projectFiles(), QStringList());
}

TEST_F(PictureSettingsTest, APictureFileIsStoredUnchangedUnderItsPageAndIndex)
{
    // Page 3 and index 2 differ from each other and from 1, so the name 3P2.pic shows which number
    // goes where.
    form.page.setText(QStringLiteral("3"));
    placeAt(form.pic, 1);
    Image *second = placeAt(form.pic, 2, 4000, 1500);
    press(*second);
    ASSERT_EQ(form.img.text(), "0");
    ASSERT_TRUE(panel.Command8->isVisible());

    // A JPEG on purpose: it is stored under the ending .pic with its bytes unchanged, not
    // converted.
    const QString jpeg = writePicture(QStringLiteral("photo.jpg"), QColor(0, 200, 0), QSize(20, 10), "JPG");
    dialogs().files = {jpeg};
    click(panel.Command8);
    // The streamed text is evaluated only if the assertion fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(prompts().shown.empty()) << prompts().shown.front().text.toStdString();
    EXPECT_EQ(dialogs().asked.last(),
              "open:|All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*");
    EXPECT_EQ(projectFiles(), QStringList{QStringLiteral("Data/3P2.pic")});
    EXPECT_EQ(readFile(data(QStringLiteral("3P2.pic"))), readFile(jpeg));
    EXPECT_EQ(panel.Text6->Text(), jpeg);
    EXPECT_EQ(second->Picture().width(), 20);
    EXPECT_FALSE(panel.Image1->Picture().isNull());
    EXPECT_FALSE(second->ToolTipText().isEmpty());
    EXPECT_TRUE(form.Shape1->Visible()); // framed

    // "Stretch" and back to "Auto Size", which gives the picture its picture's size.
    (void)second->setWidth(4500);
    choose(panel.Combo4, 1);
    EXPECT_TRUE(second->Stretch());
    EXPECT_FLOAT_EQ(second->Width(), 4500);
    choose(panel.Combo4, 0);
    EXPECT_FALSE(second->Stretch());
    // The file is 20 pixels wide, and 20 * 15 = 300.
    EXPECT_FLOAT_EQ(second->Width(), 300);

    // A double-click opens the chooser through the mailbox, which reads "0" again after it.
    dialogs().files = {std::nullopt};
    doubleClick(*second);
    // One request from the button and one from the double-click; changing the size mode asked for
    // nothing.
    EXPECT_EQ(dialogs().asked.size(), 2);
    EXPECT_EQ(panel.Text21.text(), "0");
    EXPECT_EQ(panel.Text6->Text(), jpeg); // Cancel changed nothing
}

TEST_F(PictureSettingsTest, AnAnimatedPictureTakesAGifAndNoPictureIsNotCopied)
{
    PictureBox *gif = placeAt(form.gif, 1);
    press(*gif);
    ASSERT_EQ(form.img.text(), "1");
    const QString file = writeText(QStringLiteral("spin.gif"), gifBytes());
    dialogs().files = {file};
    click(panel.Command8);
    ASSERT_TRUE(prompts().shown.empty()) << prompts().shown.front().text.toStdString();
    EXPECT_EQ(dialogs().asked.last(), "open:|All GIF Files|*gif");
    // An animated picture keeps the ending .gif, unlike the .pic of a plain one.
    EXPECT_EQ(readFile(data(QStringLiteral("1P1.gif"))), gifBytes());
    EXPECT_FALSE(gif->Picture().isNull());
    // The animated picture's frame has no graphic-comment rows.
    EXPECT_FALSE(panel.Command3->isVisible());
    EXPECT_FALSE(panel.StyleButton24->isVisible());

    const QString text = writeText(QStringLiteral("fake.gif"), "not a picture");
    // The ending is right but the content is not, so the refusal must come from reading the file.
    dialogs().files = {text};
    click(panel.Command8);
    ASSERT_EQ(prompts().shown.size(), 1u);
    EXPECT_EQ(prompts().shown.back().text, "Invalid picture");
    EXPECT_EQ(readFile(data(QStringLiteral("1P1.gif"))), gifBytes());
    // The path field shows the refused file all the same, while the stored file and the picture on
    // the page stay as they were.
    EXPECT_EQ(panel.Text6->Text(), text);
    EXPECT_FALSE(gif->Picture().isNull());
}

TEST_F(PictureSettingsTest, TheGraphicCommentIsCopiedByThePicturesIndexAndDeletedOnlyForAPicture)
{
    placeAt(form.pic, 1);
    Image *picture = placeAt(form.pic, 2, 4000, 1500);
    press(*picture);
    const QString comment = writePicture(QStringLiteral("note.bmp"), Qt::yellow);
    const QString text = writeText(QStringLiteral("note.txt"), "words");
    // The text file comes first, so its refusal is seen while nothing is stored yet.
    dialogs().files = {text, comment};
    click(panel.Command3);
    ASSERT_EQ(prompts().shown.size(), 1u);
    EXPECT_EQ(prompts().shown.back().text, "Invalid picture");
    EXPECT_EQ(projectFiles(), QStringList());
    click(panel.Command3);
    // The 2 is the index of the selected picture; with the first picture also on the page, a fixed
    // 1 would show up here.
    EXPECT_EQ(projectFiles(), QStringList{QStringLiteral("Data/1P2grpic.pic")});
    EXPECT_EQ(readFile(data(QStringLiteral("1P2grpic.pic"))), readFile(comment));
    EXPECT_EQ(panel.Text12->Text(), comment);
    EXPECT_FALSE(panel.Image4->Picture().isNull());

    // With an animated picture shown the delete button is gone, and the picture's file stays.
    PictureBox *gif = placeAt(form.gif, 1, 7000, 1500);
    press(*gif);
    EXPECT_FALSE(panel.StyleButton24->isVisible());
    // Shown again by hand so that the click reaches it: the file must be kept by the button's own
    // check, not just by its being hidden.
    panel.StyleButton24->show();
    click(panel.StyleButton24);
    EXPECT_EQ(projectFiles(), QStringList{QStringLiteral("Data/1P2grpic.pic")});

    press(*picture);
    const QString shown = panel.Text12->Text();
    click(panel.StyleButton24);
    EXPECT_EQ(projectFiles(), QStringList());
    // Deleting removes the file but leaves the path text in the field.
    EXPECT_EQ(panel.Text12->Text(), shown);
    click(panel.StyleButton24); // nothing left: no word
    // The one prompt is still that for the text file, so neither delete said anything.
    EXPECT_EQ(prompts().shown.size(), 1u);
}

TEST_F(PictureSettingsTest, AfterADeleteTheFrameWritesNoObjectAndNoFile)
{
    Image *picture = placeAt(form.pic, 1);
    press(*picture);
    form.t.setText(QStringLiteral("5")); // the designer's delete command
    ASSERT_TRUE(form.copy_id.text().isEmpty());
    // Taken after the delete, so that only what the two buttons do can make a difference.
    const QStringList before = projectFiles();
    dialogs().files = {writePicture(QStringLiteral("a.bmp"), Qt::red)};
    panel.Frame5->show();
    click(panel.Command8);
    click(panel.Command3);
    // An answer was waiting, yet nothing was asked: both buttons stop before they open the
    // chooser.
    EXPECT_TRUE(dialogs().asked.isEmpty());
    EXPECT_EQ(projectFiles(), before);
}

TEST_F(PictureSettingsTest, TheTimersSecondsTakeDigitsAndBackspaceOnly)
{
    PictureBox *first = placeAt(form.Picture3, 1);
    PictureBox *second = placeAt(form.Picture3, 2, 4000, 1500);
    // A timer keeps its seconds in its tooltip text, which is why the checks below read them from
    // there.
    first->setToolTipText(QStringLiteral("10"));
    second->setToolTipText(QStringLiteral("3"));
    press(*second);
    ASSERT_TRUE(panel.Text41->isVisible());
    EXPECT_EQ(panel.Text41->Text(), "3");
    panel.Text41->setFocus();
    QTest::keyClick(panel.Text41->editor(), Qt::Key_End);
    // Only the 0 and the 5 are let in after the 3 already there, which makes "305".
    QTest::keyClicks(panel.Text41->editor(), QStringLiteral("a0-.5 "));
    EXPECT_EQ(panel.Text41->Text(), "305");
    EXPECT_EQ(second->ToolTipText(), "305");
    // Three digits need three Backspaces. The empty field is written through as well, so the timer
    // ends up with no seconds.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(panel.Text41->editor(), Qt::Key_Backspace);
    EXPECT_EQ(second->ToolTipText(), "");
    EXPECT_EQ(first->ToolTipText(), "10");

    // Selecting the other timer fills the field from it, and this must not write the emptied value
    // of the second timer into the first.
    press(*first);
    EXPECT_EQ(panel.Text41->Text(), "10");
    EXPECT_EQ(first->ToolTipText(), "10");
}

TEST_F(PictureSettingsTest, ThePlayerBarAndASkinColourThatCancelKeeps)
{
    panel.Frame9->show(); // as the media player's selection shows it
    // Only the third item of the list opens the colour dialog, so these answers belong to the
    // three times it is chosen below.
    dialogs().colors = {0x0000FFu, std::nullopt, 0x2F8CE1u};
    choose(panel.Combo8, 0);
    EXPECT_EQ(form.Text6.text(), "1");
    choose(panel.Combo8, 1);
    EXPECT_EQ(form.Text6.text(), "0");
    choose(panel.Combo8, 2);
    // The chosen 0x0000FF is kept as decimal text, 255.
    EXPECT_EQ(form.Text6.text(), "255");
    // "Skin Bar" again opens the dialog again; Cancel keeps the colour.
    choose(panel.Combo8, 2);
    EXPECT_EQ(form.Text6.text(), "255");
    choose(panel.Combo8, 2);
    EXPECT_EQ(form.Text6.text(), QString::number(0x2F8CE1u));
    // The dialog starts each time at the value Text6 holds: 0 from the item before, then 255, and
    // 255 again because the cancelled dialog changed nothing.
    EXPECT_EQ(dialogs().colorsStartedAt, (QList<quint32>{0u, 0x0000FFu, 0x0000FFu}));
}

} // namespace
} // namespace plendra::test
