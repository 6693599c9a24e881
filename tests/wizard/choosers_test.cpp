/*
 * Tests the file choosers of the wizard: icon, background, sound, splash and credits. A chooser
 * asks the file dialog, shows the path and, for pictures, a preview, and stores a copy under a
 * fixed name in the CD folder; the two delete buttons take such a copy away again. The tests first
 * walk past step 2, which makes the project folder, then queue the picked files in the fake
 * dialogs and click. They compare the path box, preview, stored bytes and messages, which do not
 * all change together when a file is refused.
 */
#include "wizard/wizardassets.h"
#include "wizardtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plendra::test {
namespace {

using Choosers = WizardTest;

enum Kind { Icon, Background, Sound, Splash, Credits };
// What the fake dialog answers. TextFile is the file that is no picture; Cancel has no entry in
// the map of picked files and is turned into std::nullopt.
enum Pick { Cancel, Gif, Jpeg, IconFile, TextFile };

TEST_F(Choosers, EachChooserForEachKindOfFile)
{
    Form9 &w = wizard();
    const QString cd = folder(QStringLiteral("CD"));
    walkTo(3, cd);
    const QString files = folder(QStringLiteral("files"));
    const QMap<Pick, QString> picked = {
        {Gif, files + QStringLiteral("/a.gif")},
        {Jpeg, files + QStringLiteral("/b.jpg")},
        {IconFile, files + QStringLiteral("/c.ico")},
        {TextFile, files + QStringLiteral("/notes.txt")},
    };
    writeFile(picked[Gif], pictureBytes("gif"));
    writeFile(picked[Jpeg], pictureBytes("jpg"));
    writeFile(picked[IconFile], pictureBytes("ico"));
    writeFile(picked[TextFile], "just some words");

    const struct
    {
        Kind kind;
        StyleButton *button;
        QString filter;
        TextBox *path;
        // Null for the sound chooser, which has no preview, so each use is guarded.
        Image *preview;
        // Relative to the CD folder. The icon goes to its root, the other four into Data.
        const char *stored;
    } choosers[] = {
        {Icon, w.StyleButton3, WizardAssets::kIconFilter, w.Text2, w.Image3, "autorun.ico"},
        {Background, w.StyleButton10, WizardAssets::kPictureFilter, w.Text5, w.Image6, "Data/11.pic"},
        {Sound, w.StyleButton11, WizardAssets::kSoundFilter, w.Text4, nullptr, "Data/bg.mp3"},
        {Splash, w.StyleButton4, WizardAssets::kPictureFilter, w.t1, w.Image5, "Data/sphe.pic"},
        {Credits, w.TolvekButton2, WizardAssets::kPictureFilter, w.t2, w.Image4, "Data/cr.pic"},
    };
    // A picture known to the test alone. isSameObject then tells an untouched preview from one
    // that was cleared or set again, which comparing sizes would not.
    const Picture sentinel = Picture::fromImage(QImage(2, 2, QImage::Format_RGB32));
    for (const auto &c : choosers) {
        for (Pick pick : {Cancel, Gif, Jpeg, IconFile, TextFile}) {
            SCOPED_TRACE(testing::Message() << "chooser " << c.kind << ", pick " << pick);
            const QString stored = cd + QLatin1Char('/') + QLatin1String(c.stored);
            // The stored file, path box and preview are reset before each pick, so a result cannot
            // be left over from the pick before.
            writeFile(stored, "old");
            c.path->setText(QStringLiteral("previous"));
            if (c.preview)
                c.preview->setPicture(sentinel);
            fakes.prompts->shown.clear();
            fakes.dialogs->asked.clear();
            fakes.dialogs->files = {pick == Cancel ? std::nullopt : std::optional<QString>(picked[pick])};
            click(c.button);

            EXPECT_EQ(fakes.dialogs->asked, QStringList{QStringLiteral("open:|") + c.filter});
            const bool isPicture = pick != Cancel && pick != TextFile;
            // The sound chooser takes whatever file it is given. So notes.txt is stored as
            // Data/bg.mp3 without a message, while the background chooser shows its path, refuses
            // it and leaves "old" in Data/11.pic.
            const bool refused = pick == TextFile && c.kind != Sound;
            // The path box: kept on Cancel, and by the icon chooser for a file that is no picture.
            const bool pathShown = pick != Cancel && !(refused && c.kind == Icon);
            EXPECT_EQ(c.path->Text(), pathShown ? picked[pick] : QStringLiteral("previous"));
            if (c.preview) {
                if (isPicture)
                    EXPECT_EQ(c.preview->Picture().image().size(),
                              Picture::load(picked[pick]).value().image().size());
                else
                    EXPECT_TRUE(c.preview->Picture().isSameObject(sentinel));
            }
            // The stored copy is the picked file unchanged, not a converted picture: a JPEG goes
            // into a .pic file with its own bytes.
            EXPECT_EQ(readFile(stored), isPicture || (pick == TextFile && c.kind == Sound)
                                            ? readFile(picked[pick])
                                            : QByteArray("old"));
            if (refused) {
                ASSERT_EQ(fakes.prompts->shown.size(), 1u);
                // The error number is the title and its description the text.
                EXPECT_EQ(fakes.prompts->shown[0].title, "481");
                EXPECT_EQ(fakes.prompts->shown[0].text, "Invalid picture");
                EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Critical);
            } else {
                EXPECT_TRUE(fakes.prompts->shown.empty());
            }
        }
    }
}

TEST_F(Choosers, WithoutDataFolderPathsAndPreviewsShowAndNothingIsStoredThere)
{
    Form9 &w = wizard();
    const QString cd = folder(QStringLiteral("CD"));
    walkTo(5, cd);
    // Removed after the walk, because passing step 2 makes the folder.
    ASSERT_TRUE(QDir(cd + QStringLiteral("/Data")).removeRecursively());
    const QString gif = folder(QStringLiteral("files")) + QStringLiteral("/a.gif");
    writeFile(gif, pictureBytes("gif"));
    // The icon chooser is left out: it stores beside Data, so a missing Data does not concern it.
    for (StyleButton *button : {w.StyleButton10, w.StyleButton11, w.StyleButton4, w.TolvekButton2}) {
        fakes.dialogs->files = {gif};
        click(button);
    }
    for (TextBox *path : {w.Text5, w.Text4, w.t1, w.t2})
        EXPECT_EQ(path->Text(), gif);
    for (Image *preview : {w.Image6, w.Image5, w.Image4})
        EXPECT_EQ(preview->Picture().format(), PictureFormat::Gif);
    // A chooser must not make Data again just to store its file.
    EXPECT_FALSE(QFileInfo::exists(cd + QStringLiteral("/Data")));
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(Choosers, DeletesRemoveTheStoredPictureAndClearThePreviewTwiceSilently)
{
    Form9 &w = wizard();
    const QString cd = folder(QStringLiteral("CD"));
    walkTo(5, cd);
    const QString gif = folder(QStringLiteral("files")) + QStringLiteral("/a.gif");
    writeFile(gif, pictureBytes("gif"));
    const struct
    {
        StyleButton *choose, *remove;
        TextBox *path;
        Image *preview;
        const char *stored;
    } pairs[] = {
        {w.StyleButton4, w.TolvekButton1, w.t1, w.Image5, "/Data/sphe.pic"},
        {w.TolvekButton2, w.TolvekButton4, w.t2, w.Image4, "/Data/cr.pic"},
    };
    for (const auto &p : pairs) {
        fakes.dialogs->files = {gif};
        click(p.choose);
        ASSERT_TRUE(QFileInfo::exists(cd + QLatin1String(p.stored)));
        // The second round finds no stored file and an empty preview, and must end the same way
        // without a message.
        for (int i = 0; i < 2; ++i) {
            click(p.remove);
            EXPECT_FALSE(QFileInfo::exists(cd + QLatin1String(p.stored)));
            EXPECT_TRUE(p.preview->Picture().isNull());
            EXPECT_EQ(p.path->Text(), gif); // the path box keeps its text
        }
    }
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(Choosers, SecondIconReplacesTheFirst)
{
    Form9 &w = wizard();
    const QString cd = folder(QStringLiteral("CD"));
    walkTo(3, cd);
    const QString first = folder(QStringLiteral("files")) + QStringLiteral("/1.ico");
    const QString second = folder(QStringLiteral("files")) + QStringLiteral("/2.ico");
    writeFile(first, pictureBytes("ico"));
    QByteArray other = pictureBytes("ico");
    // One changed byte makes the second icon differ from the first while its length stays the
    // same. It must still load as a picture, since a refused file is not stored.
    other[other.size() - 70] = 'x';
    writeFile(second, other);
    // Each click takes the next answer, so the first icon is stored before the second one replaces
    // it.
    fakes.dialogs->files = {first, second};
    click(w.StyleButton3);
    click(w.StyleButton3);
    EXPECT_EQ(readFile(cd + QStringLiteral("/autorun.ico")), other);
    EXPECT_EQ(w.Text2->Text(), second);
}

// Every browse button of step 5 shows the open-folder picture, the background's and the sound's too.
TEST_F(Choosers, EveryBrowseButtonOfStep5ShowsTheOpenPicture)
{
    Form9 &w = wizard();
    walkTo(5, folder(QStringLiteral("CD")));
    const QImage open = w.StyleButton4->PictureNormal().image();
    // Without this check, four buttons that all lack a picture would compare equal and pass.
    ASSERT_FALSE(open.isNull());
    for (StyleButton *button : {w.StyleButton10, w.StyleButton11, w.TolvekButton2}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->PictureNormal().image(), open);
        EXPECT_EQ(button->PicturePosition(), w.StyleButton4->PicturePosition());
    }
}

} // namespace
} // namespace plendra::test
