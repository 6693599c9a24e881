/*
 * These tests drive the start screen's open button through faked file dialogs and check which
 * project, if any, a chosen page file opens. A page file counts only when its parent folder is
 * named Data in some letter case, and the project is the folder above that. The tests queue a
 * dialog answer, click, then read the page form, the start screen and the recorded prompts. The
 * last two tests skip the dialog and rely on the current folder, which must be set before the
 * start screen loads.
 */
#include "designer/form1.h"
#include "shell/startscreenprojects.h"
#include "startscreentest.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace plendra::test {
namespace {

class OpenProjectTest : public StartScreenTest
{
protected:
    // Googletest builds a new fixture for each test, so no test sees folders left by another.
    QTemporaryDir root;
    QString at(const QString &relative) const { return root.path() + '/' + relative; }
};

TEST_F(OpenProjectTest, PageFileInADataFolderOpensItsProjectOnPageOne)
{
    Form4 &screen = shownStartScreen();
    Form1 &page = app().form1();
    const struct
    {
        const char *chosen;
        const char *project;
    } cases[] = {
        {"Trip/Data/sys3 .esr", "Trip"},
        {"Work/Tour/DATA/sys1 .esr", "Work/Tour"},
    };
    for (const auto &c : cases) {
        // A successful open hides the start screen, so the second case has to show it again before
        // clicking.
        screen.show();
        // These three values differ from what an open leaves behind (1, 0 and empty), so the
        // checks below prove that the open reset them.
        page.page.setText(QStringLiteral("3"));
        page.chb.setText(QStringLiteral("1"));
        page.pas.setText(QStringLiteral("12"));
        const QString chosen = at(QString::fromLatin1(c.chosen));
        QDir().mkpath(QFileInfo(chosen).absolutePath());
        writeFile(chosen, "\"Form\"\r\n");
        fakes.dialogs->files.push_back(chosen);
        click(screen.StyleButton8);
        EXPECT_EQ(fakes.dialogs->asked.last(), "open:|Plendra|*.esr");
        // The project is two levels above the file: Work/Tour/DATA/sys1 .esr gives Work/Tour, with
        // DATA accepted as Data.
        EXPECT_EQ(page.Pat.text(), at(QString::fromLatin1(c.project))) << c.chosen;
        EXPECT_EQ(screen.t.text(), at(QString::fromLatin1(c.project)));
        EXPECT_EQ(page.page.text(), "1");
        EXPECT_EQ(page.chb.text(), "0");
        EXPECT_TRUE(page.pas.text().isEmpty());
        EXPECT_TRUE(page.isVisible());
        EXPECT_FALSE(screen.isVisible());
        // The start screen is hidden but stays loaded.
        EXPECT_TRUE(app().hasForm4());
    }
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

// The three paths cover a parent with another name, a file at the root, and Database, which merely
// begins with Data.
TEST_F(OpenProjectTest, PageFileOutsideADataFolderOpensNothing)
{
    Form4 &screen = shownStartScreen();
    Form1 &page = app().form1();
    for (const QString &chosen : {at(QStringLiteral("Trip/Pg/a.esr")), QStringLiteral("/a.esr"),
                                  at(QStringLiteral("Trip/Database/sys1 .esr"))}) {
        // Clearing first makes the count of one below belong to this case alone.
        fakes.prompts->shown.clear();
        fakes.dialogs->files.push_back(chosen);
        click(screen.StyleButton8);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u) << chosen.toStdString();
        EXPECT_TRUE(fakes.prompts->shown[0].text.contains(chosen));
        EXPECT_TRUE(
            fakes.prompts->shown[0].text.startsWith("This page file is not in the Data folder of a project"));
        EXPECT_TRUE(page.Pat.text().isEmpty());
        EXPECT_TRUE(screen.t.text().isEmpty());
        EXPECT_TRUE(screen.isVisible());
    }
}

// The path has a Data folder, so it passes the name check and fails later, in the open itself,
// with a different message.
TEST_F(OpenProjectTest, AMissingDataFolderIsReportedAndTheStartScreenStays)
{
    Form4 &screen = shownStartScreen();
    Form1 &page = app().form1();
    // The page file's folder went away between the choice and the open.
    fakes.dialogs->files.push_back(at(QStringLiteral("Gone/Data/sys1 .esr")));
    click(screen.StyleButton8);
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text,
              "This project cannot be opened:\n" + at(QStringLiteral("Gone")) + "\nPath not found");
    EXPECT_FALSE(page.lastOpenStatus());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_TRUE(screen.t.text().isEmpty());
    EXPECT_FALSE(page.isVisible());
}

TEST_F(OpenProjectTest, CancelledDialogChangesNothing)
{
    Form4 &screen = shownStartScreen();
    // A missing answer and an empty file name both count as cancelling, and neither brings up the
    // message about the Data folder.
    for (const std::optional<QString> &answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        fakes.dialogs->files.push_back(answer);
        click(screen.StyleButton8);
        EXPECT_TRUE(app().form1().Pat.text().isEmpty());
        EXPECT_TRUE(screen.isVisible());
        EXPECT_TRUE(fakes.prompts->shown.empty());
    }
}

TEST(ProjectOfPageFileTest, FolderAboveTheDataFolder)
{
    EXPECT_EQ(StartScreenProjects::projectOfPageFile("/w/Trip/Data/sys3 .esr"), "/w/Trip");
    EXPECT_EQ(StartScreenProjects::projectOfPageFile("/w/Trip/data/x.esr"), "/w/Trip");
    // With Data directly under the root, the project is the root itself, not an empty path.
    EXPECT_EQ(StartScreenProjects::projectOfPageFile("/Data/sys1 .esr"), "/");
    EXPECT_EQ(StartScreenProjects::projectOfPageFile("/w/Trip/Pg/a.esr"), std::nullopt);
    EXPECT_EQ(StartScreenProjects::projectOfPageFile("/a.esr"), std::nullopt);
}

TEST_F(OpenProjectTest, StartedInAProjectsDataFolderTheFirstLoadOpensIt)
{
    const struct
    {
        const char *folder;
        const char *pageFile; // nullptr: none
        bool opens;
    } cases[] = {
        {"Trip/Data", "sys1 .esr", true},    {"Tour/DATA", "SYS1 .ESR", true},
        {"Pages/Other", "sys1 .esr", false}, {"Empty/Data", nullptr, false},
        {"Two/Data", "sys2 .esr", false},
    };
    // Each case needs an App of its own, because only the first start screen load of a run looks
    // at the current folder.
    for (const auto &c : cases) {
        const QString folder = at(QString::fromLatin1(c.folder));
        QDir().mkpath(folder);
        if (c.pageFile)
            writeFile(folder + '/' + QString::fromLatin1(c.pageFile), "\"Form\"\r\n");
        ASSERT_TRUE(QDir::setCurrent(folder));
        // Declared before the App so that it is destroyed after it.
        FakeServices fakesOfRun{};
        App run(makeFakeServices(fakesOfRun, programFolder()));
        const bool shown = run.showStartScreen();
        // The folder path has no trailing slash, so absolutePath gives its parent: Trip/Data
        // becomes Trip.
        const QString project = QFileInfo(folder).absolutePath();
        // A false result means the project opened at once and no start screen was loaded.
        EXPECT_EQ(shown, !c.opens) << c.folder;
        EXPECT_EQ(run.hasForm4(), !c.opens) << c.folder;
        EXPECT_EQ(run.form1().Pat.text(), c.opens ? project : QString()) << c.folder;
        if (c.opens) {
            EXPECT_TRUE(run.form1().isVisible());
            EXPECT_EQ(run.form1().page.text(), "1");
        }
        EXPECT_EQ(fakesOfRun.registry->projected.size(), 1u); // it registers before it opens
    }
}

TEST_F(OpenProjectTest, OnlyTheFirstStartScreenLoadOfARunOpensAtOnce)
{
    const QString data = at(QStringLiteral("Trip/Data"));
    writeFile(data + QStringLiteral("/sys1 .esr"), "\"Form\"\r\n");
    ASSERT_TRUE(app().showStartScreen()); // started elsewhere
    // Unloading makes the next call a real second load, now with a current folder that would have
    // opened on a first one.
    app().unloadForm4();
    ASSERT_TRUE(QDir::setCurrent(data));
    EXPECT_TRUE(app().showStartScreen());
    EXPECT_TRUE(app().hasForm4());
    EXPECT_TRUE(app().form1().Pat.text().isEmpty());
}

} // namespace
} // namespace plendra::test
