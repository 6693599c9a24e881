#include "support/childprocess.h"
#include "support/fakeservices.h"
#include "system/desktopshell.h"
#include "system/fileops.h"
#include "system/filereplacement.h"
#include "system/folderboundary.h"
#include "system/paths.h"
#include "system/picture.h"
#include "system/userfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace plendra::test {
namespace {

class FileOpsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        ASSERT_TRUE(QDir().mkpath(path("proj/Data")));
        write("proj/Data/Pic.pic", "picture bytes");
    }

    QString path(const char *relative) const { return m_temp.filePath(QString::fromUtf8(relative)); }
    // The project folder, held open as the designer holds it.
    const FolderBoundary &project()
    {
        if (!m_project)
            m_project = std::make_unique<FolderBoundary>(path("proj"), QStringLiteral("the project folder"));
        return *m_project;
    }
    void write(const char *relative, const QByteArray &bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path(relative)).absolutePath()));
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const char *relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList entries(const char *relative) const
    {
        return QDir(path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Every file and link under the test's folder: a file by its bytes, a link by what it names.
    QMap<QString, QByteArray> everything() const
    {
        QMap<QString, QByteArray> all;
        QDirIterator it(m_temp.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QFileInfo info = it.fileInfo();
            const QString relative = QDir(m_temp.path()).relativeFilePath(file);
            if (info.isSymLink()) {
                all.insert(relative,
                           "link to " + QByteArray::fromStdString(
                                            std::filesystem::read_symlink(file.toStdString()).string()));
            } else if (info.isFile()) {
                all.insert(relative, read(relative.toUtf8().constData()));
            }
        }
        return all;
    }

    QTemporaryDir m_temp;
    std::unique_ptr<FolderBoundary> m_project;
};

TEST_F(FileOpsTest, CopyOntoItselfKeepsTheFileHoweverItIsSpelled)
{
    const char *spellings[] = {"Data/Pic.pic", "DATA/pic.PIC", "./Data/../Data/Pic.pic", "data\\pic.pic"};
    for (const char *spelling : spellings) {
        const Status s = project().copyFile(path("proj/Data/Pic.pic"), QString::fromLatin1(spelling));
        EXPECT_TRUE(s.ok()) << spelling << ": " << (s.ok() ? "" : s.error().description.toStdString());
        EXPECT_EQ(read("proj/Data/Pic.pic"), QByteArray("picture bytes")) << spelling;
        const Status inside =
            project().copyFile(project(), QStringLiteral("Data/Pic.pic"), QString::fromLatin1(spelling));
        EXPECT_TRUE(inside.ok()) << spelling;
        EXPECT_EQ(read("proj/Data/Pic.pic"), QByteArray("picture bytes")) << spelling;
    }
    EXPECT_EQ(entries("proj/Data"), QStringList{"Pic.pic"});
}

TEST_F(FileOpsTest, CopyReplacesTheTargetAndMatchesItsCase)
{
    write("new.pic", "new bytes");
    ASSERT_TRUE(project().copyFile(path("new.pic"), QStringLiteral("DATA\\PIC.PIC")).ok());
    EXPECT_EQ(read("proj/Data/Pic.pic"), QByteArray("new bytes"));
    EXPECT_EQ(entries("proj/Data"),
              QStringList{"Pic.pic"}); // no second file in another case, no temporary left

    ASSERT_TRUE(project().copyFile(path("new.pic"), QStringLiteral("Data/copy.pic")).ok());
    EXPECT_EQ(read("proj/Data/copy.pic"), QByteArray("new bytes"));
}

// The copy ends at the size the open found or at the end of the file, whichever the file shows first:
// empty files, sizes around the buffer and the kernel copy's steps, into a new target and over an
// old one (longer and shorter), each with the source's permissions.
TEST_F(FileOpsTest, EverySizeIsCopiedWholeWithItsPermissions)
{
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(65535), qsizetype(65536),
                                 qsizetype(65537), qsizetype(3 << 20) + 5}) {
        SCOPED_TRACE(size);
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(i * 7 + i / 251);
        write("src.bin", bytes);
        ASSERT_TRUE(QFile::setPermissions(path("src.bin"), QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ReadGroup));
        QFile::remove(path("proj/new.bin"));
        ASSERT_TRUE(project().copyFile(path("src.bin"), QStringLiteral("new.bin")).ok());
        EXPECT_EQ(read("proj/new.bin"), bytes);
        for (const QByteArray &old : {QByteArray(size + 100, 'o'), QByteArray(size / 2, 'o')}) {
            write("proj/old.bin", old);
            ASSERT_TRUE(project().copyFile(path("src.bin"), QStringLiteral("old.bin")).ok());
            EXPECT_EQ(read("proj/old.bin"), bytes);
        }
        for (const char *copy : {"proj/new.bin", "proj/old.bin"}) {
            struct stat st = {};
            ASSERT_EQ(::stat(QFile::encodeName(path(copy)).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0740u) << copy;
        }
        EXPECT_EQ(entries("proj"), (QStringList{"Data", "new.bin", "old.bin"})); // no temporary left
    }
}

TEST_F(FileOpsTest, CopyFailuresLeaveTheTargetAlone)
{
    const Status missing = project().copyFile(path("nothing.pic"), QStringLiteral("Data/Pic.pic"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, 53);
    EXPECT_EQ(missing.error().description, QStringLiteral("File not found"));
    EXPECT_EQ(read("proj/Data/Pic.pic"), QByteArray("picture bytes"));

    // A folder is no file to copy from; a missing folder and a folder at the name are no place to copy to.
    EXPECT_EQ(project().copyFile(path("proj/Data"), QStringLiteral("x.pic")).error().number, 75);
    EXPECT_EQ(project().copyFile(project(), QStringLiteral("Data"), QStringLiteral("x.pic")).error().number,
              53);
    EXPECT_EQ(project().copyFile(path("proj/Data/Pic.pic"), QStringLiteral("nofolder/x.pic")).error().number,
              76);
    EXPECT_EQ(project().copyFile(path("proj/Data/Pic.pic"), QStringLiteral("Data")).error().number, 75);
    EXPECT_EQ(entries("proj"), QStringList{"Data"});
}

TEST_F(FileOpsTest, MakeFolderMakesTheLastLevelOnly)
{
    ASSERT_TRUE(makeFolder(path("proj/Trip")).ok());
    EXPECT_TRUE(QFileInfo(path("proj/Trip")).isDir());

    const Status again = makeFolder(path("proj/Trip"));
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error().number, 75);
    EXPECT_EQ(again.error().description, QStringLiteral("Path/File access error"));
    EXPECT_EQ(makeFolder(path("proj/TRIP")).error().number, 75);         // exists in another case
    EXPECT_EQ(makeFolder(path("proj/Data/Pic.pic")).error().number, 75); // a file of that name

    const Status deep = makeFolder(path("proj/a/b"));
    ASSERT_FALSE(deep.ok());
    EXPECT_EQ(deep.error().number, 76);
    EXPECT_FALSE(QFileInfo::exists(path("proj/a")));
}

TEST_F(FileOpsTest, RemoveFileDeletesFilesOnly)
{
    EXPECT_TRUE(project().removeFile(QStringLiteral("data\\PIC.PIC")).ok());
    EXPECT_FALSE(QFileInfo::exists(path("proj/Data/Pic.pic")));
    EXPECT_EQ(project().removeFile(QStringLiteral("Data/Pic.pic")).error().number, 53);
    EXPECT_EQ(project().removeFile(QStringLiteral("Data")).error().number, 53);
    EXPECT_TRUE(QFileInfo(path("proj/Data")).isDir());
}

TEST_F(FileOpsTest, ReplaceContentWritesWholeFilesThroughATemporary)
{
    ASSERT_TRUE(replaceFileContent(path("proj/DATA/sys1 .esr"), QByteArray("first")).ok());
    EXPECT_EQ(read("proj/Data/sys1 .esr"), QByteArray("first"));
    ASSERT_TRUE(replaceFileContent(path("proj/Data/SYS1 .ESR"), QByteArray("second")).ok());
    EXPECT_EQ(read("proj/Data/sys1 .esr"), QByteArray("second"));
    EXPECT_EQ(entries("proj/Data"), (QStringList{"Pic.pic", "sys1 .esr"}));

    const Result<QByteArray> back = project().readFile(QStringLiteral("data\\sys1 .ESR"), kLargestReadFile);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value(), QByteArray("second"));

    EXPECT_EQ(replaceFileContent(path("proj/none/x"), "x").error().number, 76);
    EXPECT_EQ(replaceFileContent(path("proj/Data"), "x").error().number, 75);
    EXPECT_TRUE(QFileInfo(path("proj/Data")).isDir());
    EXPECT_EQ(project().readFile(QStringLiteral("none.txt"), kLargestReadFile).error().number, 53);
    EXPECT_EQ(project().readFile(QStringLiteral("Data"), kLargestReadFile).error().number, 53);
}

TEST_F(FileOpsTest, OnlyRegularFilesAreReadAndNeverPastTheLimit)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("proj/Data/fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("proj/Data/zero")));
    ASSERT_TRUE(QFile::link(path("proj/Data/Pic.pic"), path("proj/Data/link.pic")));
    ASSERT_TRUE(QFile::link(path("proj/Data/gone"), path("proj/Data/dangling")));
    struct Case
    {
        const char *name;
        int error; // 0: read
    };
    // Neither the FIFO (no writer: the open would wait) nor the device (no end) may hold a read.
    const Case cases[] = {{"proj/Data/fifo", 75}, {"proj/Data/zero", 75},     {"proj/Data", 75},
                          {"proj/none", 53},      {"proj/Data/dangling", 53}, {"proj/Data/link.pic", 0}};
    for (const Case &c : cases) {
        const Result<QByteArray> bytes = readUserFile(path(c.name), 100);
        if (c.error == 0) {
            ASSERT_TRUE(bytes.ok()) << c.name;
            EXPECT_EQ(bytes.value(), QByteArray("picture bytes"));
            continue;
        }
        ASSERT_FALSE(bytes.ok()) << c.name;
        EXPECT_EQ(bytes.error().number, c.error) << c.name;
        EXPECT_EQ(Picture::load(path(c.name)).error().number, c.error) << c.name;
    }
    // The same through the project held open, its reads and its copies alike.
    EXPECT_EQ(project().readFile(QStringLiteral("Data/fifo"), 100).error().number, 75);
    EXPECT_EQ(project().readFile(QStringLiteral("Data/zero"), 100).error().number, 75);
    EXPECT_EQ(project().copyFile(path("proj/Data/zero"), QStringLiteral("copy")).error().number, 75);
    EXPECT_EQ(project().copyFile(path("proj/Data/fifo"), QStringLiteral("copy")).error().number, 75);
    EXPECT_EQ(
        project().copyFile(project(), QStringLiteral("Data/fifo"), QStringLiteral("copy")).error().number,
        75);
    EXPECT_FALSE(QFileInfo::exists(path("proj/copy")));

    // Only the limit and one byte more: enough for the caller to tell the file is too large.
    EXPECT_EQ(readUserFile(path("proj/Data/Pic.pic"), 4).value(), QByteArray("pictu"));
    EXPECT_EQ(readUserFile(path("proj/Data/Pic.pic"), 13).value(), QByteArray("picture bytes"));
    EXPECT_EQ(project().readFile(QStringLiteral("Data/Pic.pic"), 12).value(), QByteArray("picture bytes"));
    EXPECT_EQ(project().readFile(QStringLiteral("Data/Pic.pic"), 4).value(), QByteArray("pictu"));
}

// A file system that fills up: the child's files cannot grow past 64 bytes. Small contents are the
// ones QSaveFile keeps in its buffer until the commit; larger ones fail at the write itself. Every
// replace fails as a failure and leaves the old file whole, with no temporary file beside it.
TEST_F(FileOpsTest, AFullDiskFailsEveryReplaceAndLeavesTheOldFileWhole)
{
    const QByteArray old = "old content";
    struct Case
    {
        const char *what;
        qsizetype size;
    };
    const Case cases[] = {{"replace", 100}, {"replace", 5000}, {"replace", 100000}, {"copy", 100},
                          {"copy", 5000},   {"copy", 100000},  {"picture", 0}};
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path("large.bmp"), "BMP"));
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.size));
        write("proj/Data/Pic.pic", old);
        write("source.pic", QByteArray(c.size, 'n'));
        const QString target = path("proj/Data/Pic.pic");
        const QString source = path("source.pic");
        const QString what = QString::fromLatin1(c.what);
        const std::optional<QByteArray> said = runWithFileSizeLimit(64, [&]() -> QByteArray {
            Status s;
            if (what == QLatin1String("replace"))
                s = replaceFileContent(target, QByteArray(c.size, 'n'));
            else if (what == QLatin1String("copy"))
                s = project().copyFile(source, QStringLiteral("Data/Pic.pic"));
            else
                s = Picture::load(path("large.bmp")).value().save(project(), QStringLiteral("Data/Pic.pic"));
            return s.ok() ? QByteArray("ok")
                          : QByteArray::number(s.error().number) + ' ' + s.error().explained().toUtf8();
        });
        ASSERT_TRUE(said.has_value());
        EXPECT_FALSE(said->startsWith("ok")) << "reported as saved";
        EXPECT_TRUE(said->startsWith("75 ") || said->startsWith("61 ")) << said->constData();
        EXPECT_EQ(read("proj/Data/Pic.pic"), old);
        EXPECT_EQ(entries("proj/Data"), QStringList{"Pic.pic"});
    }
}

// A link standing at the name a writer writes, leading to another file of the project, out of it, or
// to itself: every writer of project files refuses it and says so, and no file changes, the link and
// what it leads to included.
TEST_F(FileOpsTest, NoWriterWritesThroughALinkStandingAtItsTarget)
{
    write("new.pic", "new bytes");
    write("elsewhere/victim.txt", "outside, keep me");
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path("large.bmp"), "BMP"));
    write("src/proj/Data/target.pic", "copied bytes");
    struct Link
    {
        const char *where;
        QString to;
    };
    const Link links[] = {{"inside the project", QStringLiteral("Pic.pic")},
                          {"out of the project", path("elsewhere/victim.txt")},
                          {"to itself", QStringLiteral("target.pic")}};
    FakePrompts prompts;
    FakeDialogs dialogs;
    ModalLoops loops(prompts, dialogs);
    DesktopShell shell(loops);
    // Each writer writes proj/Data/target.pic; what it says when it fails.
    const QString target = path("proj/Data/target.pic");
    const std::pair<const char *, std::function<QString()>> writers[] = {
        {"copyFile",
         [&] {
             return project()
                 .copyFile(path("new.pic"), QStringLiteral("Data/target.pic"))
                 .error()
                 .explained();
         }},
        {"copyFile in another case",
         [&] {
             return project()
                 .copyFile(path("new.pic"), QStringLiteral("data\\TARGET.PIC"))
                 .error()
                 .explained();
         }},
        {"copyFile of the file the link leads to",
         [&] {
             return project()
                 .copyFile(path("proj/Data/Pic.pic"), QStringLiteral("Data/target.pic"))
                 .error()
                 .explained();
         }},
        {"copyFile within the project",
         [&] {
             return project()
                 .copyFile(project(), QStringLiteral("Data/Pic.pic"), QStringLiteral("Data/target.pic"))
                 .error()
                 .explained();
         }},
        {"replaceFileContent", [&] { return replaceFileContent(target, "new bytes").error().explained(); }},
        {"replaceFile",
         [&] {
             return project().replaceFile(QStringLiteral("Data/target.pic"), "new bytes").error().explained();
         }},
        {"Picture::save",
         [&] {
             return Picture::load(path("large.bmp"))
                 .value()
                 .save(project(), QStringLiteral("Data/target.pic"))
                 .error()
                 .explained();
         }},
        {"the folder copy",
         [&] {
             prompts.shown.clear();
             prompts.answers = {MsgResult::Yes};
             return shell.copyFolder(path("src/proj"), m_temp.path()) || prompts.shown.empty()
                        ? QString()
                        : prompts.shown.back().text;
         }},
    };
    for (const Link &link : links) {
        for (const auto &[name, writer] : writers) {
            SCOPED_TRACE(std::string(name) + ", a link " + link.where);
            QFile::remove(target);
            ASSERT_TRUE(QFile::link(link.to, target));
            const QMap<QString, QByteArray> before = everything();
            const QString said = writer();
            EXPECT_TRUE(said.contains(QDir::toNativeSeparators(target) +
                                      QStringLiteral(" is a link, and no file is written through a link")))
                << said.toStdString();
            EXPECT_EQ(everything(), before);
        }
    }
    EXPECT_EQ(read("elsewhere/victim.txt"), "outside, keep me");
    EXPECT_EQ(read("proj/Data/Pic.pic"), "picture bytes");
}

// The check and the rename are two steps: a link put at the name between them is replaced by the
// rename, the new file in its place, and what it led to is never written.
TEST_F(FileOpsTest, ALinkPutAtTheNameWhileTheFileIsWrittenIsReplacedNotWrittenThrough)
{
    write("elsewhere/victim.txt", "outside, keep me");
    FileReplacement file(path("proj/Data/Pic.pic"));
    ASSERT_TRUE(file.open().ok());
    ASSERT_TRUE(QFile::remove(path("proj/Data/Pic.pic")));
    ASSERT_TRUE(QFile::link(path("elsewhere/victim.txt"), path("proj/Data/Pic.pic")));
    ASSERT_TRUE(file.write("new bytes", 9).ok());
    ASSERT_TRUE(file.commit().ok());
    EXPECT_EQ(read("elsewhere/victim.txt"), "outside, keep me");
    EXPECT_FALSE(QFileInfo(path("proj/Data/Pic.pic")).isSymLink());
    EXPECT_EQ(read("proj/Data/Pic.pic"), "new bytes");
    EXPECT_EQ(entries("proj/Data"), QStringList{"Pic.pic"});
}

// A disk that is really full (a small file system of the child's own, filled up): a picture of a few
// hundred bytes and one of a few hundred kilobytes fail alike, as a full disk with the system's reason,
// and the old file stays whole with no temporary file beside it.
TEST_F(FileOpsTest, OnAFullDiskAPictureOfAnySizeFailsAsDiskFullWithTheSystemsReason)
{
    ASSERT_TRUE(QDir().mkpath(path("disk")));
    const QString disk = path("disk");
    if (!runOnSmallDisk(disk, 64 << 10, [] { return QByteArray("mounted"); }))
        GTEST_SKIP() << "no file system of the test's own can be mounted here";
    for (const int side : {8, 256}) {
        SCOPED_TRACE(side);
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const Picture picture = Picture::fromImage(image);
        const std::optional<QByteArray> said = runOnSmallDisk(disk, 64 << 10, [&]() -> QByteArray {
            const QString old = disk + QStringLiteral("/Pic.pic");
            QFile oldFile(old);
            if (!oldFile.open(QIODevice::WriteOnly) || oldFile.write("old content") != 11 || !oldFile.flush())
                return "no old file";
            oldFile.close();
            QFile filler(disk + QStringLiteral("/filler"));
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return "no filler";
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size()) {
            }
            filler.close();
            const Status saved = picture.save(FolderBoundary(disk), QStringLiteral("Pic.pic"));
            QFile back(old);
            if (!back.open(QIODevice::ReadOnly))
                return "old file gone";
            return QByteArray::number(saved.ok() ? 0 : saved.error().number) + ' ' +
                   (saved.ok() ? QByteArray() : saved.error().explained().toUtf8()) + '|' + back.readAll() +
                   '|' +
                   QDir(disk)
                       .entryList(QDir::Files | QDir::Hidden, QDir::Name)
                       .join(QLatin1Char(','))
                       .toUtf8();
        });
        ASSERT_TRUE(said.has_value());
        EXPECT_EQ(*said, "61 Disk full (No space left on device)|old content|Pic.pic,filler");
    }
}

} // namespace
} // namespace plendra::test
