/*
 * Tests the panel's two fields for a file list, its pattern and its folder, by typing into them
 * while a list on the page is selected. The pattern filters the list at once. The folder is only
 * stored, as text relative to the project in the list's ToolTipText; the list's Path follows it
 * when the page is saved and loaded again. With the selected list deleted, the same fields must
 * leave other lists alone.
 */
#include "dialogtest.h"

#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "shell/form15.h"

#include <QDir>
#include <QTest>

namespace plendra::test {
namespace {

class FileListSettingsTest : public DialogTest
{
protected:
    FileListSettingsTest() : panel(app().form2())
    {
        // Only top.txt lies directly in the project folder, so the names a list shows tell that
        // folder from Docs.
        for (const char *name : {"Docs/a.txt", "Docs/b.txt", "Docs/c.htm", "top.txt"})
            writeFile(projectFolder() + "/" + QString::fromLatin1(name), "x");
    }

    // A file list as the add command leaves it, showing the project folder, selected in edit mode.
    FileListBox *selectedList()
    {
        // The list has to be placed and shown before the press, which lands in its middle and
        // makes it the object the panel's fields write to.
        form.t.setText(QStringLiteral("6.5"));
        FileListBox *list = form.File.find(1);
        EXPECT_NE(list, nullptr);
        (void)list->Move(1500, 1500, 1500, 1500);
        list->show();
        EXPECT_TRUE(list->setPath(projectFolder()).ok());
        press(*list);
        EXPECT_EQ(form.copy_id.text(), kind::FileList);
        return list;
    }

    static QStringList shown(const FileListBox &list)
    {
        QStringList names;
        for (int i = 0; i < list.ListCount(); ++i)
            names << list.List(i);
        return names;
    }

    // The box is emptied first and then filled key by key, so its handlers see an empty text and
    // each beginning of the new one before the whole.
    void retype(TextBox *box, const QString &text)
    {
        box->editor()->setFocus();
        QTest::keyClick(box->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box->editor(), Qt::Key_Delete);
        type(*box, text);
    }

    Form2 &panel;
};

TEST_F(FileListSettingsTest, APatternNarrowsTheList)
{
    FileListBox *list = selectedList();
    ASSERT_TRUE(list->setPath(projectFolder() + "/Docs").ok());
    EXPECT_EQ(shown(*list), (QStringList{"a.txt", "b.txt", "c.htm"}));
    retype(panel.Text29, QStringLiteral("*.htm"));
    EXPECT_EQ(list->Pattern(), "*.htm");
    EXPECT_EQ(shown(*list), QStringList{"c.htm"});
}

TEST_F(FileListSettingsTest, TheFolderIsKeptWithTheListAndShownAfterReload)
{
    FileListBox *list = selectedList();
    retype(panel.Text30, QStringLiteral("Doc"));
    // No folder is called "Doc": the text is stored as typed, whether or not it exists.
    EXPECT_EQ(list->ToolTipText(), "Doc");
    // The list goes on showing the folder it showed.
    EXPECT_EQ(QDir(list->Path()), QDir(projectFolder()));

    // The chooser's OK writes the folder below the project into the box.
    clickOn(*panel.StyleButton7);
    ASSERT_TRUE(app().hasForm15());
    Form15 &chooser = app().form15();
    EXPECT_EQ(chooser.t.text(), "1");
    ASSERT_TRUE(chooser.Dir1->setPath(projectFolder() + "/Docs").ok());
    clickOn(*chooser.StyleButton1);
    EXPECT_EQ(panel.Text30->Text(), "Docs");
    // Text the chooser puts into the box reaches the list just as typed text does.
    EXPECT_EQ(list->ToolTipText(), "Docs");
    EXPECT_EQ(QDir(list->Path()), QDir(projectFolder()));

    ASSERT_TRUE(form.Save().ok());
    form.LoadOpen();
    // Loading builds the page anew, so the list is looked up again rather than used through the
    // earlier pointer.
    FileListBox *loaded = form.File.find(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ToolTipText(), "Docs");
    EXPECT_EQ(QDir(loaded->Path()), QDir(projectFolder() + "/Docs"));
    EXPECT_EQ(shown(*loaded), (QStringList{"a.txt", "b.txt", "c.htm"}));
}

TEST_F(FileListSettingsTest, AfterADeleteTheFieldsWriteNothing)
{
    FileListBox *list = selectedList();
    list->setToolTipText(QStringLiteral("Docs"));
    form.t.setText(QStringLiteral("5"));
    ASSERT_TRUE(form.copy_id.text().isEmpty());
    // The frame stays up after the delete, so its fields can still be typed into with nothing
    // selected.
    ASSERT_FALSE(panel.Frame1->isHidden());
    // The deleted list was the only one: a new one takes its index.
    form.t.setText(QStringLiteral("6.5"));
    // With index 1 in use again, a field that still wrote to the remembered index would change
    // this new list.
    FileListBox *fresh = form.File.find(1);
    ASSERT_NE(fresh, nullptr);
    const QString pattern = fresh->Pattern();
    const QString folder = fresh->ToolTipText();
    retype(panel.Text29, QStringLiteral("*.htm"));
    retype(panel.Text30, QStringLiteral("Elsewhere"));
    EXPECT_EQ(fresh->Pattern(), pattern);
    EXPECT_EQ(fresh->ToolTipText(), folder);
}

} // namespace
} // namespace plendra::test
