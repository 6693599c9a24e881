// An open of another project that is refused changes nothing: the page shown stays the one edited,
// with its page-load actions, password and movie, and what is added to it then is saved into its own
// project. Both ways to another project: Open Project and a template.
#include "mainwindowtest.h"
#include "support/fakeservices.h"

#include <QFile>
#include <QTemporaryDir>

namespace plendra::test {
namespace {

class RefusedOpenTest : public MainWindowTest
{
protected:
    // Project A open, its page holding settings of its own, and saved once.
    void openAWithSettings()
    {
        openProject();
        ASSERT_TRUE(page().lastOpenStatus().ok());
        page().setTag(QStringLiteral("on load actions"));
        page().pas.setText(QStringLiteral("secret"));
        page().v.setText(QStringLiteral("intro.avi"));
        page().setCaption(QStringLiteral("Project A"));
        ASSERT_TRUE(page().Save().ok());
    }

    // Open Project, "Save changes" answered Yes, then the start screen's Open picks `chosen`.
    void openOtherProject(const QString &chosen)
    {
        fakes.prompts->answers = {MsgResult::Yes, MsgResult::OK};
        trigger(QStringLiteral("Openn"));
        ASSERT_TRUE(app().form4().isVisible());
        fakes.dialogs->files.push_back(chosen);
        QTest::mouseClick(app().form4().StyleButton8, Qt::LeftButton);
    }

    // What the user sees after the refusal, then a label added and Save: A's file holds the label and
    // kept the page's settings.
    void expectAStillEdited()
    {
        EXPECT_EQ(page().Pat.text(), projectFolder());
        EXPECT_EQ(page().Caption(), QStringLiteral("Project A"));
        EXPECT_EQ(page().Tag(), QStringLiteral("on load actions"));
        EXPECT_EQ(page().pas.text(), QStringLiteral("secret"));
        EXPECT_EQ(page().v.text(), QStringLiteral("intro.avi"));
        EXPECT_EQ(page().page.text(), QStringLiteral("1"));

        const qsizetype before = fakes.prompts->shown.size();
        trigger(QStringLiteral("Labell"));
        ASSERT_NE(page().Label1.find(1), nullptr);
        page().Label1.find(1)->setCaption(QStringLiteral("added after the refusal"));
        trigger(QStringLiteral("savee"));
        EXPECT_TRUE(page().lastSaveStatus().ok())
            << page().lastSaveStatus().error().explained().toStdString();
        EXPECT_FALSE(panel(2).startsWith(QStringLiteral("Page 1 not saved"))) << panel(2).toStdString();
        EXPECT_EQ(fakes.prompts->shown.size(), before);
        const QByteArray saved = readFile(pageFile(1));
        EXPECT_TRUE(saved.contains("added after the refusal"));
        EXPECT_TRUE(saved.contains("on load actions"));
        EXPECT_TRUE(saved.contains("secret"));
        EXPECT_TRUE(saved.contains("intro.avi"));
        EXPECT_TRUE(saved.contains("Project A"));
    }

    QString lastPrompt() const
    {
        return fakes.prompts->shown.empty() ? QString() : fakes.prompts->shown.back().text;
    }

    QTemporaryDir other;
};

TEST_F(RefusedOpenTest, OpenProjectOfAProjectWhoseDataLeadsOutLeavesAEdited)
{
    openAWithSettings();
    const QString outside = other.filePath(QStringLiteral("outside"));
    writeFile(outside + QStringLiteral("/sys1 .esr"), "\"Form\"\r\n");
    ASSERT_TRUE(QDir().mkpath(other.filePath(QStringLiteral("B"))));
    ASSERT_TRUE(QFile::link(outside, other.filePath(QStringLiteral("B/Data"))));

    openOtherProject(other.filePath(QStringLiteral("B/Data/sys1 .esr")));
    ASSERT_GE(fakes.prompts->shown.size(), 2u);
    EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("This project cannot be opened:")))
        << lastPrompt().toStdString();
    EXPECT_TRUE(lastPrompt().contains(QStringLiteral("the link \"Data\" leads outside the project folder")))
        << lastPrompt().toStdString();
    expectAStillEdited();
}

TEST_F(RefusedOpenTest, ATemplateCopiedWhereAFileStandsAtDataLeavesAEdited)
{
    openAWithSettings();
    // A plain file stands where the template's Data folder goes: the copy keeps it, and the open refuses.
    fakes.shell->copyForReal = false;
    writeFile(other.filePath(QStringLiteral("good/Data")), "a plain file");
    fakes.prompts->answers = {MsgResult::Yes, MsgResult::OK, MsgResult::OK};
    trigger(QStringLiteral("Openn"));
    ASSERT_TRUE(app().form4().isVisible());
    fakes.dialogs->folders.push_back(other.path());
    QTest::mouseClick(app().form4().StyleButton11, Qt::LeftButton);

    EXPECT_TRUE(lastPrompt().startsWith(QStringLiteral("This project cannot be opened:")))
        << lastPrompt().toStdString();
    EXPECT_TRUE(lastPrompt().contains(QStringLiteral("Path not found (\"Data\" is no folder)")))
        << lastPrompt().toStdString();
    EXPECT_EQ(readFile(other.filePath(QStringLiteral("good/Data"))), "a plain file");
    expectAStillEdited();
}

} // namespace
} // namespace plendra::test
