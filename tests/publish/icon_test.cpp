#include "../iconpatch/testicons.h"
#include "publishtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace plendra::test {
namespace {

class IconTest : public PublishTest
{
protected:
    IconTest()
    {
        stub = dialog().stubPath();
        original = readFile(stub);
        openPage(2);
    }

    QString icon(const char *name, const std::vector<std::uint8_t> &bytes)
    {
        const QString path = files.filePath(QString::fromLatin1(name));
        writeFile(path, QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
        return path;
    }
    // "..." with the file dialog answering `choice` (nothing: Cancel).
    void chooseIcon(const std::optional<QString> &choice)
    {
        fakes.dialogs->files.push_back(choice);
        click(dialog().StyleButton4);
    }
    // The sizes of the icon group's images in the stub, as the icon tools read them back.
    static QString iconsIn(const QString &exe)
    {
        QTemporaryDir out;
        QProcess wrestool;
        wrestool.start(QStringLiteral("wrestool"), {QStringLiteral("-x"), QStringLiteral("--type=group_icon"),
                                                    QStringLiteral("-o"), out.path(), exe});
        wrestool.waitForFinished();
        const QStringList extracted = QDir(out.path()).entryList(QDir::Files);
        if (extracted.size() != 1)
            return QStringLiteral("<%1 groups>").arg(extracted.size());
        QProcess icotool;
        icotool.start(QStringLiteral("icotool"), {QStringLiteral("-l"), out.filePath(extracted.first())});
        icotool.waitForFinished();
        return QString::fromLocal8Bit(icotool.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir files;
    QString stub;
    QByteArray original;
};

TEST_F(IconTest, TheInstalledStubIsAWindowsProgramWithRoomForTheLargestIcon)
{
    ASSERT_TRUE(QFileInfo(stub).isFile());
    EXPECT_TRUE(original.startsWith("MZ"));
    EXPECT_TRUE(iconsIn(stub).startsWith("--icon --index=1 --width=256 --height=256 --bit-depth=32"))
        << iconsIn(stub).toStdString();
    EXPECT_EQ(QFileInfo(dialog().packerPath()).fileName(), "Plendra Packing.exe");
    EXPECT_TRUE(readFile(dialog().packerPath()).startsWith("Plendra placeholder"));
}

TEST_F(IconTest, AChosenIconGoesIntoTheStubAtOnce)
{
    const QString path = icon("new.ico", makeIconFile({makeTestImage(32, 7)}));
    chooseIcon(path);
    EXPECT_EQ(dialog().Text3->Text(), path);
    EXPECT_TRUE(fakes.prompts->shown.empty());
    EXPECT_NE(readFile(stub), original);
    EXPECT_EQ(readFile(stub).size(), original.size());
    // Every entry of the group now describes the new image.
    const QStringList entries = iconsIn(stub).split('\n');
    EXPECT_EQ(entries.size(), 4);
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i], QStringLiteral("--icon --index=%1 --width=32 --height=32 --bit-depth=32 "
                                             "--palette-size=0")
                                  .arg(i + 1));
    EXPECT_EQ(fakes.dialogs->asked.last(), "open:|Icon Files (*.ico)|*.ico");
}

TEST_F(IconTest, CancelWithNoEarlierChoiceChangesNothingAndSaysNothing)
{
    chooseIcon(std::nullopt);
    EXPECT_EQ(dialog().Text3->Text(), "Select Exe Icon");
    EXPECT_EQ(readFile(stub), original);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(IconTest, CancelAfterAChoiceWritesTheEarlierChoiceAgain)
{
    const QString path = icon("new.ico", makeIconFile({makeTestImage(16, 3)}));
    chooseIcon(path);
    const QByteArray patched = readFile(stub);
    dialog().Text3->setText(QStringLiteral("typed over"));
    chooseIcon(std::nullopt);
    EXPECT_EQ(dialog().Text3->Text(), path);
    EXPECT_EQ(readFile(stub), patched);
    EXPECT_TRUE(fakes.prompts->shown.empty());
}

TEST_F(IconTest, ARefusedIconIsReportedWithItsNumberAndTheStubIsKept)
{
    // A 256 x 256 image with more bytes than the stub's room holds.
    TestIconImage tooLarge = makeTestImage(256, 1);
    tooLarge.data.resize(tooLarge.data.size() + 4096);
    const struct
    {
        const char *name;
        std::vector<std::uint8_t> bytes;
        int number;
    } cases[] = {
        {"notes.ico", {'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't'}, 1003},
        {"large.ico", makeIconFile({tooLarge}), 1007},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fakes.prompts->shown.clear();
        const QString path = icon(c.name, c.bytes);
        chooseIcon(path);
        EXPECT_EQ(dialog().Text3->Text(), path);
        EXPECT_EQ(readFile(stub), original);
        ASSERT_FALSE(fakes.prompts->shown.empty());
        EXPECT_EQ(fakes.prompts->shown.back().title, QString::number(c.number));
        EXPECT_EQ(fakes.prompts->shown.back().icon, MsgIcon::Critical);
        // After a Cancel the same refusal is not told again.
        fakes.prompts->shown.clear();
        chooseIcon(std::nullopt);
        EXPECT_TRUE(fakes.prompts->shown.empty());
    }
}

TEST_F(IconTest, AReadOnlyStubIsReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser writes into read-only files";
    QFile::setPermissions(stub, QFile::ReadOwner);
    chooseIcon(icon("new.ico", makeIconFile({makeTestImage(32, 7)})));
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(readFile(stub), original);
    ASSERT_FALSE(fakes.prompts->shown.empty());
    EXPECT_EQ(fakes.prompts->shown.back().icon, MsgIcon::Critical);
}

// Lets a writer into a FIFO once a step has not ended for long and someone waits to read from it, so
// a step that waits for a writer still ends, and tells whether it had to.
class FifoWatch
{
public:
    explicit FifoWatch(const QString &fifo) : m_fifo(QFile::encodeName(fifo))
    {
        m_thread = std::thread([this] {
            std::unique_lock lock(m_mutex);
            while (!m_done) {
                if (m_ended.wait_for(lock, std::chrono::seconds(5), [this] { return m_done; }))
                    break;
                // Only a reader waiting in its open lets a writer in without waiting itself.
                const int writer = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer >= 0) {
                    m_letIn = true;
                    ::close(writer);
                }
            }
        });
    }
    // Whether a reader had to be let in.
    bool stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        m_thread.join();
        return m_letIn;
    }

private:
    QByteArray m_fifo;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    bool m_letIn = false;
    std::thread m_thread;
};

// A FIFO chosen as the icon, or standing where the stub is, is refused as a file that cannot be opened
// (1000, naming it), without waiting for a writer that never comes; the stub is kept.
TEST_F(IconTest, AFifoAsTheIconOrTheStubIsRefusedWithoutWaiting)
{
    const QString goodIcon = icon("new.ico", makeIconFile({makeTestImage(32, 7)}));
    const QString fifoIcon = files.filePath(QStringLiteral("pipe.ico"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoIcon).constData(), 0600), 0);
    const QString realStub = files.filePath(QStringLiteral("SelfExtract.exe"));
    const struct
    {
        bool stubIsFifo;
        QString chosen, refused;
    } cases[] = {{false, fifoIcon, fifoIcon}, {true, goodIcon, stub}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refused.toStdString());
        fakes.prompts->shown.clear();
        if (c.stubIsFifo) {
            ASSERT_TRUE(QFile::rename(stub, realStub));
            ASSERT_EQ(::mkfifo(QFile::encodeName(stub).constData(), 0600), 0);
        }
        FifoWatch watch(c.refused);
        chooseIcon(c.chosen);
        EXPECT_FALSE(watch.stop()) << "the open waited for a writer";
        if (c.stubIsFifo) {
            ASSERT_TRUE(QFile::remove(stub));
            ASSERT_TRUE(QFile::rename(realStub, stub));
        }
        EXPECT_EQ(readFile(stub), original);
        ASSERT_EQ(fakes.prompts->shown.size(), 1u);
        EXPECT_EQ(fakes.prompts->shown[0].text,
                  "Failed to open " + c.refused + ". Make sure file is not in use by another program.");
        EXPECT_EQ(fakes.prompts->shown[0].title, "1000");
        EXPECT_EQ(fakes.prompts->shown[0].icon, MsgIcon::Critical);
    }
}

} // namespace
} // namespace plendra::test
