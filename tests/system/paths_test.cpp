#include "support/appfixture.h"
#include "system/folderboundary.h"
#include "system/foldernames.h"
#include "system/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace plendra::test {
namespace {

void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

class PathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        m_project = m_temp.filePath(QStringLiteral("My Project"));
        ASSERT_TRUE(QDir().mkpath(m_project + QStringLiteral("/Data/Sub")));
        touch(m_project + QStringLiteral("/Data/sys1 .esr"));
        touch(m_project + QStringLiteral("/Data/Sub/Pic.pic"));
        touch(m_temp.filePath(QStringLiteral("outside.txt")));
    }

    QTemporaryDir m_temp;
    QString m_project;
};

// The one walk of a stored path, from the project held open: each name matched without regard to case,
// what is not there yet kept as given, ".." applied but never above the project.
TEST_F(PathsTest, StoredPathsResolveInsideTheProjectWithoutRegardToCase)
{
    struct Case
    {
        const char *stored;
        const char *resolved; // under the project folder; nullptr: refused
    };
    const Case cases[] = {
        {"DATA\\SYS1 .ESR", "Data/sys1 .esr"},
        {"data\\sys1 .esr", "Data/sys1 .esr"},
        {"data/SUB/pic.PIC", "Data/Sub/Pic.pic"},
        {"data\\\\sub\\\\pic.pic", "Data/Sub/Pic.pic"},
        {".\\data\\.\\sys1 .esr", "Data/sys1 .esr"},
        {"data\\sub\\..\\SYS1 .ESR", "Data/sys1 .esr"},
        {"DATA\\new file.txt", "Data/new file.txt"}, // not there yet: the rest as given
        {"DATA\\New\\X.TXT", "Data/New/X.TXT"},
        {"data\\sys1 .esr\\x", nullptr}, // below a file: no folder there
        {"data\\", "Data"},
        {"", ""},
        {"..\\outside.txt", nullptr},
        {"data\\..\\..\\outside.txt", nullptr},
        {"new\\..\\..\\outside.txt", nullptr},
        {"..", nullptr},
        // The disc's root is the project's: a leading separator starts there, and nothing leaves it.
        {"\\outside.txt", "outside.txt"},
        {"/etc/passwd", "etc/passwd"},
        {"\\\\server\\share\\x", "server/share/x"},
        // A drive letter is a name there like any other.
        {"C:\\x.txt", "C:/x.txt"},
        {"c:x.txt", "c:x.txt"},
    };
    const FolderBoundary project(m_project, QStringLiteral("the project folder"));
    for (const Case &c : cases) {
        const Result<QString> r = project.path(QString::fromUtf8(c.stored));
        if (!c.resolved) {
            EXPECT_FALSE(r.ok()) << c.stored << " -> " << r.valueOr(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(r.ok()) << c.stored << ": " << r.error().explained().toStdString();
        EXPECT_EQ(r.value(), joinPath(m_project, QString::fromUtf8(c.resolved))) << c.stored;
    }
    EXPECT_TRUE(QFile::exists(project.path(QStringLiteral("DATA\\SYS1 .ESR")).value()));
    EXPECT_FALSE(QFile::exists(m_project + QStringLiteral("/outside.txt")));
}

TEST_F(PathsTest, AnExactMatchWinsOverOneInAnotherCase)
{
    ASSERT_TRUE(QDir().mkpath(m_project + QStringLiteral("/Data/sub")));
    touch(m_project + QStringLiteral("/Data/sub/pic.pic"));
    const FolderBoundary project(m_project);
    EXPECT_EQ(project.path(QStringLiteral("Data\\sub\\pic.pic")).valueOr({}),
              m_project + QStringLiteral("/Data/sub/pic.pic"));
    EXPECT_EQ(project.path(QStringLiteral("Data\\Sub\\Pic.pic")).valueOr({}),
              m_project + QStringLiteral("/Data/Sub/Pic.pic"));
    // Neither spelled exactly: the first in name order, so the choice never changes between runs.
    EXPECT_EQ(project.path(QStringLiteral("DATA\\SUB\\PIC.PIC")).valueOr({}),
              m_project + QStringLiteral("/Data/Sub/Pic.pic"));
}

TEST_F(PathsTest, LinksAreFollowedOnlyWhileTheyStayInsideTheProject)
{
    const QString data = m_project + QStringLiteral("/Data");
    ASSERT_TRUE(QDir().mkpath(m_temp.filePath(QStringLiteral("Elsewhere"))));
    ASSERT_TRUE(QFile::link(m_temp.filePath(QStringLiteral("Elsewhere")), data + QStringLiteral("/Out")));
    ASSERT_TRUE(
        QFile::link(m_temp.filePath(QStringLiteral("outside.txt")), data + QStringLiteral("/out.txt")));
    ASSERT_TRUE(QFile::link(m_temp.filePath(QStringLiteral("none/x")), data + QStringLiteral("/dangling")));
    ASSERT_TRUE(QFile::link(data + QStringLiteral("/Sub"), data + QStringLiteral("/In")));
    ASSERT_TRUE(QFile::link(QStringLiteral("Sub/Pic.pic"), data + QStringLiteral("/pic.lnk")));
    struct Case
    {
        const char *stored;
        const char *resolved; // under the project folder; nullptr: refused
    };
    const Case cases[] = {
        {"data\\OUT\\outside.txt", nullptr}, // read through a linked folder
        {"data\\out\\new.txt", nullptr},     // written through it
        {"data\\out", nullptr},
        {"data\\OUT.TXT", nullptr},  // a link to a file outside
        {"data\\dangling", nullptr}, // writing would create its target, wherever it is
        {"data\\dangling\\x", nullptr},
        {"data\\in\\pic.pic", "Data/In/Pic.pic"},
        {"data\\in\\new.txt", "Data/In/new.txt"},
        {"data\\PIC.LNK", "Data/pic.lnk"},
        {"DATA\\IN\\NEW\\Y.TXT", "Data/In/NEW/Y.TXT"},
        // Worked out as text, ".." after a link names a place inside: that place is what is used.
        {"data\\out\\..\\sys1 .esr", "Data/sys1 .esr"},
    };
    const FolderBoundary project(m_project);
    const auto check = [&](const char *when) {
        for (const Case &c : cases) {
            const Result<QString> r = project.path(QString::fromUtf8(c.stored));
            if (!c.resolved) {
                EXPECT_FALSE(r.ok()) << when << c.stored << " -> " << r.valueOr(QString()).toStdString();
                continue;
            }
            ASSERT_TRUE(r.ok()) << when << c.stored;
            EXPECT_EQ(r.value(), joinPath(m_project, QString::fromUtf8(c.resolved))) << when << c.stored;
        }
    };
    check("alone: ");
    // As a page load asks, with the names of each folder kept: asked again, each gives the same answer.
    const FolderBoundary::KeptNames kept(project);
    check("kept: ");
    check("kept, again: ");
}

// The open project finds each name of a folder without regard to case, links and case included; a
// link is followed only where it stays inside.
TEST_F(PathsTest, TheProjectFindsNamesWithoutRegardToCase)
{
    const QString data = m_project + QStringLiteral("/Data");
    ASSERT_TRUE(
        QFile::link(m_temp.filePath(QStringLiteral("outside.txt")), data + QStringLiteral("/out.txt")));
    ASSERT_TRUE(QFile::link(m_temp.filePath(QStringLiteral("none")), data + QStringLiteral("/dangling")));
    ASSERT_TRUE(QFile::link(QStringLiteral("Sub/Pic.pic"), data + QStringLiteral("/pic.lnk")));
    touch(data + QStringLiteral("/B.pic"));
    touch(data + QStringLiteral("/b.PIC"));
    const FolderBoundary project(m_project, QStringLiteral("the project folder"));
    ASSERT_EQ(project.entries(QStringLiteral("DATA")).value().size(), 7);
    const struct
    {
        const char *name;
        const char *found; // below the project; nullptr: refused
    } cases[] = {
        {"sys1 .esr", "Data/sys1 .esr"},
        {"SYS1 .ESR", "Data/sys1 .esr"},
        {"sub", "Data/Sub"},
        {"new.txt", "Data/new.txt"},
        {"OUT.TXT", nullptr},
        {"out.txt", nullptr},
        {"dangling", nullptr},
        {"Dangling", nullptr},
        {"PIC.LNK", "Data/pic.lnk"},
        {"b.pic", "Data/B.pic"},
        {"B.PIC", "Data/B.pic"},
        {"b.PIC", "Data/b.PIC"},
        {"", "Data"},
        {".", "Data"},
        {"..", ""},
        {"sub\\pic.pic", "Data/Sub/Pic.pic"},
        {"sub/pic.pic", "Data/Sub/Pic.pic"},
    };
    for (const auto &c : cases) {
        const Result<QString> found = project.path(QStringLiteral("data\\") + QString::fromLatin1(c.name));
        if (!c.found)
            EXPECT_FALSE(found.ok()) << c.name;
        else
            EXPECT_EQ(found.valueOr({}), joinPath(m_project, QString::fromLatin1(c.found))) << c.name;
    }
    EXPECT_FALSE(project.path(QStringLiteral("..\\outside.txt")).ok());
}

TEST_F(PathsTest, AProjectFolderThatIsALinkIsBoundedByItsRealPath)
{
    const QString linked = m_temp.filePath(QStringLiteral("Linked"));
    ASSERT_TRUE(QFile::link(m_project, linked));
    // A link inside naming the project by its real path stays inside.
    ASSERT_TRUE(
        QFile::link(m_project + QStringLiteral("/Data/Sub"), m_project + QStringLiteral("/Data/Real")));
    const FolderBoundary project(linked);
    EXPECT_EQ(project.path(QStringLiteral("DATA\\SYS1 .ESR")).valueOr({}),
              linked + QStringLiteral("/Data/sys1 .esr"));
    EXPECT_EQ(project.path(QStringLiteral("data\\real\\pic.pic")).valueOr({}),
              linked + QStringLiteral("/Data/Real/Pic.pic"));
    EXPECT_EQ(project.path(QStringLiteral("data\\new.txt")).valueOr({}),
              linked + QStringLiteral("/Data/new.txt"));
    EXPECT_EQ(project.path(QString()).valueOr({}), linked);
    EXPECT_FALSE(project.path(QStringLiteral("..\\outside.txt")).ok());
}

TEST_F(PathsTest, ChosenPathsMayBeAbsoluteAndAreMatchedToo)
{
    // The temporary folder's own name may hold letters of any case, so only the project part is
    // checked against a differently spelled absolute path.
    const std::optional<QString> r =
        resolveChosenPath(joinPath(m_temp.path(), QStringLiteral("MY PROJECT/data/SYS1 .ESR")));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, m_project + QStringLiteral("/Data/sys1 .esr"));

    EXPECT_EQ(resolveChosenPath(QStringLiteral("..\\outside.txt"), m_project + QStringLiteral("/data")),
              m_project + QStringLiteral("/outside.txt"));
    EXPECT_EQ(resolveChosenPath(QStringLiteral("..\\..\\OUTSIDE.TXT"), m_project + QStringLiteral("/data")),
              m_temp.filePath(QStringLiteral("outside.txt")));
    EXPECT_EQ(resolveChosenPath(QStringLiteral("/..")), QStringLiteral("/"));
    EXPECT_FALSE(resolveChosenPath(QString()).has_value());
    EXPECT_FALSE(resolveChosenPath(QStringLiteral("C:\\x")).has_value());
}

// A backslash in the name of a file picked is part of the name where the path names that file as it
// stands; elsewhere it separates, as a path typed the program's way does.
TEST_F(PathsTest, APickedNameHoldingABackslashIsThatName)
{
    const QString picked = m_project + QStringLiteral("/a\\b.avi");
    QFile file(picked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(resolveChosenPath(picked), picked);
    EXPECT_EQ(resolveChosenPath(m_project + QStringLiteral("\\DATA\\sys1 .esr")),
              m_project + QStringLiteral("/Data/sys1 .esr"));
}

TEST(Paths, JoinNeverDoublesTheSeparator)
{
    EXPECT_EQ(joinPath(QStringLiteral("/p/proj"), QStringLiteral("data")), QStringLiteral("/p/proj/data"));
    EXPECT_EQ(joinPath(QStringLiteral("/p/proj/"), QStringLiteral("/data")), QStringLiteral("/p/proj/data"));
    EXPECT_EQ(joinPath(QStringLiteral("/p/proj\\"), QStringLiteral("\\data")),
              QStringLiteral("/p/proj/data"));
    EXPECT_EQ(joinPath(QStringLiteral("/"), QStringLiteral("data")), QStringLiteral("/data"));
    EXPECT_EQ(joinPath(QString(), QStringLiteral("data")), QStringLiteral("data"));
    EXPECT_EQ(joinPath(QStringLiteral("/p"), QString()), QStringLiteral("/p"));
    EXPECT_EQ(joinStoredPath(QStringLiteral("data\\"), QStringLiteral("sys1 .esr")),
              QStringLiteral("data\\sys1 .esr"));
    EXPECT_EQ(joinStoredPath(QStringLiteral("data"), QStringLiteral("x.pic")), QStringLiteral("data\\x.pic"));
}

TEST(Paths, SplittingDropsEmptyAndDotComponents)
{
    EXPECT_EQ(splitStoredPath(QStringLiteral("\\a\\\\b/./c/")), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(toStoredSeparators(QStringLiteral("a/b")), QStringLiteral("a\\b"));
    EXPECT_EQ(toDiskSeparators(QStringLiteral("a\\b")), QStringLiteral("a/b"));
}

// The player's system allows no control character in a file name, though the code page has them all:
// such a name is refused with a text of its own naming the first one, wherever the name is checked.
TEST(Paths, NamesWithAControlCharacterAreRefusedNamingIt)
{
    const struct
    {
        QString name;
        const char *refusal; // null: kept
    } cases[] = {
        {QStringLiteral("new\nline.wav"), "U+000A"},
        {QStringLiteral("\x01"
                        "1st.wav"),
         "U+0001"},
        {QStringLiteral("tab\t.wav"), "U+0009"},
        {QStringLiteral("cr\r\n.wav"), "U+000D"},
        {QStringLiteral("last\x1F"), "U+001F"},
        {QStringLiteral("caf\u00E9\n.wav"), "U+000A"},
        {QStringLiteral("Media/new\nline.wav"), "U+000A"},
        {QStringLiteral("space .wav"), nullptr},
        {QStringLiteral("del\x7F.wav"), nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const Result<QString> stored = storableFileName(c.name);
        const Status asItIs = storableAsItIs(c.name);
        if (!c.refusal) {
            EXPECT_TRUE(stored.ok());
            EXPECT_TRUE(asItIs.ok());
            continue;
        }
        const QString text =
            QStringLiteral("The file name cannot be used: it holds a control character (%1), which "
                           "the menu's machine does not allow in a file name. Rename the file and "
                           "choose it again.")
                .arg(QString::fromLatin1(c.refusal));
        ASSERT_FALSE(stored.ok());
        EXPECT_EQ(stored.error().number, 52);
        EXPECT_EQ(stored.error().description, text);
        ASSERT_FALSE(asItIs.ok());
        EXPECT_EQ(asItIs.error().description, text);
    }
    // A character the code page lacks, met first, is named as before.
    EXPECT_TRUE(storableFileName(QStringLiteral("\u03A9\n.wav"))
                    .error()
                    .description.contains(QStringLiteral("Windows-1252")));
}

// Names the player's system or the disc's file system cannot hold, and a backslash, which a page reads as
// the step into a folder, are refused with a text naming what is wrong; the check is on the names below
// the project folder only, as the page keeps them: a file picked in the project is refused so too.
TEST(Paths, NamesTheDiscCannotHoldAreRefusedNamingTheCharacter)
{
    QTemporaryDir temp;
    // Folders above the project are the user's, whatever their names.
    const QString cd = temp.filePath(QStringLiteral("what?/my:cd"));
    ASSERT_TRUE(QDir().mkpath(cd + QStringLiteral("/Data")));
    const FolderBoundary project(cd, QStringLiteral("the project folder"));
    // A picked file's stored path, or why it cannot be kept: as the pickers take it.
    const auto picked = [&](const QString &name) -> Status {
        touch(cd + QStringLiteral("/Data/") + name);
        const Result<std::optional<QString>> stored =
            project.storedPathOf(cd + QStringLiteral("/Data/") + name);
        if (!stored)
            return stored.error();
        EXPECT_EQ(stored.value(), QStringLiteral("Data\\") + name);
        return storableAsItIs(*stored.value());
    };
    const struct
    {
        const char *name;
        const char *said; // null: kept
    } cases[] = {
        {"a\\b.avi", "a page keeps \"\\\" between the names of folders"},
        {"what?.avi", "it holds \"?\""},
        {"clip:1.avi", "it holds \":\""},
        {"star*.avi", "it holds \"*\""},
        {"<b>.avi", "it holds \"<\""},
        {"a>b.avi", "it holds \">\""},
        {"pipe|.avi", "it holds \"|\""},
        {"\u03A9mega.avi", "Windows-1252 code page, which has no \"\u03A9\""},
        {"caf\u00E9 (1) [x] #2.avi", nullptr},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        const Result<QString> stored = storableFileName(name);
        const Status inProject = picked(name);
        if (!c.said) {
            EXPECT_EQ(stored.valueOr({}), name);
            EXPECT_TRUE(inProject.ok());
            continue;
        }
        ASSERT_FALSE(stored.ok());
        EXPECT_EQ(stored.error().number, 52);
        EXPECT_TRUE(stored.error().description.startsWith(
            QStringLiteral("The file name \"%1\" cannot be used: ").arg(name)))
            << stored.error().description.toStdString();
        EXPECT_TRUE(stored.error().description.contains(QString::fromUtf8(c.said)))
            << stored.error().description.toStdString();
        ASSERT_FALSE(inProject.ok());
        EXPECT_EQ(inProject.error().description, stored.error().description);
    }
    // Only the names a page keeps are checked.
    EXPECT_TRUE(picked(QStringLiteral("clip.avi")).ok());
    EXPECT_TRUE(storableAsItIs(QStringLiteral("Data\\clip.avi")).ok());
    EXPECT_FALSE(storableAsItIs(QStringLiteral("sub:1\\clip.avi")).ok());
    EXPECT_FALSE(picked(QStringLiteral("say \"hi\".avi")).ok());
}

// A file list shows the plain files of a folder, links to plain files included: no folder, no hidden
// file, no link leading nowhere, no FIFO.
TEST(Paths, TheFilesOfAFolderAreItsPlainFiles)
{
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("a.txt")), "a");
    writeFile(folder.filePath(QStringLiteral(".hidden")), "h");
    writeFile(folder.filePath(QStringLiteral("sub/b.txt")), "b");
    ASSERT_TRUE(QFile::link(QStringLiteral("a.txt"), folder.filePath(QStringLiteral("alias.txt"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("gone"), folder.filePath(QStringLiteral("dangling.txt"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    QStringList files = folderFiles(folder.path());
    files.sort();
    EXPECT_EQ(files, (QStringList{"a.txt", "alias.txt"}));
}

} // namespace
} // namespace plendra::test
