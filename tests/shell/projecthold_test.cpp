// One editor per project: a second App on the same lock folder stands for a second instance.
#include "designer/form1.h"
#include "shell/form11.h"
#include "shell/mdiform1.h"
#include "startscreentest.h"

#include <QApplication>
#include <QDirIterator>
#include <QLockFile>
#include <QTemporaryDir>

namespace plendra::test {
namespace {

const QString kHeldElsewhere = QStringLiteral("The project is open in another Plendra window.");

// Every file under a folder with its bytes: what another instance must leave as it was.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        files.insert(path, readFile(path));
    }
    return files;
}

class ProjectHoldTest : public StartScreenTest
{
protected:
    ProjectHoldTest() { writeFile(dataFolder() + QStringLiteral("/sys1 .esr"), ""); }

    // Another instance: its own windows and fakes, the same lock folder.
    std::unique_ptr<App> otherInstance(FakeServices &otherFakes)
    {
        Services services = makeFakeServices(otherFakes, programFolder());
        services.projectLock = std::make_unique<ProjectLock>(fakes.projectLock->folder());
        otherFakes.projectLock = services.projectLock.get();
        auto other = std::make_unique<App>(std::move(services));
        otherFakes.settings->values.insert(QStringLiteral("Vantor/auto/show"), QStringLiteral("0"));
        return other;
    }
};

// The first instance has the project on screen (minimised); a start in the project's Data folder, as a
// double-click on a page gives, raises the first and ends without a window or a written file.
TEST_F(ProjectHoldTest, ASecondStartOnAnOpenProjectRaisesTheFirstAndEnds)
{
    Form4 &screen = shownStartScreen();
    fakes.dialogs->files.push_back(dataFolder() + QStringLiteral("/sys1 .esr"));
    click(screen.StyleButton8);
    ASSERT_EQ(app().form1().Pat.text(), projectFolder());
    MDIForm1 &main = app().mdiForm1();
    main.showMinimized();
    ASSERT_TRUE(main.isMinimized());
    const auto before = snapshot(projectFolder());

    ASSERT_TRUE(QDir::setCurrent(dataFolder()));
    FakeServices second{};
    auto secondStart = otherInstance(second);
    secondStart->start();
    EXPECT_TRUE(secondStart->hasEnded());
    EXPECT_FALSE(secondStart->hasForm11());
    EXPECT_FALSE(secondStart->hasForm4());
    EXPECT_FALSE(secondStart->hasMDIForm1());
    EXPECT_TRUE(second.prompts->shown.empty());
    EXPECT_TRUE(second.registry->projected.empty());
    secondStart.reset();
    EXPECT_EQ(snapshot(projectFolder()), before);

    EXPECT_FALSE(main.isMinimized());
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

// The project folder renamed while the first instance has it open, and another folder put at its old
// path: a start in the renamed folder's Data raises the first and ends; a start in the other folder's
// Data is a start like any other.
TEST_F(ProjectHoldTest, ASecondStartOnAMovedProjectRaisesTheFirstAndEnds)
{
    Form4 &screen = shownStartScreen();
    fakes.dialogs->files.push_back(dataFolder() + QStringLiteral("/sys1 .esr"));
    click(screen.StyleButton8);
    ASSERT_EQ(app().form1().Pat.text(), projectFolder());
    const QString moved = projectFolder() + QStringLiteral("-moved");
    ASSERT_TRUE(QDir().rename(projectFolder(), moved));
    writeFile(dataFolder() + QStringLiteral("/sys1 .esr"), "");
    MDIForm1 &main = app().mdiForm1();
    main.showMinimized();
    const struct
    {
        QString data;
        bool handedOver;
    } starts[] = {{dataFolder(), false}, {moved + QStringLiteral("/Data"), true}};
    for (const auto &start : starts) {
        SCOPED_TRACE(start.data.toStdString());
        ASSERT_TRUE(QDir::setCurrent(start.data));
        FakeServices second{};
        auto secondStart = otherInstance(second);
        secondStart->start();
        EXPECT_EQ(secondStart->hasEnded(), start.handedOver);
        EXPECT_EQ(secondStart->hasForm11(), !start.handedOver);
        EXPECT_TRUE(second.prompts->shown.empty());
        EXPECT_EQ(main.isMinimized(), !start.handedOver);
    }
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    ASSERT_TRUE(QDir(projectFolder()).removeRecursively());
    ASSERT_TRUE(QDir().rename(moved, projectFolder()));
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

// A holder that does not answer (hung, or one whose line is gone) is alive all the same: the start tells
// the user and ends. An ended one is not: the start goes on as usual.
TEST_F(ProjectHoldTest, AStartOnAProjectHeldByAnUnansweringInstanceTellsTheUser)
{
    QLockFile silent(fakes.projectLock->folder() + QLatin1Char('/') + ProjectLock::keyOf(projectFolder()) +
                     QStringLiteral(".lock"));
    ASSERT_TRUE(silent.tryLock(0));
    ASSERT_TRUE(QDir::setCurrent(dataFolder()));
    app().start();
    EXPECT_TRUE(app().hasEnded());
    EXPECT_FALSE(app().hasForm11());
    ASSERT_EQ(fakes.prompts->shown.size(), 1u);
    EXPECT_EQ(fakes.prompts->shown[0].text, kHeldElsewhere);
    EXPECT_EQ(fakes.prompts->shown[0].title, "Plendra");

    silent.unlock();
    FakeServices second{};
    auto secondStart = otherInstance(second);
    secondStart->start();
    EXPECT_FALSE(secondStart->hasEnded());
    EXPECT_TRUE(secondStart->hasForm11());
    EXPECT_TRUE(second.prompts->shown.empty());
}

// Open, New and a template aimed at a project another instance edits: the message, and nothing opened or
// written. Once the other instance has gone on to another project, the same Open goes through.
TEST_F(ProjectHoldTest, CommandsOnAProjectHeldElsewhereOpenNothing)
{
    copyTemplates();
    QTemporaryDir root;
    const QString heldTemplate = root.path() + QStringLiteral("/controls");
    QDir().mkpath(heldTemplate + QStringLiteral("/Data"));
    writeFile(heldTemplate + QStringLiteral("/Data/sys1 .esr"), "mine");
    const QString heldNew = root.path() + QStringLiteral("/Trip");

    FakeServices first{};
    auto firstInstance = otherInstance(first);
    firstInstance->form1().openProject(projectFolder());
    ASSERT_EQ(first.projectLock->claim(heldNew), ProjectLock::Claim::Taken);
    ASSERT_EQ(first.projectLock->claim(heldTemplate), ProjectLock::Claim::Taken);
    const auto before = snapshot(root.path());
    const auto projectBefore = snapshot(projectFolder());

    Form4 &screen = shownStartScreen();
    const struct
    {
        const char *name;
        std::function<void()> command;
    } commands[] = {
        {"Open",
         [&] {
             fakes.dialogs->files.push_back(dataFolder() + QStringLiteral("/sys1 .esr"));
             click(screen.StyleButton8);
         }},
        {"New",
         [&] {
             screen.Text1->setText(QStringLiteral("Trip"));
             fakes.dialogs->folders.push_back(root.path());
             click(screen.StyleButton5);
         }},
        {"template",
         [&] {
             fakes.dialogs->folders.push_back(root.path());
             click(screen.StyleButton7); // the second pane, where the template is
             click(screen.StyleButton1);
         }},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.name);
        fakes.prompts->shown.clear();
        c.command();
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text, kHeldElsewhere);
        EXPECT_TRUE(app().form1().Pat.text().isEmpty());
        EXPECT_TRUE(screen.isVisible());
        EXPECT_FALSE(app().mdiForm1().isVisible());
        EXPECT_TRUE(fakes.shell->copied.isEmpty());
    }
    EXPECT_EQ(snapshot(root.path()), before);
    EXPECT_EQ(snapshot(projectFolder()), projectBefore);

    QTemporaryDir elsewhere;
    QDir().mkpath(elsewhere.path() + QStringLiteral("/Data"));
    firstInstance->form1().openProject(elsewhere.path());
    fakes.prompts->shown.clear();
    fakes.dialogs->files.push_back(dataFolder() + QStringLiteral("/sys1 .esr"));
    click(screen.StyleButton8);
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_EQ(app().form1().Pat.text(), projectFolder());
}

} // namespace
} // namespace plendra::test
