#include "support/appfixture.h"
#include "support/childprocess.h"
#include "support/outsidefolder.h"
#include "system/fileops.h"
#include "system/filereplacement.h"
#include "system/folderboundary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace plendra::test {
namespace {

using Leads = OutsideFolder::Leads;

// A chosen folder reached through a link of the user's own ("way" leads to "chosen"), and a file to copy.
class FolderBoundaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(chosen(QStringLiteral("Data/slides"))));
        ASSERT_TRUE(QFile::link(chosen(), way()));
        writeFile(m_temp.filePath(QStringLiteral("new.bmp")), "new bytes");
    }
    QString chosen(const QString &relative = {}) const
    {
        return m_temp.filePath(QStringLiteral("chosen") + (relative.isEmpty() ? QString() : '/' + relative));
    }
    QString way() const { return m_temp.filePath(QStringLiteral("way")); }
    QString source() const { return m_temp.filePath(QStringLiteral("new.bmp")); }

    OutsideFolder outside;
    QTemporaryDir m_large; // a source too large to be copied in one moment

private:
    QTemporaryDir m_temp;
};

// Each writer of the boundary at a place behind a link on the way (the Data folder itself or a folder
// in it) that leads out of the chosen folder, nowhere, or to itself: nothing is written, the reason
// names the link and what it does, and the folder it leads to is as it was.
TEST_F(FolderBoundaryTest, NothingIsWrittenPastALinkOnTheWayThatLeadsOut)
{
    const struct
    {
        const char *link;
        Leads leads;
        const char *does;
    } links[] = {
        {"Data", Leads::Outside, "leads outside the CD folder"},
        {"Data", Leads::Nowhere, "leads nowhere"},
        {"Data", Leads::ToItself, "leads to itself"},
        {"Data/slides", Leads::Outside, "leads outside the CD folder"},
        {"Data/slides", Leads::Nowhere, "leads nowhere"},
    };
    const std::pair<const char *, std::function<Status(const FolderBoundary &, const QString &)>> writers[] =
        {
            {"copyFile", [&](const FolderBoundary &b,
                             const QString &at) { return b.copyFile(source(), at + "/cross.wav"); }},
            {"copyFile in any case",
             [&](const FolderBoundary &b, const QString &at) {
                 return b.copyFile(source(), at.toUpper() + "\\SLIDE1.BMP");
             }},
            {"replaceFile", [](const FolderBoundary &b,
                               const QString &at) { return b.replaceFile(at + "/sys1 .esr", "x"); }},
            {"makeFolders",
             [](const FolderBoundary &b, const QString &at) { return b.makeFolders(at + "/deeper/still"); }},
            {"makeFolder",
             [](const FolderBoundary &b, const QString &at) { return b.makeFolder(at + "/deeper"); }},
            {"removeFile",
             [](const FolderBoundary &b, const QString &at) { return b.removeFile(at + "/slide1.bmp"); }},
        };
    for (const auto &link : links) {
        const QString at = QString::fromLatin1(link.link);
        // A link is taken away itself: emptying the folder it leads to would empty the one outside.
        if (QFileInfo(chosen(QStringLiteral("Data"))).isSymLink()) {
            ASSERT_TRUE(QFile::remove(chosen(QStringLiteral("Data"))));
        } else {
            ASSERT_TRUE(QDir(chosen(QStringLiteral("Data"))).removeRecursively());
        }
        if (at.contains('/')) {
            ASSERT_TRUE(QDir().mkpath(chosen(QStringLiteral("Data"))));
        }
        outside.plant(chosen(at), link.leads);
        const QString reason =
            QStringLiteral("the link \"%1\" %2").arg(QDir::toNativeSeparators(at), link.does);
        for (const auto &[name, writer] : writers) {
            SCOPED_TRACE(std::string(link.link) + " " + link.does + ", " + name);
            const FolderBoundary boundary(way(), QStringLiteral("the CD folder"));
            const Result<QString> place = boundary.path(at + QStringLiteral("/cross.wav"));
            ASSERT_FALSE(place.ok());
            EXPECT_EQ(place.error().reason, reason);
            const Status written = writer(boundary, at);
            ASSERT_FALSE(written.ok());
            EXPECT_EQ(written.error().reason, reason);
            EXPECT_TRUE(outside.unchanged());
            EXPECT_TRUE(QFileInfo(chosen(at)).isSymLink());
        }
    }
}

// A link on the way that stays inside is followed, as a project's are; so is the way to the folder.
TEST_F(FolderBoundaryTest, LinksStayingInsideAndTheWayToTheFolderAreFollowed)
{
    ASSERT_TRUE(QDir(chosen(QStringLiteral("Data"))).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(chosen(QStringLiteral("real"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("real"), chosen(QStringLiteral("Data"))));
    const FolderBoundary boundary(way());
    EXPECT_EQ(boundary.path(QStringLiteral("data\\NEW.bmp")).valueOr({}),
              way() + QStringLiteral("/Data/NEW.bmp"));
    ASSERT_TRUE(boundary.copyFile(source(), QStringLiteral("DATA/new.bmp")).ok());
    ASSERT_TRUE(boundary.makeFolders(QStringLiteral("data/sound/more")).ok());
    ASSERT_TRUE(boundary.replaceFile(QStringLiteral("Data/sound/more/page.esr"), "page").ok());
    EXPECT_EQ(readFile(chosen(QStringLiteral("real/new.bmp"))), "new bytes");
    EXPECT_EQ(readFile(chosen(QStringLiteral("real/sound/more/page.esr"))), "page");
    // Names that differ only in case are one: the file there is replaced, not doubled.
    ASSERT_TRUE(boundary.replaceFile(QStringLiteral("DATA/NEW.BMP"), "again").ok());
    EXPECT_EQ(QDir(chosen(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"new.bmp"});
    EXPECT_EQ(readFile(chosen(QStringLiteral("real/new.bmp"))), "again");
    EXPECT_TRUE(outside.unchanged());
}

// A link at the name written is a link at the name: refused by every writer as such, wherever it leads;
// path() and removeFile() say what it does when it leads out.
TEST_F(FolderBoundaryTest, ALinkAtTheNameIsNeverWrittenThrough)
{
    const QString name = QStringLiteral("Data/cross.wav");
    outside.plant(chosen(name), Leads::Outside, QStringLiteral("cross.wav"));
    const FolderBoundary boundary(chosen(), QStringLiteral("the CD folder"));
    EXPECT_EQ(boundary.path(name).error().reason, "the link \"Data/cross.wav\" leads outside the CD folder");
    const QString atName = chosen(name) + QStringLiteral(" is a link, and no file is written through a link");
    EXPECT_EQ(boundary.copyFile(source(), name).error().reason, atName);
    EXPECT_EQ(boundary.replaceFile(name, "x").error().reason, atName);
    EXPECT_TRUE(outside.unchanged());
    // Nor is it removed: it is refused as every use of its name is. One that stays inside is taken away,
    // never what it leads to.
    EXPECT_EQ(boundary.removeFile(name).error().reason,
              "the link \"Data/cross.wav\" leads outside the CD folder");
    EXPECT_TRUE(QFileInfo(chosen(name)).isSymLink());
    EXPECT_TRUE(outside.unchanged());
    ASSERT_TRUE(QFile::remove(chosen(name)));
    ASSERT_TRUE(QFile::link(QStringLiteral("slides"), chosen(name)));
    ASSERT_TRUE(boundary.removeFile(name).ok());
    EXPECT_FALSE(QFileInfo(chosen(name)).isSymLink());
    EXPECT_TRUE(QFileInfo(chosen(QStringLiteral("Data/slides"))).isDir());
}

// The folder is opened once: a link put in its place while a file is written there is not followed.
// A folder remembered from one write to the next is used again only while it is still where it was
// found: once it has moved, the next write walks again, and finds the link.
TEST_F(FolderBoundaryTest, AFolderSwappedForALinkWhileWritingIsNotFollowed)
{
    const FolderBoundary boundary(chosen());
    ASSERT_TRUE(boundary.copyFile(source(), QStringLiteral("Data/first.bmp")).ok());
    FileReplacement page(chosen(QStringLiteral("Data/sys1 .esr")));
    ASSERT_TRUE(page.open().ok());
    ASSERT_TRUE(QDir(chosen()).rename(QStringLiteral("Data"), QStringLiteral("Moved")));
    outside.plant(chosen(QStringLiteral("Data")), Leads::Outside);
    ASSERT_TRUE(page.write("page", 4).ok());
    ASSERT_TRUE(page.commit().ok());
    EXPECT_EQ(readFile(chosen(QStringLiteral("Moved/sys1 .esr"))), "page");
    const Status second = boundary.copyFile(source(), QStringLiteral("Data/second.bmp"));
    ASSERT_FALSE(second.ok());
    EXPECT_EQ(second.error().reason, "the link \"Data\" leads outside " +
                                         QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(chosen())));
    EXPECT_FALSE(QFileInfo::exists(chosen(QStringLiteral("Moved/second.bmp"))));
    EXPECT_TRUE(outside.unchanged());
}

// A folder remembered from one write to the next that has been moved out of the boundary, with a new
// folder of its name made in its place: the next copy and replacement go to the new folder, never to
// the one moved away.
TEST_F(FolderBoundaryTest, AFolderMovedOutIsNotWrittenToAgain)
{
    QTemporaryDir elsewhere;
    const FolderBoundary boundary(way(), QStringLiteral("the CD folder"));
    ASSERT_TRUE(boundary.copyFile(source(), QStringLiteral("Data/first.bmp")).ok());
    ASSERT_TRUE(QDir().rename(chosen(QStringLiteral("Data")), elsewhere.filePath(QStringLiteral("Data"))));
    ASSERT_TRUE(QDir().mkpath(chosen(QStringLiteral("Data"))));
    ASSERT_TRUE(boundary.copyFile(source(), QStringLiteral("Data/second.bmp")).ok());
    ASSERT_TRUE(boundary.replaceFile(QStringLiteral("Data/sys1 .esr"), "page").ok());
    EXPECT_EQ(readFile(chosen(QStringLiteral("Data/second.bmp"))), "new bytes");
    EXPECT_EQ(readFile(chosen(QStringLiteral("Data/sys1 .esr"))), "page");
    EXPECT_EQ(QDir(elsewhere.filePath(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"first.bmp"});
}

// A file copied in, the program killed half way through it: nothing stands under its name, and what
// was written goes with the sweep of stale temporaries. A copy that ends has the file whole, and a file
// put at its name meanwhile is kept, not replaced.
TEST_F(FolderBoundaryTest, ANewFileAppearsWholeOrNotAtAll)
{
    const QString large = m_large.filePath(QStringLiteral("film.avi"));
    writeFile(large, QByteArray(64 << 20, 'f'));
    const FolderBoundary boundary(chosen());
    const auto midway = [&] {
        const QFileInfoList files =
            QDir(chosen(QStringLiteral("Data"))).entryInfoList(QDir::Files | QDir::Hidden);
        return std::any_of(files.cbegin(), files.cend(), [](const QFileInfo &f) { return f.size() > 0; });
    };
    ASSERT_TRUE(killMidway([&] { (void)boundary.copyFile(large, QStringLiteral("Data/film.avi")); }, midway));
    EXPECT_FALSE(QFileInfo::exists(chosen(QStringLiteral("Data/film.avi"))));
    EXPECT_EQ(boundary.removeStaleTemporaries(QStringLiteral("Data")), 1);
    EXPECT_TRUE(QDir(chosen(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden).isEmpty());

    ASSERT_TRUE(boundary.copyFile(large, QStringLiteral("Data/film.avi")).ok());
    EXPECT_EQ(QFileInfo(chosen(QStringLiteral("Data/film.avi"))).size(), 64 << 20);
    EXPECT_EQ(QDir(chosen(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"film.avi"});
}

// The project folder is bounded the same way: a stored path refused is explained by its link.
TEST_F(FolderBoundaryTest, ARefusedStoredPathIsExplainedByItsLink)
{
    outside.plant(chosen(QStringLiteral("Data/1P1Over.pic")), Leads::Outside, QStringLiteral("11.pic"));
    outside.plant(chosen(QStringLiteral("Data/1P1Down.pic")), Leads::ToItself);
    outside.plant(chosen(QStringLiteral("Data/gone.pic")), Leads::Nowhere);
    const FolderBoundary project(chosen(), QStringLiteral("the project folder"));
    EXPECT_EQ(project.path(QStringLiteral("data\\1P1Over.pic")).error().reason,
              "the link \"Data/1P1Over.pic\" leads outside the project folder");
    EXPECT_EQ(project.path(QStringLiteral("Data\\1p1down.pic")).error().reason,
              "the link \"Data/1P1Down.pic\" leads to itself");
    EXPECT_EQ(project.path(QStringLiteral("Data\\gone.pic")).error().reason,
              "the link \"Data/gone.pic\" leads nowhere");
}

// Where the folder is now: the path given while it still leads to the folder held (a link on the way
// kept as the user wrote it), the new path once it is renamed, even with another folder made at the old
// one, and a reason once it is deleted. Its identity goes with it.
TEST_F(FolderBoundaryTest, WhereTheFolderIsNowFollowsTheFolderHeld)
{
    const FolderBoundary boundary(way(), QStringLiteral("the project folder"));
    ASSERT_TRUE(boundary.open().ok());
    const auto identity = boundary.identity();
    ASSERT_TRUE(identity.ok());
    EXPECT_EQ(boundary.where().value(), QDir::cleanPath(way()));

    const QString renamed = QFileInfo(chosen()).absolutePath() + QStringLiteral("/renamed");
    ASSERT_TRUE(QDir().rename(chosen(), renamed));
    ASSERT_TRUE(QDir().mkpath(chosen()));
    EXPECT_EQ(boundary.where().value(), QFileInfo(renamed).canonicalFilePath());
    EXPECT_EQ(boundary.identity().value(), identity.value());

    ASSERT_TRUE(QDir(renamed).removeRecursively());
    const auto gone = boundary.where();
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.error().number, 76);
    EXPECT_EQ(gone.error().reason, "the project folder was deleted");
}

// A folder whose name ends in " (deleted)" is no deleted folder: moved, it is where it is now; only its
// deletion says it was deleted. A boundary made from it holds the same folder, with the same identity,
// and tells a path inside from one outside as the first does.
TEST_F(FolderBoundaryTest, AFolderNamedDeletedAndABoundaryMadeFromAnotherAreTheFolderHeld)
{
    const QString named = QFileInfo(chosen()).absolutePath() + QStringLiteral("/Tour (deleted)");
    const QString moved = QFileInfo(chosen()).absolutePath() + QStringLiteral("/Trip (deleted)");
    ASSERT_TRUE(QDir().rename(chosen(), named));
    const FolderBoundary held(named, QStringLiteral("the project folder"));
    ASSERT_TRUE(held.open().ok());
    ASSERT_TRUE(QDir().rename(named, moved));
    ASSERT_TRUE(held.where().ok()) << held.where().error().explained().toStdString();
    EXPECT_EQ(held.where().value(), QFileInfo(moved).canonicalFilePath());

    for (const FolderBoundary::Names names : {FolderBoundary::Names::Exact, FolderBoundary::Names::AnyCase}) {
        const FolderBoundary copy(held, names);
        ASSERT_TRUE(copy.identity().ok());
        EXPECT_EQ(copy.identity().value(), held.identity().value());
        ASSERT_TRUE(copy.where().ok());
        EXPECT_EQ(copy.where().value(), QFileInfo(moved).canonicalFilePath());
        const Result<std::optional<QString>> inside =
            copy.storedPathOf(moved + QStringLiteral("/Data/slides"));
        ASSERT_TRUE(inside.ok()) << inside.error().explained().toStdString();
        ASSERT_TRUE(inside.value().has_value());
        EXPECT_EQ(inside.value()->toLower(), QStringLiteral("data\\slides"));
        const Result<std::optional<QString>> beside = copy.storedPathOf(source());
        ASSERT_TRUE(beside.ok());
        EXPECT_FALSE(beside.value().has_value());
    }

    ASSERT_TRUE(QDir(moved).removeRecursively());
    const auto gone = held.where();
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.error().reason, "the project folder was deleted");
}

// Whether a path a dialog gives lies inside is decided by the folder held, wherever it is now: through
// the user's own link to it, through a link inside leading back to it, below it without regard to case;
// not through a link inside that leads out, nor beside it under a name that only begins like its own.
// Once renamed, its new path is inside and its old path, where another folder now stands, is not.
TEST_F(FolderBoundaryTest, WhatLiesInsideIsDecidedByTheFolderHeldWhereverItIs)
{
    writeFile(chosen(QStringLiteral("Data/x.pic")), "x");
    ASSERT_TRUE(QDir().mkpath(outside.path()));
    ASSERT_TRUE(QFile::link(outside.path(), chosen(QStringLiteral("Data/Out"))));
    ASSERT_TRUE(QFile::link(chosen(), chosen(QStringLiteral("Data/Self"))));
    writeFile(chosen() + QStringLiteral("x/a.pic"), "beside");
    const FolderBoundary project(way(), QStringLiteral("the project folder"));
    ASSERT_TRUE(project.open().ok());
    struct Case
    {
        QString path;
        const char *stored; // nullptr: outside
        int error = 0;      // refused though inside
    };
    const auto check = [&](const char *when, const std::vector<Case> &cases) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(when) + " " + c.path.toStdString());
            const Result<std::optional<QString>> stored = project.storedPathOf(c.path);
            if (c.error) {
                ASSERT_FALSE(stored.ok());
                EXPECT_EQ(stored.error().number, c.error);
                continue;
            }
            ASSERT_TRUE(stored.ok()) << stored.error().explained().toStdString();
            if (!c.stored)
                EXPECT_FALSE(stored.value().has_value()) << stored.value()->toStdString();
            else
                EXPECT_EQ(stored.value(), QString::fromUtf8(c.stored));
        }
    };
    check("held:", {
                       {chosen(QStringLiteral("Data/x.pic")), "Data\\x.pic"},
                       {way() + QStringLiteral("/DATA/X.PIC"), "Data\\x.pic"},
                       {chosen(), ""},
                       {way() + QStringLiteral("/"), ""},
                       {chosen(QStringLiteral("Data/../Data/new file.txt")), "Data\\new file.txt"},
                       {chosen(QStringLiteral("Data/Self/data/x.pic")), "Data\\x.pic"},
                       {chosen() + QStringLiteral("x/a.pic"), nullptr},
                       {outside.path() + QStringLiteral("/a.pic"), nullptr},
                       {chosen(QStringLiteral("Data/Out/a.pic")), nullptr, 75},
                       {chosen(QStringLiteral("Data/a\\b.pic")), nullptr, 52},
                   });
    const QString renamed = QFileInfo(chosen()).absolutePath() + QStringLiteral("/renamed");
    ASSERT_TRUE(QDir().rename(chosen(), renamed));
    writeFile(chosen(QStringLiteral("Data/x.pic")), "another folder's");
    check("renamed:", {
                          {renamed + QStringLiteral("/Data/x.pic"), "Data\\x.pic"},
                          {renamed + QStringLiteral("/data"), "Data"},
                          {chosen(QStringLiteral("Data/x.pic")), nullptr},
                          {way() + QStringLiteral("/Data/x.pic"), nullptr},
                      });
}

// While names are kept, a folder's names are read once: a name made since in another case is not found
// by a stored name spelled otherwise, its exact spelling is. Another boundary meanwhile, a write through
// this one, and the end of the keeping all see the folder as it is.
TEST_F(FolderBoundaryTest, KeptNamesReadEachFolderOnceUntilAWriteOrTheirEnd)
{
    writeFile(chosen(QStringLiteral("a.txt")), "a");
    const FolderBoundary folder(chosen());
    const QString b = chosen(QStringLiteral("B.txt"));
    {
        const FolderBoundary::KeptNames kept(folder);
        EXPECT_EQ(folder.path(QStringLiteral("b.TXT")).valueOr({}), chosen(QStringLiteral("b.TXT")));
        writeFile(b, "b");
        EXPECT_EQ(folder.path(QStringLiteral("b.TXT")).valueOr({}), chosen(QStringLiteral("b.TXT")));
        EXPECT_EQ(folder.path(QStringLiteral("B.txt")).valueOr({}), b);
        EXPECT_EQ(folder.readFile(QStringLiteral("B.txt"), 10).valueOr({}), QByteArray("b"));
        EXPECT_EQ(folder.readFile(QStringLiteral("b.TXT"), 10).error().number, 53);
        EXPECT_EQ(FolderBoundary(chosen()).path(QStringLiteral("b.TXT")).valueOr({}), b);
        EXPECT_TRUE(folder.replaceFile(QStringLiteral("c.txt"), "c").ok());
        EXPECT_EQ(folder.path(QStringLiteral("b.TXT")).valueOr({}), b);
        writeFile(chosen(QStringLiteral("D.txt")), "d");
        EXPECT_EQ(folder.path(QStringLiteral("d.TXT")).valueOr({}), chosen(QStringLiteral("d.TXT")));
    }
    EXPECT_EQ(folder.path(QStringLiteral("d.TXT")).valueOr({}), chosen(QStringLiteral("D.txt")));
}

// What a file list shows of a folder: its plain files and its links to plain files inside; no folder,
// no hidden file, no link leading out or nowhere, no FIFO. The folder held is listed after a rename,
// and once it is deleted the listing says so.
TEST_F(FolderBoundaryTest, FilesAreThePlainFilesAndTheLinksToFilesInside)
{
    writeFile(chosen(QStringLiteral("Data/a.txt")), "a");
    writeFile(chosen(QStringLiteral("Data/.hidden")), "h");
    writeFile(outside.path() + QStringLiteral("/private.txt"), "private");
    ASSERT_TRUE(QFile::link(QStringLiteral("a.txt"), chosen(QStringLiteral("Data/alias.txt"))));
    ASSERT_TRUE(
        QFile::link(outside.path() + QStringLiteral("/private.txt"), chosen(QStringLiteral("Data/out.txt"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("gone"), chosen(QStringLiteral("Data/dangling.txt"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(chosen(QStringLiteral("Data/pipe"))).constData(), 0600), 0);
    const FolderBoundary project(chosen(), QStringLiteral("the project folder"));
    const auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    EXPECT_EQ(sorted(project.files(QStringLiteral("DATA")).valueOr({})), (QStringList{"a.txt", "alias.txt"}));
    const QString renamed = QFileInfo(chosen()).absolutePath() + QStringLiteral("/renamed");
    ASSERT_TRUE(QDir().rename(chosen(), renamed));
    writeFile(chosen(QStringLiteral("Data/other.txt")), "another folder's");
    EXPECT_EQ(sorted(project.files(QStringLiteral("data")).valueOr({})), (QStringList{"a.txt", "alias.txt"}));
    ASSERT_TRUE(QDir(renamed).removeRecursively());
    const Result<QStringList> gone = project.files(QStringLiteral("data"));
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.error().number, 76);
    EXPECT_EQ(gone.error().reason, "the project folder was deleted");
}

} // namespace
} // namespace plendra::test
