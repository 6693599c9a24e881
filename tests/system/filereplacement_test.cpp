#include "support/appfixture.h"
#include "system/disksync.h"
#include "system/filebatch.h"
#include "system/fileops.h"
#include "system/filereplacement.h"
#include "system/folderboundary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace plendra::test {
namespace {

class FileReplacementTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_temp.filePath(name); }
    QStringList entries() const
    {
        return QDir(m_temp.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList temporaries() const
    {
        QStringList found;
        for (const QString &name : entries()) {
            if (FileReplacement::isTemporaryName(name))
                found << name;
        }
        return found;
    }
    QString folder() const { return m_temp.path(); }

private:
    QTemporaryDir m_temp;
};

// A temporary file is hidden and as long as any other, whatever the file's name: a file of the longest
// name the file system holds is replaced as any other.
TEST_F(FileReplacementTest, TemporariesAreHiddenAndOfOneLengthSoLongNamesAreReplaced)
{
    const QString longest = QString(250, QLatin1Char('n'));
    qsizetype length = -1;
    for (const QString &name : {QStringLiteral("sys1 .esr"), longest}) {
        SCOPED_TRACE(name.size());
        writeFile(path(name), "old");
        FileReplacement file(path(name));
        ASSERT_TRUE(file.open().ok());
        const QStringList made = temporaries();
        ASSERT_EQ(made.size(), 1) << entries().join('|').toStdString();
        EXPECT_TRUE(made[0].startsWith('.'));
        EXPECT_TRUE(length < 0 || made[0].size() == length);
        length = made[0].size();
        ASSERT_TRUE(file.write("new", 3).ok());
        ASSERT_TRUE(file.commit().ok());
        EXPECT_EQ(readFile(path(name)), "new");
        EXPECT_TRUE(temporaries().isEmpty());
    }
    ASSERT_TRUE(replaceFileContent(path(longest), "again").ok());
    EXPECT_EQ(readFile(path(longest)), "again");
    // Only the program's own names are taken for temporaries: a user's hidden or ".tmp" file is not.
    for (const char *name :
         {".hidden", "x.tmp", ".plendra-.tmp", ".plendra-ABCDEFGHIJKL.tmp", "sys1 .esr.Ab12Cd"})
        EXPECT_FALSE(FileReplacement::isTemporaryName(QString::fromLatin1(name))) << name;
}

// What a killed save leaves goes when asked; a temporary a replacement is writing stays, and that
// replacement still ends as it should. The user's own files stay.
TEST_F(FileReplacementTest, StaleTemporariesGoAndOnesBeingWrittenStay)
{
    writeFile(path(QStringLiteral("sys1 .esr")), "old page");
    for (const char *name : {".hidden", "x.tmp", "sys1 .esr.Ab12Cd"})
        writeFile(path(QString::fromLatin1(name)), "the user's");
    const QString stale = QStringLiteral(".plendra-abcdefghijkl.tmp");
    writeFile(path(stale), "half a page");
    FileReplacement running(path(QStringLiteral("sys1 .esr")));
    ASSERT_TRUE(running.open().ok());
    QStringList beingWritten = temporaries();
    beingWritten.removeAll(stale);
    ASSERT_EQ(beingWritten.size(), 1);

    EXPECT_EQ(FileReplacement::removeStaleTemporaries(folder()), 1);
    EXPECT_EQ(temporaries(), beingWritten);
    ASSERT_TRUE(running.write("new page", 8).ok());
    ASSERT_TRUE(running.commit().ok());
    EXPECT_EQ(readFile(path(QStringLiteral("sys1 .esr"))), "new page");
    EXPECT_EQ(entries(), (QStringList{".hidden", "sys1 .esr", "sys1 .esr.Ab12Cd", "x.tmp"}));
    EXPECT_EQ(FileReplacement::removeStaleTemporaries(folder()), 0);
}

// The sweep of a whole folder held: every folder below it, however deep, loses its stale temporaries; one a
// running replacement writes stays, a user's file stays, and a folder reached only through a link is not
// swept there (it is not the folder's own).
TEST_F(FileReplacementTest, TheSweepOfAFolderReachesEveryFolderBelowItButNoneThroughALink)
{
    const QString stale = QStringLiteral(".plendra-abcdefghijkl.tmp");
    const QStringList below = {QStringLiteral("Data"), QStringLiteral("Data/sound"),
                               QStringLiteral("Data/pictures/a/b/c"), QStringLiteral("Docs")};
    for (const QString &at : below) {
        writeFile(path(at + '/' + stale), "half a file");
        writeFile(path(at + QStringLiteral("/x.tmp")), "the user's");
    }
    writeFile(path(stale), "half a file");
    const QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath(stale), "another's");
    ASSERT_TRUE(QFile::link(elsewhere.path(), path(QStringLiteral("Data/outside"))));
    writeFile(path(QStringLiteral("Docs/readme.txt")), "old");
    FileReplacement running(path(QStringLiteral("Docs/readme.txt")));
    ASSERT_TRUE(running.open().ok());

    const FolderBoundary held(folder(), {}, FolderBoundary::Names::Exact);
    EXPECT_EQ(held.removeStaleTemporariesEverywhere(), int(below.size()) + 1);
    for (const QString &at : below) {
        EXPECT_FALSE(QFileInfo::exists(path(at + '/' + stale))) << at.toStdString();
        EXPECT_EQ(readFile(path(at + QStringLiteral("/x.tmp"))), "the user's");
    }
    EXPECT_FALSE(QFileInfo::exists(path(stale)));
    EXPECT_EQ(readFile(elsewhere.filePath(stale)), "another's");
    ASSERT_TRUE(running.write("new", 3).ok());
    ASSERT_TRUE(running.commit().ok());
    EXPECT_EQ(readFile(path(QStringLiteral("Docs/readme.txt"))), "new");
}

// Records what is synced, and how the folder's entry stood at the folder's sync.
class RecordingSync final : public DiskSync
{
public:
    explicit RecordingSync(QString file) : m_file(std::move(file)) {}
    int syncData(int fd) const override
    {
        ++dataSyncs;
        return DiskSync::syncData(fd);
    }
    int syncFolder(int fd) const override
    {
        struct stat st = {};
        ::fstat(fd, &st);
        syncedFolders << st.st_ino;
        contentAtFolderSync = readFile(m_file);
        return DiskSync::syncFolder(fd);
    }
    mutable int dataSyncs = 0;
    mutable QList<ino_t> syncedFolders;
    mutable QByteArray contentAtFolderSync;

private:
    QString m_file;
};

// The bytes reach the disk before the rename, the folder's new entry after it.
TEST_F(FileReplacementTest, TheFolderIsSyncedAfterTheRename)
{
    const QString file = path(QStringLiteral("Menu.mnu"));
    writeFile(file, "old");
    const RecordingSync sync(file);
    FileReplacement replacement(file, sync);
    ASSERT_TRUE(replacement.open().ok());
    ASSERT_TRUE(replacement.write("new", 3).ok());
    ASSERT_TRUE(replacement.commit().ok());
    struct stat st = {};
    ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &st), 0);
    EXPECT_EQ(sync.dataSyncs, 1);
    EXPECT_EQ(sync.syncedFolders, QList<ino_t>{st.st_ino});
    EXPECT_EQ(sync.contentAtFolderSync, "new");
}

// A new file takes its name only while it is free: a file put there while the new one was written is
// kept, whether the new file is committed alone or placed with a batch, and nothing is left behind.
TEST_F(FileReplacementTest, ANewFileNeverReplacesOnePutAtItsNameMeanwhile)
{
    for (const bool batched : {false, true}) {
        SCOPED_TRACE(batched);
        const QString name = path(QStringLiteral("slide.bmp"));
        QFile::remove(name);
        auto file = std::make_unique<FileReplacement>(name);
        ASSERT_TRUE(file->openNew().ok());
        ASSERT_TRUE(file->write("copied", 6).ok());
        writeFile(name, "put there meanwhile");
        QString failed;
        Status done;
        if (batched) {
            FileBatch batch;
            batch.add(std::move(file));
            done = batch.finish(&failed);
        } else {
            done = file->commit();
            failed = name;
        }
        ASSERT_FALSE(done.ok());
        EXPECT_EQ(done.error().number, 58);
        EXPECT_TRUE(done.error().reason.contains(QDir::toNativeSeparators(name)));
        EXPECT_EQ(failed, name);
        EXPECT_EQ(readFile(name), "put there meanwhile");
        EXPECT_TRUE(temporaries().isEmpty());
    }
}

// Records the syncs of a batch, and which names the folder shows at its file system's sync.
class BatchSync final : public DiskSync
{
public:
    explicit BatchSync(QString folder) : m_folder(std::move(folder)) {}
    int syncData(int) const override
    {
        ++dataSyncs;
        return 0;
    }
    int syncFolder(int fd) const override
    {
        ++folderSyncs;
        return DiskSync::syncFolder(fd);
    }
    int syncFileSystem(int fd) const override
    {
        ++fileSystemSyncs;
        namesAtSync = QDir(m_folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        return DiskSync::syncFileSystem(fd);
    }
    mutable int dataSyncs = 0, folderSyncs = 0, fileSystemSyncs = 0;
    mutable QStringList namesAtSync;

private:
    QString m_folder;
};

// Files placed together, in two folders: all of them on the disk with one wait before any takes its
// name, the wait going on while the copy goes on; the entries of each folder once, when the batch is
// finished.
TEST_F(FileReplacementTest, ABatchIsOnTheDiskBeforeAnyFileTakesItsName)
{
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("sub")));
    const BatchSync sync(folder());
    FileBatch batch(sync);
    const QStringList names = {"slide0.bmp", "slide1.bmp", "slide2.bmp"};
    for (const QString &in : {QString(), QStringLiteral("sub/")}) {
        const int dir = ::open(QFile::encodeName(path(in)).constData(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(dir, 0);
        for (const QString &name : names) {
            std::unique_ptr<FileReplacement> file = batch.file(dir, name, path(in + name));
            ASSERT_TRUE(file->openNew().ok());
            ASSERT_TRUE(file->write("slide", 5).ok());
            batch.add(std::move(file));
        }
        ::close(dir); // the batch holds the folder itself
    }
    EXPECT_FALSE(batch.full());
    ASSERT_TRUE(batch.place().ok());
    // Named only once the wait has ended, at the latest when the batch is finished.
    for (const QString &name : QDir(folder()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(FileReplacement::isTemporaryName(name)) << name.toStdString();
    EXPECT_EQ(sync.folderSyncs, 0);
    ASSERT_TRUE(batch.finish().ok());
    EXPECT_EQ(sync.fileSystemSyncs, 1);
    EXPECT_EQ(sync.namesAtSync.size(), 3);
    for (const QString &name : sync.namesAtSync)
        EXPECT_TRUE(FileReplacement::isTemporaryName(name)) << name.toStdString();
    EXPECT_EQ(entries(), names + QStringList{"sub"});
    EXPECT_EQ(QDir(path(QStringLiteral("sub"))).entryList(QDir::Files | QDir::Hidden), names);
    EXPECT_EQ(sync.folderSyncs, 2);
    EXPECT_EQ(sync.dataSyncs, 0);
}

// Permissions given through an open file: a refusal is a failure with the system's words, not passed over.
TEST_F(FileReplacementTest, PermissionsThatCannotBeGivenAreAFailure)
{
    writeFile(path(QStringLiteral("a.bin")), "bytes");
    const int fd = ::open(QFile::encodeName(path(QStringLiteral("a.bin"))).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(setFilePermissions(fd, 0640).ok());
    EXPECT_EQ(QFileInfo(path(QStringLiteral("a.bin"))).permissions() & 0x0777,
              QFileDevice::Permissions(0x0640));
    ::close(fd);
    const int pathOnly = ::open(QFile::encodeName(path(QStringLiteral("a.bin"))).constData(), O_PATH);
    const Status refused = setFilePermissions(pathOnly, 0600);
    ::close(pathOnly);
    ASSERT_FALSE(refused.ok());
    EXPECT_FALSE(refused.error().reason.isEmpty());
}

} // namespace
} // namespace plendra::test
