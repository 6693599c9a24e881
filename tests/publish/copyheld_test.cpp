// Publishing as the program opens it (modal, through the one counted way): the copy goes on beside the
// window, which takes nothing from anyone until the copy ends, whatever presses "Go" again; a timer of the
// program runs meanwhile, outside the copy; Cancel ends a copy that waits for the disk.
#include "publishcopytest.h"
#include "shell/mdiform1.h"
#include "system/filereplacement.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace plendra::test {
namespace {

// A disk whose waits for a whole file system last until the test lets them through. One for the whole
// run: a wait left behind by a canceled copy may outlive its test.
class HeldDisk final : public DiskSync
{
public:
    static HeldDisk &one()
    {
        static HeldDisk disk;
        return disk;
    }

    int syncFileSystem(int fd) const override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_entered;
        m_changed.wait(lock, [this] { return m_open; });
        lock.unlock();
        const int code = DiskSync::syncFileSystem(fd);
        lock.lock();
        ++m_left;
        return code;
    }
    // Every wait from now on lasts until letThrough.
    void hold()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_open = false;
        m_entered = m_left = 0;
    }
    void letThrough()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    int entered() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_entered;
    }
    bool allLeft() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_left == m_entered;
    }
    bool open() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_open;
    }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable int m_entered = 0;
    mutable int m_left = 0;
    bool m_open = true;
};

// The progress window up now, if any.
QProgressDialog *progressUp()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *progress = qobject_cast<QProgressDialog *>(w); progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

QStringList temporariesIn(const QString &root)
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

class CopyHeldTest : public PublishCopyTest
{
protected:
    CopyHeldTest() : PublishCopyTest(HeldDisk::one())
    {
        writeFile(pageFile(), "page one\r\n");
        for (int n = 0; n < 12; ++n)
            writeFile(dataFolder() + QStringLiteral("/slide%1.bmp").arg(n), QByteArray(2000 + n, 's'));
        disk().hold();
    }
    ~CopyHeldTest() override
    {
        // A wait a canceled copy left goes on by itself: it ends before the next test holds the disk.
        disk().letThrough();
        EXPECT_TRUE(QTest::qWaitFor([] { return HeldDisk::one().allLeft(); }));
    }
    static HeldDisk &disk() { return HeldDisk::one(); }

    // "Publish your Project" on the main window's toolbar, as the user opens it, then "Hard Drive
    // Folder" and the folder `target` chosen.
    void openPublish(const QString &target)
    {
        desktop.mdiForm1().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&desktop.mdiForm1()));
        StyleButton *publish = desktop.mdiForm1().button(QStringLiteral("StyleButton19"));
        ASSERT_NE(publish, nullptr);
        click(publish);
        Form23 &d = desktop.form23();
        ASSERT_TRUE(d.isVisible());
        ASSERT_TRUE(d.isModal());
        real.dialogs->folders.push_back(target);
        click(d.Option1);
        click(d.StyleButton8);
        click(d.VarnithBrowseFolder1->arrow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    }
    // `step` run every few milliseconds while "Go" runs the copy; the copy's end is "Go"'s return.
    void go(const std::function<void()> &step)
    {
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, step);
        timer.start();
        click(desktop.form23().StyleButton5);
    }
    QString copy(const QTemporaryDir &target) const
    {
        return target.path() + '/' + QFileInfo(projectFolder()).fileName();
    }
};

// "Go" pressed again while the copy waits for the disk, by a reader or with the mouse, before the progress
// window shows and once it has: no second copy starts (the disk is waited for once), one "successful"
// shows, after the copy has ended, and the copy is whole.
TEST_F(CopyHeldTest, GoPressedAgainDuringTheCopyStartsNoSecondCopy)
{
    const struct Row
    {
        const char *what;
        bool reader;
        bool shown;
    } rows[] = {
        {"the reader, before the progress window shows", true, false},
        {"the mouse, before the progress window shows", false, false},
        {"the reader, once the progress window shows", true, true},
        {"the mouse, once the progress window shows", false, true},
    };
    const auto project = treeOf(projectFolder());
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        real.prompts->shown.clear();
        disk().hold();
        const QTemporaryDir target;
        openPublish(target.path());
        StyleButton *goButton = desktop.form23().StyleButton5;
        bool pressed = false;
        bool copiedWhenSaid = false;
        real.prompts->whileShown = [&](const PromptRecord &) {
            copiedWhenSaid = treeOf(copy(target)) == project;
        };
        go([&] {
            if (pressed || disk().entered() == 0 || (progressUp() != nullptr) != row.shown)
                return;
            pressed = true;
            // Let through: a copy started now would run to its end inside this one.
            disk().letThrough();
            if (row.reader) {
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(goButton);
                if (face && face->actionInterface())
                    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            } else {
                click(goButton);
            }
        });
        real.prompts->whileShown = {};
        EXPECT_TRUE(pressed);
        EXPECT_EQ(disk().entered(), 1);
        EXPECT_EQ(told(), QStringList{"Your Project Created successful"}) << told().join('\n').toStdString();
        EXPECT_TRUE(copiedWhenSaid);
        EXPECT_EQ(treeOf(copy(target)), project);
        EXPECT_TRUE(temporariesIn(target.path()).isEmpty());
        EXPECT_FALSE(desktop.form23().isVisible());
    }
}

// A timer of the program that fires while the copy waits for the disk runs then, and the copy goes on
// while it runs: the files take their names though the timer's handler has not returned.
TEST_F(CopyHeldTest, ATimerFiringDuringTheCopyRunsBesideItNotInsideIt)
{
    const auto project = treeOf(projectFolder());
    const QTemporaryDir target;
    openPublish(target.path());
    int fired = 0;
    bool wentOn = false;
    go([&] {
        if (disk().entered() == 0 || fired++ > 0)
            return;
        disk().letThrough();
        // Held here, on the window's thread, until the copy has named its files or long past that.
        const QDeadlineTimer deadline(10000);
        while (!wentOn && !deadline.hasExpired()) {
            wentOn = treeOf(copy(target)) == project;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    EXPECT_EQ(fired > 0, true);
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(told(), QStringList{"Your Project Created successful"}) << told().join('\n').toStdString();
    EXPECT_EQ(treeOf(copy(target)), project);
}

// Cancel while the copy waits for a disk that does not answer: the copy ends while the disk still keeps
// it waiting; nothing is said, no file of it stands under its name and no temporary is left.
TEST_F(CopyHeldTest, CancelDuringAWaitForTheDiskEndsTheCopy)
{
    const QTemporaryDir target;
    openPublish(target.path());
    bool canceled = false;
    bool heldStill = false;
    QElapsedTimer sinceCancel;
    go([&] {
        QProgressDialog *progress = progressUp();
        if (!canceled && progress && disk().entered() > 0) {
            auto *cancel = progress->findChild<QPushButton *>();
            ASSERT_NE(cancel, nullptr);
            canceled = true;
            sinceCancel.start();
            click(cancel);
        }
        // A copy that waits for the disk to its end would never come back here: the disk answers at
        // last, and the test fails below.
        if (canceled && sinceCancel.hasExpired(20000))
            disk().letThrough();
    });
    heldStill = !disk().open();
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(heldStill);
    EXPECT_TRUE(told().isEmpty()) << told().join('\n').toStdString();
    QStringList named;
    QDirIterator it(copy(target), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (!FileReplacement::isTemporaryName(it.fileName()))
            named << it.filePath();
    }
    EXPECT_TRUE(named.isEmpty()) << named.join('\n').toStdString();
    EXPECT_TRUE(temporariesIn(target.path()).isEmpty())
        << temporariesIn(target.path()).join('\n').toStdString();
}

} // namespace
} // namespace plendra::test
