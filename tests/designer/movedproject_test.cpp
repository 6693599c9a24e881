// A project folder renamed or deleted while it is open, and another folder put at its old path: the
// designer goes on in the folder it opened, wherever that is now, and never in what stands at the old
// path. Adding a page, cloning one, the pages' lists, the click sound and the test run, along the
// user's path.
#include "pagestest.h"

#include "support/clicks.h"
#include "support/outsidefolder.h"
#include "toolkit/image.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace plendra::test {
namespace {

class MovedProjectTest : public PagesTest
{
protected:
    ~MovedProjectTest() override
    {
        if (!m_moved.isEmpty())
            QDir(m_moved).removeRecursively();
    }

    // The open project's folder renamed under it; where it is now.
    QString renameProject()
    {
        m_moved = projectFolder() + QStringLiteral(" renamed");
        EXPECT_TRUE(QDir().rename(projectFolder(), m_moved));
        return m_moved;
    }
    // Another project put where the open one was: `pages` page files of its own and its own files.
    void anotherProjectAtTheOldPath(int pages)
    {
        for (int k = 1; k <= pages; ++k)
            writeFile(dataFolder() + QStringLiteral("/sys%1 .esr").arg(k), "\"another project\"\r\n");
        writeFile(dataFolder() + QStringLiteral("/enter.wav"), "RIFF of another project");
        writeFile(projectFolder() + QStringLiteral("/setup.exe"), "another project's player");
    }
    // Ctrl+G, "Add New Page", on the main window.
    void addNewPage()
    {
        QApplication::setActiveWindow(&main);
        QTest::keyClick(&main, Qt::Key_G, Qt::ControlModifier);
    }
    static void click(QWidget *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // The three page lists and the page count show `count` pages.
    void expectPages(int count)
    {
        QStringList numbers, named;
        for (int k = 1; k <= count; ++k) {
            numbers << QString::number(k);
            named << QStringLiteral("Page%1").arg(k);
        }
        EXPECT_EQ(entries(*main.page), numbers);
        EXPECT_EQ(entries(*panel.page), named);
        EXPECT_EQ(entries(*manager.l), named);
        EXPECT_EQ(form.maxp.text(), QString::number(count));
    }
    QString messages() const
    {
        QStringList texts;
        for (const PromptRecord &prompt : fakes.prompts->shown)
            texts << prompt.text;
        return texts.join(QLatin1Char('\n'));
    }

private:
    QString m_moved;
};

// Renamed while open, with another project of three pages put at the old path: Ctrl+G adds page 2 in
// the folder opened, and page 1 keeps its page-load actions, in its file and when shown again.
TEST_F(MovedProjectTest, AddNewPageAfterARenameAddsThePageInTheFolderOpened)
{
    makePages(1);
    const QString moved = renameProject();
    anotherProjectAtTheOldPath(3);
    const QMap<QString, QByteArray> other = folderChecksums(projectFolder());

    addNewPage();
    EXPECT_EQ(messages(), QString());
    EXPECT_EQ(form.page.text(), QStringLiteral("2"));
    expectPages(2);
    EXPECT_TRUE(QFileInfo::exists(moved + QStringLiteral("/Data/sys2 .esr")));
    EXPECT_TRUE(readFile(moved + QStringLiteral("/Data/sys1 .esr")).contains("open 1"));

    clickManagerEntry(0);
    EXPECT_EQ(form.page.text(), QStringLiteral("1"));
    EXPECT_EQ(buttons(), 1);
    EXPECT_EQ(form.Tag(), QStringLiteral("open 1"));
    form.t.setText(QStringLiteral("3"));
    ASSERT_TRUE(form.lastSaveStatus().ok());
    EXPECT_TRUE(readFile(moved + QStringLiteral("/Data/sys1 .esr")).contains("open 1"));
    EXPECT_EQ(folderChecksums(projectFolder()), other);
}

// Deleted while open: the page cannot be saved, the user leaves it anyway, and no page can be added.
// The user reads why; the page, its actions and the lists stay as they were.
TEST_F(MovedProjectTest, AddNewPageInADeletedProjectSaysWhyAndChangesNothing)
{
    makePages(1);
    ASSERT_TRUE(QDir(projectFolder()).removeRecursively());
    fakes.prompts->answers = {MsgResult::Yes};
    addNewPage();
    ASSERT_EQ(fakes.prompts->shown.size(), 2u) << messages().toStdString();
    EXPECT_TRUE(fakes.prompts->shown[0].text.startsWith(QStringLiteral("Page 1 could not be saved")));
    EXPECT_EQ(fakes.prompts->shown[1].text,
              QStringLiteral("No page was added: the project folder was deleted"));
    EXPECT_EQ(form.page.text(), QStringLiteral("1"));
    EXPECT_EQ(buttons(), 1);
    EXPECT_EQ(form.Tag(), QStringLiteral("open 1"));
    expectPages(1);
    EXPECT_FALSE(QFileInfo::exists(projectFolder()));
}

// Renamed while open, with another project at the old path: Clone copies the chosen page in the folder
// opened, and the three lists show all its pages, the clone included.
TEST_F(MovedProjectTest, CloneAfterARenameListsEveryPage)
{
    makePages(2);
    const QString moved = renameProject();
    anotherProjectAtTheOldPath(5);
    clickManagerEntry(1);
    ASSERT_EQ(form.page.text(), QStringLiteral("2"));
    click(manager.StyleButton4);
    EXPECT_EQ(messages(), QString());
    expectPages(3);
    EXPECT_EQ(readFile(moved + QStringLiteral("/Data/sys3 .esr")),
              readFile(moved + QStringLiteral("/Data/sys2 .esr")));
    EXPECT_EQ(form.page.text(), QStringLiteral("2"));
    clickManagerEntry(2);
    EXPECT_EQ(buttons(), 2);
    EXPECT_EQ(form.Tag(), QStringLiteral("open 2"));
}

// The click sound and the test run after a rename, with another project at the old path: the sound
// played is the project's own, and the player opened is the one where the project is now.
TEST_F(MovedProjectTest, TheClickSoundAndTheTestRunAreTheProjectsWhereItIsNow)
{
    writeFile(dataFolder() + QStringLiteral("/enter.wav"), "RIFF of the project");
    writeFile(projectFolder() + QStringLiteral("/setup.exe"), "the project's player");
    form.Pat.setText(projectFolder());
    Image *picture = form.pic.load(1).value();
    (void)picture->Move(1500, 1500, 1500, 750);
    picture->show();
    form.Check1->setChecked(false); // out of edit mode: a click plays the sound
    const QString moved = renameProject();
    anotherProjectAtTheOldPath(1);

    QWidget *shown = picture->widget();
    clickAt(form, shown->mapTo(&form, shown->rect().center()));
    ASSERT_EQ(fakes.sound->played.size(), 1);
    EXPECT_EQ(fakes.sound->played.first(), QByteArray("RIFF of the project"));

    form.t.setText(QStringLiteral("9"));
    EXPECT_EQ(fakes.shell->opened, QStringList{moved + QStringLiteral("/setup.exe")});
}

} // namespace
} // namespace plendra::test
