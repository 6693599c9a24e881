/*
 * Checks that repeated requests for the main window yield one object, and that the fixture's
 * folders are on disk before a test body runs.
 */
#include "shell/mdiform1.h"
#include "support/appfixture.h"

#include <QMdiArea>

namespace plendra::test {
namespace {

using AppTest = AppFixture;

TEST_F(AppTest, MainWindowIsCreatedOnceOnFirstUse)
{
    MDIForm1 &first = app().mdiForm1();
    // Addresses are compared, so a second window with the same title and name would still fail.
    EXPECT_EQ(&first, &app().mdiForm1());
    EXPECT_EQ(first.windowTitle(), QStringLiteral("Plendra"));
    EXPECT_EQ(first.objectName(), QStringLiteral("MDIForm1"));
    EXPECT_NE(first.mdiArea(), nullptr);
}

TEST_F(AppTest, FixtureGivesAProjectWithDataFolderAndAProgramFolderCopy)
{
    EXPECT_TRUE(QDir(dataFolder()).exists());
    EXPECT_TRUE(QDir(programFolder() + QStringLiteral("/Exe files")).exists());
    EXPECT_EQ(app().programFolder(), programFolder());
}

} // namespace
} // namespace plendra::test
