// Publishing to a folder through the desktop's own copy: what it cannot copy, and what someone swaps in
// while it copies.
#include "publishcopytest.h"
#include "support/childprocess.h"
#include "support/exchangeloop.h"
#include "support/permissionsobeyed.h"
#include "system/desktopshell.h"
#include "system/filereplacement.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace plendra::test {
namespace {

// Every file below `root` whose bytes hold `text`.
QStringList filesHolding(const QString &root, const QByteArray &text)
{
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (readFile(path).contains(text))
            found << QDir(root).relativeFilePath(path);
    }
    return found;
}

// A folder that cannot be read, a FIFO and a socket in the project: each is left out and named, with
// why, before the project is said to be made; everything else is copied. Root reads any folder, so the
// rights that let it are dropped while the copy runs.
TEST_F(PublishCopyTest, WhatCannotBeCopiedIsLeftOutAndNamedAndTheRestIsCopied)
{
    writeFile(pageFile(), "page one\r\n");
    writeFile(dataFolder() + "/sound/bg.mp3", "sound");
    writeFile(dataFolder() + "/locked/secret.txt", "locked bytes");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dataFolder() + "/pipe").constData(), 0666), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(dataFolder() + "/socket");
    ASSERT_LT(size_t(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    const QTemporaryDir target;
    ASSERT_EQ(::chmod(QFile::encodeName(dataFolder() + "/locked").constData(), 0), 0);
    {
        const PermissionsObeyed obeyed;
        ASSERT_TRUE(obeyed.holds());
        publish(target.path());
    }
    ::close(sock);
    ::chmod(QFile::encodeName(dataFolder() + "/locked").constData(), 0755);
    const QStringList messages = told();
    ASSERT_EQ(messages.size(), 2) << messages.join("\n--\n").toStdString();
    for (const char *leftOut : {"Data/locked: it cannot be read (Permission denied)",
                                "Data/pipe: it is no regular file", "Data/socket: it is no regular file"}) {
        const QString line = QDir::toNativeSeparators(QString::fromLatin1(leftOut));
        EXPECT_TRUE(messages[0].contains(line)) << leftOut << "\n" << messages[0].toStdString();
    }
    EXPECT_EQ(real.prompts->shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages[1], "Your Project Created successful");
    const QString copy = target.path() + '/' + QFileInfo(projectFolder()).fileName();
    EXPECT_EQ(readFile(copy + "/Data/sys1 .esr"), "page one\r\n");
    EXPECT_EQ(readFile(copy + "/Data/sound/bg.mp3"), "sound");
    EXPECT_FALSE(QFileInfo::exists(copy + "/Data/locked"));
    EXPECT_FALSE(QFileInfo::exists(copy + "/Data/pipe"));
    EXPECT_FALSE(QFileInfo::exists(copy + "/Data/socket"));
}

// A file of the project trading places with a link to a private file elsewhere, again and again, while
// the project is published: the private bytes reach no copy, and a link that stays inside the project is
// still copied.
TEST_F(PublishCopyTest, APrivateFileSwappedInWhilePublishingIsNeverCopied)
{
    writeFile(pageFile(), "page one\r\n");
    // Enough files that the copy takes a while between looking at the folder and reading the file.
    for (int n = 0; n < 200; ++n)
        writeFile(dataFolder() + QStringLiteral("/slides/slide%1.bmp").arg(n), "slide");
    writeFile(dataFolder() + "/photo.txt", "photo bytes");
    writeFile(dataFolder() + "/kept.txt", "kept bytes");
    ASSERT_TRUE(QFile::link("kept.txt", dataFolder() + "/inside.txt"));
    QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath("private.txt"), "private bytes");
    const QString swap = dataFolder() + "/photo.swap";
    ASSERT_TRUE(QFile::link(elsewhere.filePath("private.txt"), swap));
    if (!ExchangeLoop::available(dataFolder() + "/photo.txt", swap))
        GTEST_SKIP() << "the system exchanges no names (renameat2 with RENAME_EXCHANGE)";

    constexpr int kRounds = 60;
    int escaped = 0;
    const QString name = QFileInfo(projectFolder()).fileName();
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const QTemporaryDir target;
        real.prompts->shown.clear();
        {
            ExchangeLoop loop(dataFolder() + "/photo.txt", swap);
            publish(target.path());
            loop.stop();
        }
        const QString copy = target.path() + '/' + name;
        const QStringList leaked = filesHolding(target.path(), "private");
        EXPECT_TRUE(leaked.isEmpty()) << leaked.join(", ").toStdString();
        escaped += leaked.isEmpty() ? 0 : 1;
        EXPECT_EQ(readFile(copy + "/Data/inside.txt"), "kept bytes");
        EXPECT_FALSE(QFileInfo(copy + "/Data/inside.txt").isSymLink());
        // The page as it stands: the program's timers run while it publishes, auto-save's too.
        EXPECT_EQ(readFile(copy + "/Data/sys1 .esr"), readFile(pageFile()));
        ASSERT_FALSE(real.prompts->shown.empty());
        EXPECT_EQ(real.prompts->shown.back().text, "Your Project Created successful");
    }
    std::printf("publish: %d of %d copies held the private file\n", escaped, kRounds);
    RecordProperty("publish", QStringLiteral("%1 of %2").arg(escaped).arg(kRounds).toStdString());
    EXPECT_EQ(readFile(elsewhere.filePath("private.txt")), "private bytes");
}

// A project in a folder named "Tour (deleted)" is no deleted folder: it is published whole, under its
// name, and so is it once the folder above it was renamed.
TEST_F(PublishCopyTest, AProjectNamedDeletedIsPublished)
{
    const QTemporaryDir above;
    const QString tour = above.path() + QStringLiteral("/in/Tour (deleted)");
    writeFile(tour + QStringLiteral("/Data/sys1 .esr"), "page one\r\n");
    desktop.form1().openProject(tour);
    ASSERT_TRUE(desktop.form1().lastOpenStatus().ok());
    for (const bool renamed : {false, true}) {
        SCOPED_TRACE(renamed ? "after the folder above it is renamed" : "as opened");
        if (renamed)
            ASSERT_TRUE(
                QDir().rename(above.path() + QStringLiteral("/in"), above.path() + QStringLiteral("/out")));
        const QTemporaryDir target;
        real.prompts->shown.clear();
        publish(target.path());
        EXPECT_EQ(told(), QStringList{"Your Project Created successful"});
        EXPECT_EQ(readFile(target.path() + QStringLiteral("/Tour (deleted)/Data/sys1 .esr")), "page one\r\n");
    }
}

// The project folder moved while it is open, and another folder put at its old path: the folder opened
// is published, under the name it has now, and the other is neither copied nor changed. Once the
// folder opened is deleted too, the user is told why, nothing is copied and nothing is said to be made.
TEST_F(PublishCopyTest, TheFolderOpenedIsPublishedWhereverItWasMoved)
{
    writeFile(pageFile(), "page one\r\n");
    writeFile(dataFolder() + "/sound/bg.mp3", "sound");
    const QString moved = projectFolder() + "-moved";
    ASSERT_TRUE(QDir().rename(projectFolder(), moved));
    writeFile(projectFolder() + "/Data/sys1 .esr", "another page\r\n");
    writeFile(projectFolder() + "/Data/other.txt", "other bytes");
    const auto others = treeOf(projectFolder());
    const auto project = treeOf(moved);
    const QString oldName = QFileInfo(projectFolder()).fileName();
    const QString newName = QFileInfo(moved).fileName();

    const QTemporaryDir target;
    publish(target.path());
    EXPECT_EQ(told(), QStringList{"Your Project Created successful"});
    EXPECT_EQ(treeOf(target.path() + '/' + newName), project);
    EXPECT_FALSE(QFileInfo::exists(target.path() + '/' + oldName));
    EXPECT_TRUE(filesHolding(target.path(), "other").isEmpty());
    EXPECT_EQ(treeOf(projectFolder()), others);
    EXPECT_EQ(treeOf(moved), project);

    const QTemporaryDir second;
    ASSERT_TRUE(QDir(moved).removeRecursively());
    real.prompts->shown.clear();
    publish(second.path());
    ASSERT_EQ(real.prompts->shown.size(), 1u) << told().join('\n').toStdString();
    EXPECT_TRUE(told()[0].startsWith("Cannot copy")) << told()[0].toStdString();
    EXPECT_TRUE(told()[0].contains("the project folder was deleted")) << told()[0].toStdString();
    EXPECT_EQ(real.prompts->shown[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(
        QDir(second.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_EQ(treeOf(projectFolder()), others);
}

// The program killed while it publishes (as by a crash or the power button), half way through a large
// file: no file of the copy stands under its name with less than all its bytes. Published whole again into
// the same folder, the copy takes away what the killed one left: no temporary anywhere in the target. A
// temporary a killed save left in the project itself is no file of it, and is not copied.
TEST_F(PublishCopyTest, AKillWhilePublishingLeavesNoCutFileUnderItsName)
{
    writeFile(pageFile(), "page one\r\n");
    QByteArray large(64 << 20, 'l');
    for (qsizetype at = 0; at < large.size(); at += 4096)
        large[at] = char(at / 4096);
    writeFile(dataFolder() + "/a large film.avi", large);
    for (int n = 0; n < 20; ++n)
        writeFile(dataFolder() + QStringLiteral("/slide%1.bmp").arg(n), QByteArray(3000 + n, 's'));
    const auto project = treeOf(projectFolder());
    const QString stale = ".plendra-abcdefghijkl.tmp";
    ASSERT_TRUE(FileReplacement::isTemporaryName(stale));
    writeFile(dataFolder() + "/sound/" + stale, "half a save");
    const QTemporaryDir target;
    const QString copy = target.path() + '/' + QFileInfo(projectFolder()).fileName();
    // Some file of the copy's Data has some of its bytes.
    const auto midway = [&] {
        const QFileInfoList files =
            QDir(copy + "/Data").entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        return std::any_of(files.cbegin(), files.cend(), [](const QFileInfo &f) { return f.size() > 0; });
    };
    // The dialog is made and drawn before: a child of a program has none of its drawing threads.
    chooseFolder(target.path());
    ASSERT_TRUE(killMidway([&] { click(desktop.form23().StyleButton5); }, midway));

    QStringList cut;
    for (const QFileInfo &file :
         QDir(copy + "/Data").entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!FileReplacement::isTemporaryName(file.fileName()) &&
            readFile(file.filePath()) != project.value("Data/" + file.fileName()))
            cut << file.fileName();
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(", ").toStdString();

    // Whole now, every file replaced.
    click(desktop.form23().StyleButton5);
    EXPECT_EQ(told().last(), "Your Project Created successful");
    QStringList left;
    QDirIterator all(target.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        all.next();
        if (FileReplacement::isTemporaryName(all.fileName()))
            left << all.filePath();
    }
    EXPECT_TRUE(left.isEmpty()) << left.join('\n').toStdString();
    EXPECT_EQ(treeOf(copy), project);
    EXPECT_EQ(readFile(dataFolder() + "/sound/" + stale), "half a save");
}

} // namespace
} // namespace plendra::test
