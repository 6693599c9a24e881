#include "support/appfixture.h"
#include "system/disksync.h"
#include "system/fileops.h"
#include "system/filereplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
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
