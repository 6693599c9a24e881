#include "support/appfixture.h"
#include "system/folderboundary.h"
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

TEST_F(PathsTest, StoredPathsResolveInsideTheProjectWithoutRegardToCase)
{
    struct Case
    {
        const char *stored;
        const char *resolved; // under the project folder; nullptr: resolves to nothing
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
        {"data\\sys1 .esr\\x", "Data/sys1 .esr/x"}, // under a file: kept as given
        {"data\\", "Data"},
        {"", ""},
        {"..\\outside.txt", nullptr},
        {"data\\..\\..\\outside.txt", nullptr},
        {"new\\..\\..\\outside.txt", nullptr},
        {"..", nullptr},
        {"C:\\x.txt", nullptr},
        {"c:x.txt", nullptr},
        {"\\outside.txt", nullptr},
        {"/etc/passwd", nullptr},
        {"\\\\server\\share\\x", nullptr},
    };
    for (const Case &c : cases) {
        const std::optional<QString> r = resolveStoredPath(m_project, QString::fromUtf8(c.stored));
        if (!c.resolved) {
            EXPECT_FALSE(r.has_value()) << c.stored << " -> " << r.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(r.has_value()) << c.stored;
        EXPECT_EQ(*r, joinPath(m_project, QString::fromUtf8(c.resolved))) << c.stored;
    }
    EXPECT_TRUE(QFile::exists(*resolveStoredPath(m_project, QStringLiteral("DATA\\SYS1 .ESR"))));
}

TEST_F(PathsTest, AnExactMatchWinsOverOneInAnotherCase)
{
    ASSERT_TRUE(QDir().mkpath(m_project + QStringLiteral("/Data/sub")));
    touch(m_project + QStringLiteral("/Data/sub/pic.pic"));
    EXPECT_EQ(resolveStoredPath(m_project, QStringLiteral("Data\\sub\\pic.pic")),
              m_project + QStringLiteral("/Data/sub/pic.pic"));
    EXPECT_EQ(resolveStoredPath(m_project, QStringLiteral("Data\\Sub\\Pic.pic")),
              m_project + QStringLiteral("/Data/Sub/Pic.pic"));
    // Neither spelled exactly: the first in name order, so the choice never changes between runs.
    EXPECT_EQ(resolveStoredPath(m_project, QStringLiteral("DATA\\SUB\\PIC.PIC")),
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
        const char *resolved; // under the project folder; nullptr: resolves to nothing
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
        {"data\\sys1 .esr\\x", "Data/sys1 .esr/x"}, // below a file: nothing there, nor a link
        {"DATA\\IN\\NEW\\Y.TXT", "Data/In/NEW/Y.TXT"},
        // Worked out as text, ".." after a link names a place inside: that place is what is used.
        {"data\\out\\..\\sys1 .esr", "Data/sys1 .esr"},
    };
    const auto check = [&](const char *when, FolderIndex *index = nullptr) {
        for (const Case &c : cases) {
            const std::optional<QString> r = resolveStoredPath(m_project, QString::fromUtf8(c.stored), index);
            if (!c.resolved) {
                EXPECT_FALSE(r.has_value())
                    << when << c.stored << " -> " << r.value_or(QString()).toStdString();
                continue;
            }
            ASSERT_TRUE(r.has_value()) << when << c.stored;
            EXPECT_EQ(*r, joinPath(m_project, QString::fromUtf8(c.resolved))) << when << c.stored;
        }
    };
    check("alone: ");
    // As a page load asks, with what was found kept: asked again, each gives the same answer.
    FolderIndex index;
    check("kept: ", &index);
    check("kept, again: ", &index);
}

// The open project finds each name of a folder as the resolver does, links and case included: one
// matcher and one check of where a link leads for both.
TEST_F(PathsTest, TheProjectFindsNamesAsTheResolverDoes)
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
    for (const char *name :
         {"sys1 .esr", "SYS1 .ESR", "sub", "new.txt", "OUT.TXT", "out.txt", "dangling", "Dangling", "PIC.LNK",
          "b.pic", "B.PIC", "b.PIC", "", ".", "..", "sub\\pic.pic", "sub/pic.pic"}) {
        const QString stored = QStringLiteral("data\\") + QString::fromLatin1(name);
        EXPECT_EQ(project.path(stored).toOptional(), resolveStoredPath(m_project, stored)) << name;
    }
    EXPECT_FALSE(project.path(QStringLiteral("..\\outside.txt")).ok());
    EXPECT_FALSE(resolveStoredPath(m_project, QStringLiteral("..\\outside.txt")));
}

TEST_F(PathsTest, AProjectFolderThatIsALinkIsBoundedByItsRealPath)
{
    const QString linked = m_temp.filePath(QStringLiteral("Linked"));
    ASSERT_TRUE(QFile::link(m_project, linked));
    // A link inside naming the project by its real path stays inside.
    ASSERT_TRUE(
        QFile::link(m_project + QStringLiteral("/Data/Sub"), m_project + QStringLiteral("/Data/Real")));
    EXPECT_EQ(resolveStoredPath(linked, QStringLiteral("DATA\\SYS1 .ESR")),
              linked + QStringLiteral("/Data/sys1 .esr"));
    EXPECT_EQ(resolveStoredPath(linked, QStringLiteral("data\\real\\pic.pic")),
              linked + QStringLiteral("/Data/Real/Pic.pic"));
    EXPECT_EQ(resolveStoredPath(linked, QStringLiteral("data\\new.txt")),
              linked + QStringLiteral("/Data/new.txt"));
    EXPECT_EQ(resolveStoredPath(linked, QString()), linked);
    EXPECT_FALSE(resolveStoredPath(linked, QStringLiteral("..\\outside.txt")).has_value());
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

TEST(Paths, RelativeToProjectOnlyOnASeparatorBoundary)
{
    struct Case
    {
        const char *folder;
        const char *path;
        const char *relative; // nullptr: not inside
    };
    const Case cases[] = {
        {"/p/Proj", "/p/proj/Data/x.pic", "Data\\x.pic"},
        {"/p/proj/", "/p/proj/a", "a"},
        {"/p/proj", "/p/proj", ""},
        // The project folder's own path is taken as the system gives it: "a\b" is one folder's name.
        {"/a\\b/proj", "/A\\B/PROJ/data/Movie.swf", "data\\Movie.swf"},
        {"/a\\b/proj", "/a/b/proj/data/Movie.swf", nullptr},
        {"/p/proj", "/p/proj/data/../x", "x"},
        {"/p/proj", "/p/project/x", nullptr},
        {"/p/proj", "/p/proj/../other/x", nullptr},
        {"/p/proj", "/q/x", nullptr},
        {"/p/proj", "", nullptr},
        {"/", "/x/y", "x\\y"},
    };
    for (const Case &c : cases) {
        const std::optional<QString> r =
            relativeToProject(QString::fromUtf8(c.folder), QString::fromUtf8(c.path));
        if (!c.relative)
            EXPECT_FALSE(r.has_value()) << c.folder << " " << c.path;
        else
            EXPECT_EQ(r, QString::fromUtf8(c.relative)) << c.folder << " " << c.path;
    }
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
        const Status asItIs = storableAsItIs(QStringLiteral("/cd"), QStringLiteral("/cd/") + c.name);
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
// the project folder only, as the page keeps them.
TEST(Paths, NamesTheDiscCannotHoldAreRefusedNamingTheCharacter)
{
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
        const Status inProject = storableAsItIs(QStringLiteral("/cd"), QStringLiteral("/cd/Data/") + name);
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
    // Folders above the project are the user's: only the names a page keeps are checked.
    EXPECT_TRUE(
        storableAsItIs(QStringLiteral("/what?/my:cd"), QStringLiteral("/what?/my:cd/Data/clip.avi")).ok());
    EXPECT_FALSE(storableAsItIs(QStringLiteral("/cd"), QStringLiteral("/cd/sub:1/clip.avi")).ok());
    EXPECT_FALSE(storableAsItIs(QStringLiteral("/cd"), QStringLiteral("/cd/Data/say \"hi\".avi")).ok());
}

// Through an index, a folder is read once (a file made since is not seen, nor found without regard to
// case by a stored name); every lookup not given the index meanwhile, and every one once it is gone,
// reads the folder afresh.
TEST(Paths, AFolderIndexReadsEachFolderOnceForItsOwnLookupsOnly)
{
    QTemporaryDir project;
    ASSERT_TRUE(project.isValid());
    const auto make = [&](const char *name) {
        QFile file(project.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    const auto sorted = [](QStringList names) {
        names.sort();
        return names;
    };
    make("a.txt");
    const QString b = project.filePath(QStringLiteral("B.txt"));
    {
        FolderIndex index;
        EXPECT_EQ(listFiles(project.path(), &index), QStringList{"a.txt"});
        EXPECT_EQ(resolveStoredPath(project.path(), QStringLiteral("b.TXT"), &index),
                  project.filePath(QStringLiteral("b.TXT")));
        make("B.txt");
        EXPECT_EQ(listFiles(project.path(), &index), QStringList{"a.txt"});
        EXPECT_EQ(resolveStoredPath(project.path(), QStringLiteral("b.TXT"), &index),
                  project.filePath(QStringLiteral("b.TXT")));
        EXPECT_EQ(resolveChosenPath(project.filePath(QStringLiteral("b.TXT")), {}, &index),
                  project.filePath(QStringLiteral("b.TXT")));
        // The exact name is still looked up on the disk.
        EXPECT_EQ(resolveStoredPath(project.path(), QStringLiteral("B.txt"), &index), b);
        // Lookups without the index, while it lives, see the disk as it is.
        EXPECT_EQ(sorted(listFiles(project.path())), (QStringList{"B.txt", "a.txt"}));
        EXPECT_EQ(resolveStoredPath(project.path(), QStringLiteral("b.TXT")), b);
        EXPECT_EQ(resolveChosenPath(project.filePath(QStringLiteral("b.TXT"))), b);
    }
    EXPECT_EQ(sorted(listFiles(project.path())), (QStringList{"B.txt", "a.txt"}));
    EXPECT_EQ(resolveStoredPath(project.path(), QStringLiteral("b.TXT")), b);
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
    QStringList files = listFiles(folder.path());
    files.sort();
    EXPECT_EQ(files, (QStringList{"a.txt", "alias.txt"}));
}

} // namespace
} // namespace plendra::test
