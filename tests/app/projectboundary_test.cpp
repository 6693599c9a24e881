// The open project is the folder that was opened: a folder of another name that the project's path also
// spells, or one put in its place once it has moved, is never read or written; and what a save killed
// half way left in the folders the program writes in goes when the project opens.
#include "designer/form1.h"
#include "support/appfixture.h"
#include "support/outsidefolder.h"
#include "system/filereplacement.h"
#include "toolkit/label.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/file.h>

namespace plendra::test {
namespace {

class ProjectBoundaryTest : public AppFixture
{
protected:
    ProjectBoundaryTest() : form(app().form1()) {}

    // A project at `folder` whose page 1 holds one label captioned `caption`, made by the program itself
    // in a folder of its own and then moved there.
    void makeProject(const QString &folder, const QString &caption)
    {
        QTemporaryDir made;
        made.setAutoRemove(false);
        ASSERT_TRUE(QDir().mkpath(made.filePath(QStringLiteral("Data"))));
        form.openProject(made.path());
        ASSERT_TRUE(form.lastOpenStatus().ok());
        Label *label = form.Label1.load(1).value();
        label->setCaption(caption);
        ASSERT_TRUE(form.Save().ok());
        form.Pat.assign(QString());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
        ASSERT_TRUE(QDir().rename(made.path(), folder));
    }
    QString caption() const
    {
        const Label *label = form.Label1.find(1);
        return label ? label->Caption() : QStringLiteral("<none>");
    }

    Form1 &form;
    QTemporaryDir root;
};

// "a\b/proj" is a folder "a\b" holding "proj"; "a/b/proj" is another project. The first opens its own
// page, and its save leaves the other's files as they were.
TEST_F(ProjectBoundaryTest, AProjectBelowAFolderNamedWithABackslashIsItsOwn)
{
    const QString mine = root.filePath(QStringLiteral("a\\b/proj"));
    const QString other = root.filePath(QStringLiteral("a/b/proj"));
    makeProject(mine, QStringLiteral("mine"));
    makeProject(other, QStringLiteral("other"));
    const QMap<QString, QByteArray> before = folderChecksums(other);

    form.openProject(mine);
    ASSERT_TRUE(form.lastOpenStatus().ok());
    EXPECT_EQ(caption(), QStringLiteral("mine"));
    form.Label1.find(1)->setCaption(QStringLiteral("mine again"));
    form.t.setText(QStringLiteral("3"));
    ASSERT_TRUE(form.lastSaveStatus().ok());
    EXPECT_TRUE(readFile(mine + QStringLiteral("/Data/sys1 .esr")).contains("mine again"));
    EXPECT_EQ(folderChecksums(other), before);
}

// The project folder renamed while it is open, and a folder of a page put at its old path: the saves go
// on into the project where it is now, and the folder at the old path stays as it was.
TEST_F(ProjectBoundaryTest, AProjectMovedWhileOpenIsSavedWhereItIsNow)
{
    const QString opened = root.filePath(QStringLiteral("proj"));
    const QString moved = root.filePath(QStringLiteral("moved"));
    const QString decoy = root.filePath(QStringLiteral("decoy"));
    makeProject(opened, QStringLiteral("mine"));
    makeProject(decoy, QStringLiteral("decoy"));
    form.openProject(opened);
    ASSERT_TRUE(form.lastOpenStatus().ok());
    ASSERT_TRUE(QDir().rename(opened, moved));
    ASSERT_TRUE(QDir().rename(decoy, opened));
    const QMap<QString, QByteArray> before = folderChecksums(opened);

    ASSERT_EQ(caption(), QStringLiteral("mine"));
    form.Label1.find(1)->setCaption(QStringLiteral("mine again"));
    form.t.setText(QStringLiteral("3"));
    EXPECT_EQ(folderChecksums(opened), before);
    EXPECT_TRUE(form.lastSaveStatus().ok());
    EXPECT_TRUE(readFile(moved + QStringLiteral("/Data/sys1 .esr")).contains("mine again"));
}

// Temporary files a save killed half way left in every folder the program writes in (the project
// folder, Data and its sound folder) go once the project has opened (swept beside the designer, which does
// not wait for it); one a running save holds stays.
TEST_F(ProjectBoundaryTest, StaleTemporariesGoFromEveryFolderTheProgramWritesIn)
{
    const QString stale = QStringLiteral(".plendra-abcdefghijkl.tmp");
    const QString held = QStringLiteral(".plendra-mnopqrstuvwx.tmp");
    const QStringList folders = {projectFolder(), dataFolder(), dataFolder() + QStringLiteral("/sound")};
    for (const QString &folder : folders) {
        writeFile(folder + '/' + stale, "left by a killed save");
        writeFile(folder + '/' + held, "a running save");
    }
    QFile running(dataFolder() + QStringLiteral("/sound/") + held);
    ASSERT_TRUE(running.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(running.handle(), LOCK_EX | LOCK_NB), 0);
    // The others are held by nobody.
    for (const QString &folder : folders.mid(0, 2))
        ASSERT_TRUE(QFile::remove(folder + '/' + held));

    form.openProject(projectFolder());
    ASSERT_TRUE(form.lastOpenStatus().ok());
    for (const QString &folder : folders)
        EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(folder + '/' + stale); }))
            << folder.toStdString();
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + QStringLiteral("/sound/") + held));
}

} // namespace
} // namespace plendra::test
