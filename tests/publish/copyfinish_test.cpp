// Publishing to a folder as a long copy: the window lives through a large file, shows how far it has come and
// takes a cancel; a copy fits the process's limit on open files; a copy that cannot start says why.
#include "publishcopytest.h"
#include "system/filereplacement.h"
#include "toolkit/modalblock.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <sys/resource.h>

namespace plendra::test {
namespace {

// Every name below `root`, hidden ones included, that is one of the copy's temporaries.
QStringList temporariesBelow(const QString &root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (FileReplacement::isTemporaryName(it.fileName()))
            found << it.filePath();
    }
    return found;
}

// The progress window up now, if any.
QProgressDialog *progressShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *progress = qobject_cast<QProgressDialog *>(w); progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

// The soft limit on open files lowered for a span, and put back.
class OpenFileLimit
{
public:
    explicit OpenFileLimit(rlim_t soft)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_before);
        struct rlimit lowered = m_before;
        lowered.rlim_cur = std::min(soft, m_before.rlim_max);
        m_set = ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
    }
    ~OpenFileLimit() { ::setrlimit(RLIMIT_NOFILE, &m_before); }
    bool set() const { return m_set; }

private:
    struct rlimit m_before = {};
    bool m_set = false;
};

using CopyFinishTest = PublishCopyTest;

// A project holding one file of many gigabytes (sparse: it costs the disk nothing until copied). While it is
// copied a timer of the program keeps firing, the main window takes no reader's action, the progress window
// comes up and its bar moves within the file; Cancel on it ends the copy: nothing of the file under its name,
// no temporary left, and nothing said to be made.
TEST_F(CopyFinishTest, ALargeFileLetsTheWindowLiveShowsItsProgressAndCancelLeavesNothing)
{
    writeFile(pageFile(), "page one\r\n");
    const QString large = dataFolder() + "/a large film.avi";
    {
        QFile film(large);
        ASSERT_TRUE(film.open(QIODevice::WriteOnly));
        ASSERT_TRUE(film.resize(qint64(4) << 30));
    }
    const QTemporaryDir target;
    const QString copy = target.path() + '/' + QFileInfo(projectFolder()).fileName();
    chooseFolder(target.path());

    int fired = 0;
    qint64 longestGap = 0;
    bool readerBlocked = true;
    bool shownMoving = false;
    bool canceled = false;
    QElapsedTimer sinceFired;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (sinceFired.isValid())
            longestGap = std::max(longestGap, sinceFired.elapsed());
        sinceFired.start();
        ++fired;
        readerBlocked = readerBlocked && !readerMayAct(desktop.form23().StyleButton5);
        QProgressDialog *progress = progressShown();
        if (!progress || canceled)
            return;
        // Within the one large file, the bar stands between its start and its end.
        shownMoving = shownMoving || (progress->value() > 0 && progress->value() < progress->maximum());
        // Pressed once the copy has let the timer fire a while.
        if (!shownMoving || fired < 30)
            return;
        auto *cancel = progress->findChild<QPushButton *>();
        ASSERT_NE(cancel, nullptr);
        canceled = true;
        QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
    });
    // It fires only while the copy lets events run.
    timer.start();
    click(desktop.form23().StyleButton5);
    timer.stop();

    EXPECT_GE(fired, 30);
    // Every 10 ms asked: a gap of half a second leaves slack for a busy machine, where a window frozen for
    // the copy never fires at all.
    EXPECT_LT(longestGap, 500);
    EXPECT_TRUE(readerBlocked);
    EXPECT_TRUE(shownMoving);
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(told().isEmpty()) << told().join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(copy + "/Data/a large film.avi"));
    EXPECT_TRUE(temporariesBelow(target.path()).isEmpty())
        << temporariesBelow(target.path()).join('\n').toStdString();
    EXPECT_EQ(QFileInfo(large).size(), qint64(4) << 30);
}

// Under a soft limit of 256 open files (a process started from an old shell), a project of 1,501 small files
// is copied whole and said to be made; or, where the limit leaves no room, the copy stops with that reason
// and says nothing made. Never a part copied and "successful".
TEST_F(CopyFinishTest, UnderALowOpenFileLimitEveryFileIsCopiedOrTheCopyStopsWithItsReason)
{
    writeFile(pageFile(), "page one\r\n");
    for (int n = 0; n < 1500; ++n)
        writeFile(dataFolder() + QStringLiteral("/slides/slide%1.bmp").arg(n), QByteArray::number(n));
    const auto project = treeOf(projectFolder());
    const QTemporaryDir target;
    const QString copy = target.path() + '/' + QFileInfo(projectFolder()).fileName();
    chooseFolder(target.path());
    {
        const OpenFileLimit limit(256);
        ASSERT_TRUE(limit.set());
        click(desktop.form23().StyleButton5);
    }
    const QStringList said = told();
    if (said == QStringList{"Your Project Created successful"}) {
        EXPECT_EQ(treeOf(copy), project);
    } else {
        ASSERT_EQ(said.size(), 1) << said.join('\n').toStdString();
        EXPECT_TRUE(said[0].startsWith("Cannot copy")) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains("Too many open files")) << said[0].toStdString();
    }
    EXPECT_TRUE(temporariesBelow(target.path()).isEmpty());
}

// "Go" with no output folder chosen: the message says the folder to copy into is missing, not the project,
// and nothing is said to be made.
TEST_F(CopyFinishTest, GoWithNoOutputFolderNamesTheMissingOutputFolder)
{
    writeFile(pageFile(), "page one\r\n");
    Form23 &d = desktop.form23();
    d.show();
    click(d.Option1);
    click(d.StyleButton8);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    ASSERT_TRUE(d.VarnithBrowseFolder1->Value().isEmpty());
    click(d.StyleButton5);
    ASSERT_EQ(told().size(), 1) << told().join('\n').toStdString();
    EXPECT_TRUE(told()[0].contains("no folder to copy into was given")) << told()[0].toStdString();
    EXPECT_FALSE(told()[0].contains("does not exist")) << told()[0].toStdString();
    EXPECT_EQ(real.prompts->shown[0].icon, MsgIcon::Critical);
}

// The project renamed while open, then published into a folder not made yet, reached through a link to
// the project's new name: that is a copy into itself, refused, and nothing is made.
TEST_F(CopyFinishTest, ACopyIntoItselfIsRefusedAfterTheFolderIsRenamed)
{
    writeFile(pageFile(), "page one\r\n");
    const QString moved = projectFolder() + "-renamed";
    ASSERT_TRUE(QDir().rename(projectFolder(), moved));
    const auto project = treeOf(moved);
    const QTemporaryDir elsewhere;
    const QString link = elsewhere.path() + "/to the project";
    ASSERT_TRUE(QFile::link(moved, link));

    publish(link + "/published");
    ASSERT_EQ(told().size(), 1) << told().join('\n').toStdString();
    EXPECT_TRUE(told()[0].contains("the destination folder is the source folder or lies inside it"))
        << told()[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(moved + "/published"));
    EXPECT_EQ(treeOf(moved), project);
}

} // namespace
} // namespace plendra::test
