// Clicks, double-clicks, hover hints and the click sound of page objects.
#include "selectiontest.h"

#include "designer/kindcodes.h"

#include "panel/dialogs/form25.h"
#include "panel/dialogs/form26.h"
#include "panel/dialogs/form27.h"
#include "panel/dialogs/form30.h"
#include "shell/form7.h"
#include "shell/mdiform1.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QTest>

#include <functional>

namespace plendra::test {
namespace {

using EventSelection = SelectionTest;

// Three clicks on one picture, with one thing changed before each of the last two: edit mode is
// switched off through Check1, then the sound file is written. Just the last click may play.
TEST_F(EventSelection, PictureClickPlaysTheClickSoundOutsideEditModeOnly)
{
    Image *picture = placeAt(form.pic, 1, 300, 300);
    click(*picture);
    EXPECT_TRUE(fakes.sound->played.isEmpty()); // edit mode
    form.Check1->setChecked(false);
    click(*picture);
    EXPECT_TRUE(fakes.sound->played.isEmpty()); // no sound file: nothing at all
    writeFile(dataFolder() + "/enter.wav", QByteArray("RIFF"));
    click(*picture);
    // A size of exactly 1 also shows that the earlier clicks left nothing queued. The assertion
    // stops the test before first() could read an empty list.
    ASSERT_EQ(fakes.sound->played.size(), 1);
    EXPECT_EQ(fakes.sound->played.first(), QByteArray("RIFF")); // the file's bytes, read through the project
}

// The dialog's t1, t2 and t3 take the paths of the Normal, Over and Down files, each empty when
// its file is missing. The preview comes from the Normal file, so it must be green and not the
// blue of Down. The row without files comes second to prove that the paths and preview of the
// first are cleared.
TEST_F(EventSelection, PictureButtonPressFillsTheDialogFromItsOwnFiles)
{
    Form27 &dialog = app().form27();
    ShapedButton *b = placeAt(form.imageover, 2, 300, 300);
    b->setCaption(QStringLiteral("Go on"));
    b->setToolTipText(QStringLiteral("Next page"));
    // Another element's and another page's files must not be taken for this one's.
    writeFile(dataFolder() + "/1P1Over.pic", bmpBytes(Qt::red));
    // In these names the number before P is the page and the one after it the element, so this one
    // differs from the button's own files by page alone. Both decoys are Over files, which makes
    // an empty t2 the proof that neither was picked up.
    writeFile(dataFolder() + "/2P2Over.pic", bmpBytes(Qt::red));
    const QString normal = dataFolder() + "/1P2Normal.pic", down = dataFolder() + "/1P2Down.pic";
    const struct
    {
        const char *name;
        bool files;
    } cases[] = {{"Normal and Down, no Over", true}, {"no files", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(normal);
        QFile::remove(down);
        if (c.files) {
            writeFile(normal, bmpBytes(Qt::green));
            writeFile(down, bmpBytes(Qt::blue));
        }
        press(*b, Qt::RightButton);
        EXPECT_EQ(form.copy_id.text(), "11.3");
        EXPECT_EQ(dialog.t1->Text(), c.files ? normal : QString());
        EXPECT_EQ(dialog.t2->Text(), QString());
        EXPECT_EQ(dialog.t3->Text(), c.files ? down : QString());
        const Picture &preview = dialog.Picture1->Picture();
        EXPECT_EQ(preview.isNull(), !c.files);
        if (c.files) {
            EXPECT_EQ(preview.image().pixelColor(0, 0), QColor(Qt::green));
        }
        EXPECT_EQ(dialog.Text1->Text(), "Go on");
        EXPECT_EQ(dialog.Text2->Text(), "Next page");
    }
    // The data folder found under another letter case.
    QDir(projectFolder()).rename(QStringLiteral("Data"), QStringLiteral("data"));
    writeFile(projectFolder() + "/data/1P2Normal.pic", bmpBytes(Qt::green));
    // The expected path carries the folder name as it stands on disk, since a path built with
    // "Data" would not open on a case-sensitive file system.
    press(*b);
    EXPECT_EQ(dialog.t1->Text(), projectFolder() + "/data/1P2Normal.pic");
    EXPECT_FALSE(dialog.Picture1->Picture().isNull());
}

// A double-click selects the object with its first press, then runs its own handler.
TEST_F(EventSelection, DoubleClicksOpenEachKindsEditor)
{
    // Each object is placed by a function called in its own round, so it does not exist before its
    // turn. They all use the same spot.
    const auto picture = [this] { return placeAt(form.pic, 1, 300, 300); };
    const auto animated = [this] { return placeAt(form.gif, 1, 300, 300); };
    const auto label = [this] { return placeAt(form.Label1, 1, 300, 300); };
    const auto textBox = [this] { return placeAt(form.txt, 1, 300, 300); };
    const auto scroll = [this] { return placeAt(form.Scroll1, 1, 300, 300); };
    const auto shape = [this] { return placeAt(form.Shaper1, 1, 300, 300); };
    const auto pictureButton = [this] { return placeAt(form.imageover, 1, 300, 300); };
    const auto gradient = [this] { return placeAt(form.GradientLabel1, 1, 300, 300); };
    const struct
    {
        const char *name;
        std::function<Control *()> place;
        QString copyId;
        const char *chooser;  // the file chooser the panel's hidden box opens (its filter), or nullptr
        const char *modal;    // the modal dialog shown, or nullptr
        const char *modeless; // the window shown modeless, or nullptr
    } cases[] = {
        {"picture", picture, kind::Picture,
         "All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*", nullptr, nullptr},
        {"animated picture", animated, kind::AnimatedPicture, "All GIF Files|*gif", nullptr, nullptr},
        {"label", label, kind::Label, nullptr, nullptr, "Form7"},
        {"text box", textBox, kind::TextBox, nullptr, nullptr, "Form7"},
        {"scrolling text", scroll, kind::ScrollText, nullptr, "Form25", nullptr},
        {"shape", shape, kind::Shape, nullptr, nullptr, "Form26"},
        {"picture button", pictureButton, kind::PictureButton, nullptr, "Form27", nullptr},
        {"gradient label", gradient, kind::Gradient, nullptr, "Form30", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The two modeless windows stay open once shown, so they are hidden before each round;
        // otherwise the visibility checks would see the previous row's window.
        app().form7().hide();
        app().form26().hide();
        panel.Text21.setText(QStringLiteral("0"));
        form.copy_id.setText(QString());
        Control *object = c.place();
        fakes.dialogs->asked.clear();
        // Arranged before the double-click because a modal dialog holds up the call until it is
        // closed, so nothing after that line could close it.
        if (c.modal)
            closeNextModal();
        doubleClick(*object);
        EXPECT_EQ(form.copy_id.text(), c.copyId);
        // Pictures write "2" or "1" into the panel's hidden box, whose handler opens the chooser and
        // puts "0" back.
        if (c.chooser) {
            ASSERT_EQ(fakes.dialogs->asked.size(), 1);
            EXPECT_TRUE(fakes.dialogs->asked[0].startsWith("open:"));
            // The recorded request ends with a bar and the filter, so only that end is compared
            // and the part between is left open.
            EXPECT_TRUE(fakes.dialogs->asked[0].endsWith(QLatin1Char('|') + QLatin1String(c.chooser)))
                << fakes.dialogs->asked[0].toStdString();
        } else {
            EXPECT_TRUE(fakes.dialogs->asked.isEmpty());
        }
        EXPECT_EQ(panel.Text21.text(), "0");
        EXPECT_EQ(closedModal, c.modal ? QString::fromLatin1(c.modal) : QString());
        // Cleared after the check, so a dialog closed in this round is not credited to a later one
        // that expects none.
        closedModal.clear();
        // The name is wrapped in a QByteArray to compare its characters; two const char pointers
        // would be compared by address. The null test in front covers rows without a modeless
        // window.
        EXPECT_EQ(app().form7().isVisible(), c.modeless && QByteArray(c.modeless) == "Form7");
        EXPECT_EQ(app().form26().isVisible(), c.modeless && QByteArray(c.modeless) == "Form26");
        // The first press of the double-click can start a drag. It must be over by now, even when
        // a dialog opened in between.
        EXPECT_EQ(form.dragState(), 0);
    }
}

TEST_F(EventSelection, HoverHintsReachTheStatusBar)
{
    const auto picture = [this] { return placeAt(form.pic, 1, 300, 300); };
    const auto animated = [this] { return placeAt(form.gif, 1, 300, 300); };
    const auto textBox = [this] { return placeAt(form.txt, 1, 300, 300); };
    const auto flash = [this] { return placeAt(form.Picture2, 1, 300, 300); };
    const auto webView = [this] { return placeAt(form.web, 1, 300, 300); };
    const struct
    {
        const char *name;
        std::function<Control *()> place;
        const char *hint;
    } cases[] = {
        {"picture", picture, "Image Object The image object allows you display an image on the page"},
        {"animated picture", animated,
         "GIF Image Object The image object allows you display an Gif image on the page"},
        {"text box", textBox,
         "Text box Object The Text box object allows you display scrollable text on the page"},
        {"Flash movie", flash,
         "Flash Object The Flash object lets you display a Flash (.swf) movie on the page"},
        {"web view", webView,
         "Web Object The web object lets you display a web site or (Html)files  on the page"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A known text is put in the panel first, so a hint found afterwards must have been
        // written by this hover.
        app().mdiForm1().st->Panels(2)->setText(QStringLiteral("before"));
        Control *object = c.place();
        hover(*object);
        EXPECT_EQ(status(), c.hint);
        // Every object is placed at the same spot, so this one is hidden to keep it from covering
        // the next.
        object->widget()->hide();
    }
}

// With edit mode off, a press still selects the object and fills its text, but leaves the geometry
// fields alone. The button stands at 300 twips, which would show as 20, so 9999 surviving in
// Text43 proves that nothing was written there.
TEST_F(EventSelection, EditModeOffKeepsThePanel)
{
    StyleButton *b = placeAt(form.Command1, 1, 300, 300);
    b->setCaption(QStringLiteral("Go"));
    Label *label = placeAt(form.Label1, 1, 3000, 300);
    form.Check1->setChecked(false);
    panel.Text43->setText(QStringLiteral("9999"));
    press(*b);
    EXPECT_EQ(form.copy_id.text(), "1");
    EXPECT_EQ(panel.Text1->Text(), "Go");
    EXPECT_EQ(panel.Text43->Text(), "9999");
    press(*label);
    EXPECT_EQ(form.copy_id.text(), "3");
    EXPECT_EQ(form.dragState(), 0);
    EXPECT_EQ(panel.Text43->Text(), "9999");
}

} // namespace
} // namespace plendra::test
