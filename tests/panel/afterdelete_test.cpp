// After a delete the designer's kind code is empty while the kind's index box still names the slot
// the delete refilled with the kind's last object: no edit in the button or text frame may restyle
// that object or touch its files.
#include "buttontexttest.h"

#include <QDir>

namespace plendra::test {
namespace {

// Pairs a snapshot of the data folder with the delete command, so a test can show that panel edits
// made after a delete reached neither the surviving object nor a file on disk.
class AfterDeleteTest : public ButtonTextTest
{
protected:
    // Every file of the data folder with its bytes.
    QMap<QString, QByteArray> dataFiles() const
    {
        // Keyed by name, so two snapshots compare equal whatever order the folder is listed in; a
        // file added, removed or rewritten between them makes them differ.
        QMap<QString, QByteArray> files;
        const QDir dir(dataFolder());
        for (const QString &name : dir.entryList(QDir::Files))
            files.insert(name, readFile(dir.filePath(name)));
        return files;
    }
    void deleteSelected() { command(QStringLiteral("5")); }
};

// Deletes the first of two buttons, then uses the button frame's boxes, lists, picture buttons and
// colour swatches. The survivor, now in slot 1, must keep its values, and the folder its files.
TEST_F(AfterDeleteTest, TheButtonFrameLeavesTheMovedButtonAndItsFilesAlone)
{
    add(form.Command1, QStringLiteral("6"), 300, 300);
    StyleButton &last = add(form.Command1, QStringLiteral("6"), 300, 1200);
    // Values unlike those the edits below would set, so a stray edit shows. Type 4, for instance,
    // would become 9 if the "Office XP" pick got through.
    last.setCaption(QStringLiteral("Two"));
    last.setToolTipText(QStringLiteral("tip"));
    last.setBackColor(0x0000AA);
    last.setBackOver(0x0000BB);
    last.setForeColor(0x0000CC);
    last.setForeOver(0x0000DD);
    last.setButtonType(4);
    select(*form.Command1.find(1));
    deleteSelected();
    // The state under test: no kind code, yet the index box still reads 1. Without both, the edits
    // below would prove nothing.
    ASSERT_TRUE(form.copy_id.text().isEmpty());
    ASSERT_EQ(form.tagg.text(), "1");
    // Looked up by index after the delete; the caption "Two" proves that slot 1 now holds the
    // former second button.
    StyleButton &moved = *form.Command1.find(1);
    ASSERT_EQ(moved.Caption(), "Two");
    const double size = moved.Font()->size();
    const Picture normal = moved.PictureNormal();
    const QList<OleColor> colours{moved.BackColor(), moved.BackOver(), moved.ForeColor(), moved.ForeOver()};
    // Files carrying slot 1's number, planted in green: a red picture copied over them or a
    // removal would change the snapshot.
    for (const char *name : {"1P1but.pic", "1P1ovr.pic", "1P1gr.pic"})
        writePicture(data(QString::fromLatin1(name)), Qt::green);
    const QString red = data(QStringLiteral("red.bmp"));
    writePicture(red, Qt::red);
    // Taken after red.bmp and the planted files are written, so the setup itself does not count as
    // a change.
    const auto files = dataFiles();

    typeAtEnd(*panel.Text1, QStringLiteral("x"));
    typeAtEnd(*panel.Text5, QStringLiteral("y"));
    pick(*panel.Combo10, QStringLiteral("72"));
    pick(*panel.Combo9, QStringLiteral("Office XP"));
    for (StyleButton *choose : {panel.StyleButton16, panel.StyleButton17, panel.StyleButton5}) {
        // A readable picture, so files left alone cannot be put down to the refusal of a bad one.
        fakes.dialogs->files = {red};
        clickOn(*choose);
    }
    for (StyleButton *remove : {panel.StyleButton4, panel.StyleButton6, panel.StyleButton23})
        clickOn(*remove);
    for (Label *swatch : {panel.Label14, panel.Label15, panel.Label79}) {
        fakes.dialogs->colors = {0x123456};
        clickOn(*swatch);
    }

    EXPECT_EQ(moved.Caption(), "Two");
    EXPECT_EQ(moved.ToolTipText(), "tip");
    EXPECT_DOUBLE_EQ(moved.Font()->size(), size);
    EXPECT_EQ(moved.ButtonType(), 4);
    EXPECT_EQ((QList<OleColor>{moved.BackColor(), moved.BackOver(), moved.ForeColor(), moved.ForeOver()}),
              colours);
    EXPECT_EQ(moved.PictureNormal().isNull(), normal.isNull());
    EXPECT_EQ(dataFiles(), files);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

// The same delete for labels, then for text boxes: the survivor in slot 1 must ignore the text
// frame's edits.
TEST_F(AfterDeleteTest, TheTextFrameLeavesTheMovedLabelAndTextBoxAlone)
{
    add(form.Label1, QStringLiteral("7"), 300, 300);
    Label &lastLabel = add(form.Label1, QStringLiteral("7"), 300, 1200);
    lastLabel.setCaption(QStringLiteral("Two"));
    lastLabel.setToolTipText(QStringLiteral("tip"));
    lastLabel.setBackStyle(1);
    select(*form.Label1.find(1));
    deleteSelected();
    ASSERT_TRUE(form.copy_id.text().isEmpty());
    Label &moved = *form.Label1.find(1);
    ASSERT_EQ(moved.Caption(), "Two");
    const double size = moved.FontSize();
    const OleColor back = moved.BackColor();
    writePicture(data(QStringLiteral("1P1lgr.pic")), Qt::green);
    const QString red = data(QStringLiteral("red.bmp"));
    writePicture(red, Qt::red);
    const auto files = dataFiles();

    // Enabled by hand, so the typed letter reaches the box whatever state the delete left it in.
    panel.Text4->setEnabled(true);
    typeAtEnd(*panel.Text4, QStringLiteral("x"));
    typeAtEnd(*panel.Text8, QStringLiteral("y"));
    pick(*panel.Combo1, QStringLiteral("40"));
    clickOn(*panel.Check1);
    clickOn(*panel.Check1);
    fakes.dialogs->files = {red};
    clickOn(*panel.StyleButton14);
    clickOn(*panel.StyleButton25);
    for (Label *swatch : {panel.Label24, panel.Label25, panel.Label37, panel.Label38}) {
        fakes.dialogs->colors = {0x123456};
        clickOn(*swatch);
    }

    EXPECT_EQ(moved.Caption(), "Two");
    EXPECT_EQ(moved.ToolTipText(), "tip");
    EXPECT_DOUBLE_EQ(moved.FontSize(), size);
    EXPECT_EQ(moved.BackStyle(), 1);
    EXPECT_EQ(moved.BackColor(), back);
    EXPECT_EQ(dataFiles(), files);

    // The text box's input mode and expected input.
    add(form.txt, QStringLiteral("13"), 3000, 300);
    // Added after the file comparison above, so the text boxes play no part in it.
    TextBox &lastBox = add(form.txt, QStringLiteral("13"), 3000, 1200);
    lastBox.setExpectedInputText(QStringLiteral("secret"));
    select(*form.txt.find(1));
    deleteSelected();
    ASSERT_TRUE(form.copy_id.text().isEmpty());
    TextBox &movedBox = *form.txt.find(1);
    ASSERT_EQ(movedBox.ExpectedInputText(), "secret");
    panel.Frame7->show();
    clickOn(*panel.x);
    panel.inpu->setEnabled(true);
    typeAtEnd(*panel.inpu, QStringLiteral("z"));
    clickOn(*panel.x);
    EXPECT_EQ(movedBox.ExpectedInputText(), "secret");
}

} // namespace
} // namespace plendra::test
