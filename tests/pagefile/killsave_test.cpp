// A save killed at any moment leaves the page file as the old page or the new one, whole. The test
// binary runs itself as the child: with PLENDRA_SAVE_LOOP_FOLDER set, the child test saves a large
// page into that project folder again and again, two versions in turn, until it is killed.
#include "pagefiletest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

namespace plendra::test {
namespace {

const char kLoopFolder[] = "PLENDRA_SAVE_LOOP_FOLDER";

class KillSaveTest : public PageFileTest
{
protected:
    // Many objects of several kinds; the two versions differ in length and content.
    void buildLargePage(const QString &version)
    {
        Form1 &f = form();
        f.page.assign(QStringLiteral("1"));
        for (int i = 1; i <= 150; ++i) {
            StyleButton *b = f.Command1.load(i).value();
            b->setCaption(QStringLiteral("Button %1").arg(i));
            (void)b->Move(i * 15, i * 30, 1545, 495);
            Label *l = f.Label1.load(i).value();
            l->setCaption(QStringLiteral("Label %1").arg(i));
            TextBox *t = f.txt.load(i).value();
            t->setText(QStringLiteral("Text %1").arg(i));
            Shaper *s = f.Shaper1.load(i).value();
            s->setTag(QStringLiteral("MSG***Sepa***shape %1").arg(i));
        }
        setVersion(version);
    }

    void setVersion(const QString &version)
    {
        form().setCaption(version);
        for (const auto &[index, b] : form().Command1)
            if (index > 0)
                b->setTag(version.repeated(index % 7 + 1));
    }
};

TEST_F(KillSaveTest, ChildSavesInALoop)
{
    const QString folder = qEnvironmentVariable(kLoopFolder);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs only as the child of KillingASaveLeavesTheOldOrTheNewPage";
    // The project opened as the program opens it: its page is the old one the parent wrote, read back
    // as it was built, so only its version changes from here on.
    form().openProject(folder);
    if (!form().lastOpenStatus() || !form().Command1.find(150))
        return;
    for (bool newer = true;; newer = !newer) {
        setVersion(newer ? QStringLiteral("new page") : QStringLiteral("old"));
        (void)form().Save();
    }
}

TEST_F(KillSaveTest, KillingASaveLeavesTheOldOrTheNewPage)
{
    buildLargePage(QStringLiteral("old"));
    const QByteArray oldPage = saveAndRead();
    setVersion(QStringLiteral("new page"));
    const QByteArray newPage = saveAndRead();
    ASSERT_NE(oldPage, newPage);
    ASSERT_GT(newPage.size(), 20000);

    QTemporaryDir project;
    QDir(project.path()).mkpath(QStringLiteral("Data"));
    // A killed child cannot remove its own temporary folders: it makes them in here, removed with it.
    QTemporaryDir childTemp;
    const QString file = project.path() + QStringLiteral("/Data/sys1 .esr");
    QRandomGenerator random(20240611);
    for (int round = 0; round < 12; ++round) {
        writeFile(file, oldPage);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kLoopFolder), project.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TMPDIR"), childTemp.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=KillSaveTest.ChildSavesInALoop")});
        ASSERT_TRUE(child.waitForStarted(10000));
        // Wait until the child's first save is in, so the kill lands among the saves.
        QElapsedTimer waited;
        waited.start();
        bool saving = false;
        while (!saving && waited.elapsed() < 30000 && child.state() == QProcess::Running) {
            saving = readFile(file) == newPage;
            QThread::msleep(saving ? 0 : 2);
        }
        if (saving)
            QThread::usleep(random.bounded(30000));
        child.kill();
        child.waitForFinished(10000);
        ASSERT_TRUE(saving) << "the child never saved";
        const QByteArray left = readFile(file);
        EXPECT_TRUE(left == oldPage || left == newPage)
            << "round " << round << ": " << left.size() << " bytes";
    }
}

} // namespace
} // namespace plendra::test
