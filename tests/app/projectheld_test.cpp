// The open project is the folder an open held, not the text `Pat` shows: a folder whose name ends in
// " (deleted)" is a project like any other, and whoever holds the project across a dialog keeps the
// folder it took though another project opens meanwhile.
#include "designer/form1.h"
#include "support/appfixture.h"
#include "system/folderboundary.h"

#include <QDir>
#include <QTemporaryDir>

namespace plendra::test {
namespace {

class ProjectHeldTest : public AppFixture
{
protected:
    ProjectHeldTest() : form(app().form1()) {}

    Form1 &form;
    QTemporaryDir root;
};

// Add New Page in a project named "Tour (deleted)", once the folder above it was renamed: the page is
// added in the folder opened, and nothing offers to leave the page.
TEST_F(ProjectHeldTest, AProjectNamedDeletedAddsAPageAfterTheFolderAboveIsRenamed)
{
    const QString tour = root.filePath(QStringLiteral("in/Tour (deleted)"));
    ASSERT_TRUE(QDir().mkpath(tour + QStringLiteral("/Data")));
    form.openProject(tour);
    ASSERT_TRUE(form.lastOpenStatus().ok());
    form.t.setText(QStringLiteral("3"));
    ASSERT_TRUE(form.lastSaveStatus().ok());
    ASSERT_TRUE(QDir().rename(root.filePath(QStringLiteral("in")), root.filePath(QStringLiteral("out"))));

    form.t.setText(QStringLiteral("12"));
    EXPECT_TRUE(fakes.prompts->shown.empty()) << fakes.prompts->shown.front().text.toStdString();
    EXPECT_EQ(form.page.text(), QStringLiteral("2"));
    EXPECT_EQ(form.maxp.text(), QStringLiteral("2"));
    EXPECT_TRUE(QFileInfo::exists(root.filePath(QStringLiteral("out/Tour (deleted)/Data/sys2 .esr"))));
}

// The project taken before a dialog, and another project opened while the dialog is up: what was taken
// is still the first project's folder, wherever it is, and the designer's is the second.
TEST_F(ProjectHeldTest, TheProjectTakenBeforeAnotherOpensStaysTheFolderItWas)
{
    const QString first = root.filePath(QStringLiteral("first"));
    const QString second = root.filePath(QStringLiteral("second"));
    ASSERT_TRUE(QDir().mkpath(first + QStringLiteral("/Data")));
    ASSERT_TRUE(QDir().mkpath(second + QStringLiteral("/Data")));
    form.openProject(first);
    ASSERT_TRUE(form.lastOpenStatus().ok());
    const std::shared_ptr<const FolderBoundary> taken = form.sharedProject();
    const FolderBoundary::Identity firstIdentity = taken->identity().value();

    form.openProject(second);
    ASSERT_TRUE(form.lastOpenStatus().ok());
    ASSERT_TRUE(QDir().rename(first, first + QStringLiteral("-moved")));
    // Whatever is put at the path the first project had is not it.
    ASSERT_TRUE(QDir().mkpath(first + QStringLiteral("/Data")));
    EXPECT_EQ(taken->identity().value(), firstIdentity);
    ASSERT_TRUE(taken->replaceFile(QStringLiteral("data\\kept.txt"), "kept").ok());
    EXPECT_EQ(readFile(first + QStringLiteral("-moved/Data/kept.txt")), "kept");
    EXPECT_FALSE(QFileInfo::exists(first + QStringLiteral("/Data/kept.txt")));
    EXPECT_NE(form.project().identity().value(), firstIdentity);
    // Writing `Pat` without its handler rebuilds nothing: the project stays the one opened.
    form.Pat.assign(first);
    EXPECT_EQ(form.project().where().value(), second);
}

} // namespace
} // namespace plendra::test
