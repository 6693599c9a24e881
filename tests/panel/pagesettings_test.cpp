// The page frame's pickers, deletes, colour and project name, through the panel's controls with the
// fake dialogs answering.
#include "settingstest.h"

#include "shell/form21.h"
#include "shell/form8.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace plendra::test {
namespace {

// Drives the page frame with dialogs that answer from queues the test fills beforehand. Answers
// are used up in order, so a queue has to list them in the order of the clicks that follow.
class PageSettingsTest : public SettingsTest
{
protected:
    FakeDialogs &dialogs() { return *fakes.dialogs; }
    FakePrompts &prompts() { return *fakes.prompts; }
    QString data(const QString &name) const { return dataFolder() + QLatin1Char('/') + name; }
    // Needed before a test clicks StyleButton29 or StyleButton28, the cover's picker and delete.
    void showCoverRow() { click(panel.Check6); }
    // The page window's own icon, not one it shows from its frame or the program.
    // A project icon: the page window shows an icon other than the program's.
    bool hasIcon() const { return form.windowIcon().cacheKey() != QApplication::windowIcon().cacheKey(); }
};

TEST_F(PageSettingsTest, CancelChangesNoBoxPictureIconColourOrFile)
{
    showCoverRow();
    // The list of project files is taken before the clicks, so that any file a cancelled picker
    // created or removed shows up in the comparison.
    const QStringList before = projectFiles();
    const QString text2 = panel.Text2->Text(), text16 = panel.Text16->Text(), text31 = panel.Text31->Text();
    for (StyleButton *picker :
         {panel.StyleButton10, panel.StyleButton29, panel.StyleButton9, panel.StyleButton12}) {
        dialogs().files = {std::nullopt};
        click(picker);
    }
    // One question per picker: two with the picture filter, for background and cover, and one each
    // for icon and sound.
    EXPECT_EQ(dialogs().asked.size(), 4);
    EXPECT_EQ(dialogs()
                  .asked
                  .filter(QStringLiteral("All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All "
                                         "Files (*.*)|*.*"))
                  .size(),
              2);
    EXPECT_TRUE(dialogs().asked.contains(QStringLiteral("open:|Icon File|*.ico")));
    EXPECT_TRUE(dialogs().asked.contains(QStringLiteral("open:|Mp3 Files|*.mp3")));
    EXPECT_EQ(panel.Text2->Text(), text2);
    EXPECT_EQ(panel.Text16->Text(), text16);
    EXPECT_EQ(panel.Text31->Text(), text31);
    EXPECT_TRUE(form.Picture().isNull());
    EXPECT_FALSE(hasIcon());
    EXPECT_EQ(projectFiles(), before);
    EXPECT_TRUE(prompts().shown.empty());

    // The page colour: Cancel keeps page, swatch and the next dialog's start colour.
    const OleColor page = form.BackColor(), swatch = panel.Label11->BackColor();
    // Four clicks: Cancel, red, Cancel, green. Red is 0x0000FF because an OLE colour keeps red in
    // its low byte.
    dialogs().colors = {std::nullopt, 0x0000FFu, std::nullopt, 0x00FF00u};
    click(panel.Label11);
    EXPECT_EQ(form.BackColor(), page);
    EXPECT_EQ(panel.Label11->BackColor(), swatch);
    click(panel.Label11);
    EXPECT_EQ(form.BackColor(), 0x0000FFu);
    EXPECT_EQ(panel.Label11->BackColor(), 0x0000FFu);
    click(panel.Label11);
    EXPECT_EQ(form.BackColor(), 0x0000FFu);
    click(panel.Label11);
    EXPECT_EQ(form.BackColor(), 0x00FF00u);
    // A dialog starts at the colour last chosen, and Cancel does not count as a choice. The first
    // two start at 0, the next two at the red picked by the second. Green is missing since no
    // fifth dialog opens.
    EXPECT_EQ(dialogs().colorsStartedAt, (QList<quint32>{0u, 0u, 0x0000FFu, 0x0000FFu}));
}

TEST_F(PageSettingsTest, AJpegBackgroundIsStoredUnchangedForThePageShownAndShows)
{
    // The page number has to be set before the pick, because it goes into the name of the stored
    // file: bg2.bmp here, and no bg1.bmp.
    form.page.setText(QStringLiteral("2"));
    const QString jpeg = writePicture(QStringLiteral("sky.jpg"), QColor(0, 0, 255), QSize(16, 16), "JPG");
    dialogs().files = {jpeg};
    click(panel.StyleButton10);
    ASSERT_TRUE(prompts().shown.empty()) << prompts().shown.front().text.toStdString();
    // The stored name ends in .bmp although the bytes are still the JPEG's; the format check below
    // shows that the picture is read by its content.
    EXPECT_EQ(readFile(data(QStringLiteral("bg2.bmp"))), readFile(jpeg));
    EXPECT_FALSE(QFileInfo::exists(data(QStringLiteral("bg1.bmp"))));
    EXPECT_EQ(panel.Text2->Text(), jpeg);
    ASSERT_FALSE(form.Picture().isNull());
    EXPECT_EQ(form.Picture().format(), PictureFormat::Jpeg);
    // JPEG is lossy, so the blue is compared with a margin instead of with 255.
    EXPECT_GT(qBlue(pixelOf(form.Picture())), 200);
    EXPECT_FALSE(panel.Image6->Picture().isNull());

    // The delete leaves the path box; the page and the preview go empty.
    click(panel.StyleButton1);
    EXPECT_FALSE(QFileInfo::exists(data(QStringLiteral("bg2.bmp"))));
    EXPECT_EQ(panel.Text2->Text(), jpeg);
    EXPECT_TRUE(form.Picture().isNull());
    EXPECT_TRUE(panel.Image6->Picture().isNull());
    // Once more with nothing to delete: no word.
    click(panel.StyleButton1);
    EXPECT_TRUE(prompts().shown.empty());
}

TEST_F(PageSettingsTest, FilesThatAreNoPictureAreReportedAndNotCopied)
{
    showCoverRow();
    const QString text = writeText(QStringLiteral("notes.txt"), "just words\r\n");
    const QStringList before = projectFiles();
    // One answer for each of the two pickers clicked next, the background's and the cover's.
    dialogs().files = {text, text};
    click(panel.StyleButton10);
    click(panel.StyleButton29);
    ASSERT_EQ(prompts().shown.size(), 2u);
    for (const PromptRecord &shown : prompts().shown) {
        EXPECT_EQ(shown.text, "Invalid picture");
        EXPECT_EQ(shown.title, "Plendra");
        EXPECT_EQ(shown.icon, MsgIcon::None);
    }
    EXPECT_EQ(projectFiles(), before);
    EXPECT_TRUE(form.Picture().isNull());

    // The icon: the critical box titled with the error's number; the path box shows the file.
    dialogs().files = {text};
    click(panel.StyleButton9);
    ASSERT_EQ(prompts().shown.size(), 3u);
    EXPECT_EQ(prompts().shown.back().text, "Invalid picture");
    EXPECT_EQ(prompts().shown.back().title, "481");
    EXPECT_EQ(prompts().shown.back().icon, MsgIcon::Critical);
    // Unlike the project's files and the page's icon, the path box does change for a file that was
    // refused.
    EXPECT_EQ(panel.Text16->Text(), text);
    EXPECT_EQ(projectFiles(), before);
    EXPECT_FALSE(hasIcon());

    // A missing file ends the icon's choice without a word.
    dialogs().files = {outside(QStringLiteral("gone.ico"))};
    click(panel.StyleButton9);
    // Still the three prompts from before.
    EXPECT_EQ(prompts().shown.size(), 3u);

    // A picture of a few bytes whose text chunk claims a gigabyte is no picture either.
    QFile claims(qEnvironmentVariable("PLENDRA_SOURCE_DIR") +
                 QStringLiteral("/tests/system/pictures/claims-text.png"));
    // Needs PLENDRA_SOURCE_DIR to point at the source tree; without it the file does not open and
    // the test stops here.
    ASSERT_TRUE(claims.open(QIODevice::ReadOnly));
    const QString png = writeText(QStringLiteral("claims.png"), claims.readAll());
    dialogs().files = {png};
    click(panel.StyleButton10);
    ASSERT_EQ(prompts().shown.size(), 4u);
    EXPECT_EQ(prompts().shown.back().text, "Invalid picture");
    EXPECT_TRUE(form.Picture().isNull());
    EXPECT_EQ(projectFiles(), before);
}

TEST_F(PageSettingsTest, IconCoverAndSlideSoundAreCopiedByteForByteAndDeleted)
{
    showCoverRow();
    // BMP data under an .ico name, which is accepted as the page's icon all the same.
    const QString icon = writePicture(QStringLiteral("disc.ico"), Qt::green, QSize(16, 16), "BMP");
    const QString cover = writePicture(QStringLiteral("desk.png"), Qt::red);
    // The length is given because the bytes contain a zero, at which a plain C string would end:
    // three letters, two bytes and "tune" make nine.
    const QString sound = writeText(QStringLiteral("tune.mp3"), QByteArray("ID3\x03\x00tune", 9));
    dialogs().files = {icon, cover, sound};
    click(panel.StyleButton9);
    click(panel.StyleButton29);
    click(panel.StyleButton12);
    ASSERT_TRUE(prompts().shown.empty());
    // The icon goes into the project folder itself, the cover and the sound into its data folder.
    // All three are compared with their sources byte for byte, so nothing may be converted on the
    // way, not even the PNG stored under a .bmp name.
    EXPECT_EQ(readFile(projectFolder() + QStringLiteral("/autorun.ico")), readFile(icon));
    EXPECT_EQ(readFile(data(QStringLiteral("desk_c1.bmp"))), readFile(cover));
    EXPECT_EQ(readFile(data(QStringLiteral("slideshow.mp3"))), readFile(sound));
    EXPECT_TRUE(hasIcon());
    EXPECT_EQ(panel.Text16->Text(), icon);
    EXPECT_EQ(panel.Text31->Text(), sound);

    // The icon's delete names it "Autorun.ico": the same file in any letter case.
    click(panel.StyleButton2);
    click(panel.StyleButton28);
    click(panel.StyleButton13);
    // The three deletes empty the project, while the path boxes go on showing the files chosen
    // before.
    EXPECT_EQ(projectFiles(), QStringList());
    EXPECT_FALSE(hasIcon());
    EXPECT_EQ(panel.Text16->Text(), icon);
    EXPECT_EQ(panel.Text31->Text(), sound);
    EXPECT_TRUE(prompts().shown.empty());
}

TEST_F(PageSettingsTest, AMissingDataFolderIsReportedForEveryFileThatGoesThere)
{
    // The icon is left out of this test because its copy goes to the project folder, which still
    // exists.
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    showCoverRow();
    const QString picture = writePicture(QStringLiteral("a.bmp"), Qt::red);
    const QString sound = writeText(QStringLiteral("tune.mp3"), "ID3");
    dialogs().files = {picture, picture, sound};
    click(panel.StyleButton10);
    click(panel.StyleButton29);
    click(panel.StyleButton12);
    // One prompt per picker: a failed copy does not keep the next picker from trying.
    ASSERT_EQ(prompts().shown.size(), 3u);
    for (const PromptRecord &shown : prompts().shown) {
        EXPECT_EQ(shown.text, "Path not found");
        EXPECT_EQ(shown.title, "Plendra");
    }
    // The background loaded before its copy failed stays on the page.
    EXPECT_FALSE(form.Picture().isNull());
    EXPECT_EQ(projectFiles(), QStringList());
}

TEST_F(PageSettingsTest, TheBackgroundSoundDeleteRemovesOnlyBgMp3)
{
    writeFile(data(QStringLiteral("bg.mp3")), "ID3");
    // A second sound in a subfolder, which the delete must leave in place.
    writeFile(data(QStringLiteral("sound/loop.mp3")), "ID3");
    click(panel.StyleButton3);
    EXPECT_EQ(projectFiles(), QStringList{QStringLiteral("Data/sound/loop.mp3")});
    EXPECT_EQ(panel.Text10->Text(), "select Background sound");

    click(panel.StyleButton11);
    // Asked before form21() is called, so the answer owes nothing to that call.
    ASSERT_TRUE(app().hasForm21());
    EXPECT_TRUE(app().form21().isVisible());
    EXPECT_EQ(panel.Text10->Text(), "select Background sound");
}

TEST_F(PageSettingsTest, DefaultColourResetsThePageAndLeavesTheSwatch)
{
    // Page and swatch start with the same colour, so the reset can be seen to change one and not
    // the other.
    form.setBackColor(0x00123456u);
    panel.Label11->setBackColor(0x00123456u);
    click(panel.Label33);
    EXPECT_EQ(form.BackColor(), 0x8000000Fu);
    EXPECT_EQ(panel.Label11->BackColor(), 0x00123456u);
}

TEST_F(PageSettingsTest, ADoubleQuoteInTheProjectNameBecomesTwoApostrophesEverywhere)
{
    panel.Text7->setFocus();
    // Selects the old name, so the typing replaces it.
    QTest::keyClick(panel.Text7->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(panel.Text7->editor(), QStringLiteral("My \"disc"));
    // Eight typed characters become nine. The letters after the quote have to land behind both
    // apostrophes, so the replacement must leave the cursor after them.
    const QString expected = QStringLiteral("My ''disc");
    EXPECT_EQ(panel.Text7->Text(), expected);
    EXPECT_EQ(form.Caption(), expected);
    EXPECT_EQ(app().form8().Text4->Text(), expected);
    // The title follows every keystroke.
    QTest::keyClick(panel.Text7->editor(), Qt::Key_Backspace);
    EXPECT_EQ(form.Caption(), "My ''dis");
    EXPECT_EQ(app().form8().Text4->Text(), "My ''dis");
}

} // namespace
} // namespace plendra::test
