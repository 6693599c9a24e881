/*
 * Drives the panel's button settings as a user would, by typing, picking from lists and clicking,
 * and checks the effect on the selected button, on its picture files and on the designer's
 * outline. A test adds a button, selects it so the panel acts on it, and then edits. File choices
 * are queued in the fake dialogs before the click that asks for them, and messages are read back
 * from the fake prompts. Where a setting must last, the page is saved and loaded again, and the
 * button is looked up anew by its index.
 */
#include "buttontexttest.h"

#include "designer/kindcodes.h"
#include "designer/usercontrol1.h"
#include "panel/buttontext/buttonsettings.h"
#include "shell/form7.h"
#include "shell/mdiform1.h"
#include "system/result.h"
#include "toolkit/statusbar.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>

namespace plendra::test {
namespace {

class ButtonSettingsTest : public ButtonTextTest
{
protected:
    StyleButton &addButton(float left = 1500, float top = 1500)
    {
        return add(form.Command1, QStringLiteral("6"), left, top);
    }
    // A failed save ends just this helper, not the calling test, and the page is then not
    // reloaded. After the reload the tests fetch buttons through button(index) instead of using
    // references taken earlier.
    void saveAndReload()
    {
        command(QStringLiteral("3"));
        ASSERT_TRUE(form.lastSaveStatus().ok());
        form.LoadOpen();
    }
    StyleButton &button(int index) { return *form.Command1.find(index); }
};

TEST_F(ButtonSettingsTest, ADoubleQuoteBecomesTwoApostrophesInTheBoxTheCaptionAndTheList)
{
    StyleButton &b = addButton();
    select(b);
    // Emptied after the selection, so the entry found under "c1" below must come from the typing.
    emptyObjectsList();
    typeAtEnd(*panel.Text1, QStringLiteral("\"Go\""));
    // A new button's caption is "Button(1)" and the typing goes after it. Each quote turns into
    // two characters, so 9 + 4 typed characters end as 15, which is also where the caret must
    // stand.
    const QString doubled = QStringLiteral("Button(1)''Go''");
    EXPECT_EQ(panel.Text1->Text(), doubled);
    EXPECT_EQ(panel.Text1->SelStart(), doubled.size()); // the caret at the end
    EXPECT_EQ(b.Caption(), doubled);
    const std::optional<ListItem> item = app().form16().l->Item(QStringLiteral("c1"));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Text, doubled);

    // The tool tip box doubles too, and its editor button hands the text on with code 3.
    typeAtEnd(*panel.Text5, QStringLiteral("a \"b\""));
    EXPECT_EQ(b.ToolTipText(), "a ''b''");
    clickOn(*panel.StyleButton8);
    EXPECT_EQ(app().form7().Text1->Text(), "a ''b''");
    EXPECT_EQ(app().form7().id.text(), "3");
    EXPECT_TRUE(app().form7().isVisible());
}

TEST_F(ButtonSettingsTest, TheFieldsTellWhatTheyAreForInTheStatusBar)
{
    const struct
    {
        QWidget *field;
        const char *help;
    } cases[] = {
        {panel.Text1, "Button Caption the Text will apper in button surfce"},
        {panel.Text33, "Button Picture  the normal Picture will apper in button surfce"},
        {panel.Text34,
         "Button Over Picture the Picture will apper in button surfce where mouse move on button"},
        {panel.Label14, "Button Back Color the color of button"},
        {panel.Label15, "Button Forecolor the Text color"},
        {panel.Label79, "Button Color where mouse move on button "},
    };
    select(addButton());
    for (const auto &c : cases) {
        auto *box = qobject_cast<TextBox *>(c.field);
        // A text box takes the mouse through its inner editor, so the move is sent there; for the
        // labels the cast gives null and the label itself is the target.
        QWidget *target = box ? box->editor() : c.field;
        const QPointF at = target->rect().center();
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        EXPECT_EQ(app().mdiForm1().st->Panels(2)->Text(), QString::fromLatin1(c.help));
    }
}

// Follows the two picture files through choosing, cancelling, reloading and deleting. Red goes to
// both files first, so the later blue shows whether the over picture touches the normal one.
TEST_F(ButtonSettingsTest, TheNormalPictureGoesToBothFilesThenTheOverPictureReplacesOnlyItsOwn)
{
    StyleButton &b = addButton();
    select(b);
    const QString red = data(QStringLiteral("red.bmp"));
    const QString blue = data(QStringLiteral("blue.bmp"));
    const QByteArray redBytes = writePicture(red, Qt::red);
    const QByteArray blueBytes = writePicture(blue, Qt::blue);

    fakes.dialogs->files = {red};
    clickOn(*panel.StyleButton16);
    EXPECT_EQ(readFile(data(QStringLiteral("1P1but.pic"))), redBytes);
    EXPECT_EQ(readFile(data(QStringLiteral("1P1ovr.pic"))), redBytes);
    EXPECT_EQ(panel.Text33->Text(), red);
    EXPECT_EQ(centreOf(b.PictureNormal()), 0xFF0000u);
    EXPECT_EQ(centreOf(b.PictureOver()), 0xFF0000u);
    EXPECT_EQ(panel.com.Filter, "All Picture Files Files|*.bmp;*.gif;*.jpg;*.ico;*.cur|All Files (*.*)|*.*");

    fakes.dialogs->files = {blue};
    clickOn(*panel.StyleButton17);
    EXPECT_EQ(readFile(data(QStringLiteral("1P1but.pic"))), redBytes);
    EXPECT_EQ(readFile(data(QStringLiteral("1P1ovr.pic"))), blueBytes);
    EXPECT_EQ(panel.Text34->Text(), blue);
    EXPECT_EQ(centreOf(b.PictureOver()), 0x0000FFu);
    EXPECT_TRUE(fakes.prompts->shown.empty());

    // Cancel changes nothing.
    fakes.dialogs->files = {std::nullopt};
    clickOn(*panel.StyleButton16);
    EXPECT_EQ(readFile(data(QStringLiteral("1P1but.pic"))), redBytes);
    EXPECT_EQ(panel.Text33->Text(), red);

    // What the page shows is what a reload shows.
    saveAndReload();
    // Red and blue come back separately, which shows that the pictures were restored one by one
    // and not from a single file.
    EXPECT_EQ(centreOf(button(1).PictureNormal()), 0xFF0000u);
    EXPECT_EQ(centreOf(button(1).PictureOver()), 0x0000FFu);

    // Deleting a picture empties it on the button at once; the path boxes keep their text.
    select(button(1));
    // Filled in after the reload, so the check that deleting leaves the path box alone has a text
    // to look for.
    panel.Text34->setText(blue);
    clickOn(*panel.StyleButton6);
    EXPECT_FALSE(QFileInfo::exists(data(QStringLiteral("1P1ovr.pic"))));
    EXPECT_TRUE(button(1).PictureOver().isNull());
    EXPECT_FALSE(button(1).PictureNormal().isNull());
    EXPECT_EQ(panel.Text34->Text(), blue);
    clickOn(*panel.StyleButton4);
    EXPECT_FALSE(QFileInfo::exists(data(QStringLiteral("1P1but.pic"))));
    EXPECT_TRUE(button(1).PictureNormal().isNull());
    // A missing file is no error.
    clickOn(*panel.StyleButton4);
    EXPECT_TRUE(fakes.prompts->shown.empty());
    saveAndReload();
    EXPECT_TRUE(button(1).PictureNormal().isNull());
    EXPECT_TRUE(button(1).PictureOver().isNull());
}

TEST_F(ButtonSettingsTest, AFileThatIsNoPictureIsRefusedBeforeAnythingIsCopied)
{
    StyleButton &b = addButton();
    select(b);
    // Planted on disk without going through the panel, so the button itself has no picture; it
    // must still have none after the refusals.
    const QByteArray redBytes = writePicture(data(QStringLiteral("1P1but.pic")), Qt::red);
    writePicture(data(QStringLiteral("1P1ovr.pic")), Qt::red);
    writePicture(data(QStringLiteral("1P1gr.pic")), Qt::red);
    const QString text = data(QStringLiteral("notes.txt"));
    writeFile(text, "just words");

    for (StyleButton *choose : {panel.StyleButton16, panel.StyleButton17, panel.StyleButton5}) {
        // Cleared for each button, so the count of one below means one message per refused file.
        fakes.prompts->shown.clear();
        fakes.dialogs->files = {text};
        clickOn(*choose);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u) << choose->objectName().toStdString();
        EXPECT_EQ(fakes.prompts->shown[0].text, errors::invalidPicture().description);
    }
    for (const char *name : {"1P1but.pic", "1P1ovr.pic", "1P1gr.pic"})
        EXPECT_EQ(readFile(data(QString::fromLatin1(name))), redBytes) << name;
    EXPECT_TRUE(b.PictureNormal().isNull());
    EXPECT_EQ(panel.Text33->Text(), text); // the path box shows what was chosen

    // A real picture as graphic comment is previewed and stored.
    const QString blue = data(QStringLiteral("blue.bmp"));
    const QByteArray blueBytes = writePicture(blue, Qt::blue);
    fakes.dialogs->files = {blue};
    clickOn(*panel.StyleButton5);
    EXPECT_EQ(readFile(data(QStringLiteral("1P1gr.pic"))), blueBytes);
    EXPECT_EQ(panel.Text13->Text(), blue);
    EXPECT_EQ(centreOf(panel.Image5->Picture()), 0x0000FFu);
    clickOn(*panel.StyleButton23);
    EXPECT_FALSE(QFileInfo::exists(data(QStringLiteral("1P1gr.pic"))));
    // Deleting the stored file leaves the preview as it was, still blue.
    EXPECT_EQ(centreOf(panel.Image5->Picture()), 0x0000FFu);
}

// The look number is not the entry's place in this table: "Netscape 6 Button" is fifth but gives
// 6, and "KDE 2" is ninth but gives 14.
TEST_F(ButtonSettingsTest, TheStyleListMapsItsPositionsToTheLooks)
{
    const struct
    {
        const char *entry;
        int look;
    } cases[] = {
        {"Windows 3.1 Button", 1}, {"Windows 98 Button", 2},      {"Windows XP Button", 3},
        {"Mac Button", 4},         {"Netscape 6 Button", 6},      {"Flat Button", 8},
        {"Office XP", 9},          {"Flat to 3D Mouse over", 12}, {"KDE 2", 14},
    };
    StyleButton &b = addButton();
    select(b);
    for (const auto &c : cases) {
        // From another entry first, so every pick is a change.
        pick(*panel.Combo9, QString::fromLatin1(c.entry == cases[0].entry ? cases[1].entry : cases[0].entry));
        // Parked after the preparatory pick, so that finding the outline round the button is the
        // work of the pick under test.
        parkOutline();
        pick(*panel.Combo9, QString::fromLatin1(c.entry));
        EXPECT_EQ(b.ButtonType(), c.look) << c.entry;
        EXPECT_TRUE(outlineRound(b)) << c.entry;
    }
}

TEST_F(ButtonSettingsTest, APickedSizeShowsWithoutMovingTheOutlineAndLeavesOtherButtonsAlone)
{
    StyleButton &one = addButton(1500, 1500);
    StyleButton &two = addButton(1500, 3000);
    // With a shared font object, a size set on one button would show on the other as well.
    ASSERT_NE(one.Font().get(), two.Font().get()); // each button its own font object
    const double before = two.Font()->size();
    const int beforeSize = two.FontSize();
    select(one);
    parkOutline();
    // Shown beforehand, so the check below proves that the pick hides it. The outline, in contrast
    // to a style pick, must stay where it was parked.
    form.Resizer->setVisible(true);
    pick(*panel.Combo10, QStringLiteral("72"));
    EXPECT_EQ(one.FontSize(), 72);
    EXPECT_TRUE(outlineUntouched());
    EXPECT_FALSE(form.Resizer->isVisible());
    EXPECT_DOUBLE_EQ(two.Font()->size(), before);

    // A size typed into the box does nothing.
    typeSize(*panel.Combo10, QStringLiteral("20"));
    EXPECT_EQ(one.FontSize(), 72);

    // The size is saved with the page, each button with its own.
    saveAndReload();
    // Button 1 returns with 72 and button 2 with its original size, so the sizes are stored per
    // button.
    EXPECT_EQ(button(1).FontSize(), 72);
    EXPECT_EQ(button(2).FontSize(), beforeSize);
}

TEST_F(ButtonSettingsTest, TheFontButtonFramesTheButtonAndOpensTheFontDialog)
{
    StyleButton &b = addButton();
    select(b);
    // Moved away first, so an outline found round the button must have been put there by the
    // click.
    parkOutline();
    clickOn(*panel.StyleButton20);
    settle();
    EXPECT_TRUE(outlineRound(b));
    EXPECT_TRUE(fakes.dialogs->asked.contains(QStringLiteral("font")));
}

} // namespace
} // namespace plendra::test
