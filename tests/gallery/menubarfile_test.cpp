// The menu bar file: the exact bytes written, and what the reader keeps and skips.
#include "designer/form1.h"
#include "gallery/menubarfile.h"
#include "support/appfixture.h"
#include "system/folderboundary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// Checks MenuBarFile against bars built in memory and literal file contents, judging the format
// mainly by the bytes a bar writes. Reading takes two steps, read() on the bytes and apply() onto
// an existing bar; following them with write() lets a test compare one byte string instead of
// walking through menus and items. golden() and captions() supply expected bytes, and example() is
// the bar that belongs to the golden file. The saving tests work through an open project on disk
// and also check what is left in its data folder. golden() needs PLENDRA_SOURCE_DIR in the
// environment.
QByteArray golden()
{
    QFile file(qEnvironmentVariable("PLENDRA_SOURCE_DIR") + QStringLiteral("/tests/gallery/golden/Menu.mnu"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Items are keyed by their number in the file, starting at 2 because the reader drops 0 and 1.
// Only the first menu is changed; the other five keep their default captions, Menu2 to Menu6.
MenuBar example()
{
    MenuBar bar;
    bar.menus[0].caption = QStringLiteral("File");
    bar.menus[0].items[2] = {QStringLiteral("Next Page"), QStringLiteral("n_page***Sepa***")};
    bar.menus[0].items[3] = {QStringLiteral("Exit"), QStringLiteral("end***Sepa***")};
    return bar;
}

// Builds the block of six caption lines that ends a written file, after the items of every menu.
// Only the first caption can be chosen: captions("F") starts with "Menu1caption","F","","" and
// goes on with the defaults for 2 to 6.
QByteArray captions(const char *first = "Menu1")
{
    QByteArray b = QByteArray("\"Menu1caption\",\"") + first + "\",\"\",\"\"\r\n";
    for (int k = 2; k <= 6; ++k)
        b += "\"Menu" + QByteArray::number(k) + "caption\",\"Menu" + QByteArray::number(k) +
             "\",\"\",\"\"\r\n";
    return b;
}

TEST(MenuBarFile, WritesTheExampleByteForByteAndReadsItBack)
{
    EXPECT_EQ(MenuBarFile::write(example()), golden());
    MenuBar read;
    // The bar starts empty, so whatever the second write produces must have come from the golden
    // bytes.
    MenuBarFile::apply(read, MenuBarFile::read(golden()));
    EXPECT_EQ(MenuBarFile::write(read), golden());
    EXPECT_EQ(read.menus[0].items.at(3).tag, QStringLiteral("end***Sepa***"));
}

TEST(MenuBarFile, AnEmptyBarIsSixCaptionLines)
{
    EXPECT_EQ(MenuBarFile::write(MenuBar()), captions());
}

// Items that are left out do not renumber the ones after them: with 3 deleted, "c" is still
// written as 4, not 3.
TEST(MenuBarFile, DeletedItemsAndPlaceholdersLeaveGaps)
{
    MenuBar bar;
    bar.menus[1].items[0] = {QStringLiteral("<<Menu2 contents>>"), {}};
    bar.menus[1].items[2] = {QStringLiteral("a"), {}};
    // The caption alone marks the item as deleted; its filled tag does not save it from being left
    // out.
    bar.menus[1].items[3] = {QStringLiteral("Deleted"), QStringLiteral("min***Sepa***")};
    bar.menus[1].items[4] = {QStringLiteral("c"), {}};
    bar.menus[5].items[2] = {QStringLiteral("deleted"), {}}; // the tag is compared with case
    EXPECT_EQ(MenuBarFile::write(bar), QByteArray("\"menu2\",2,\"a\",\"\"\r\n\"menu2\",4,\"c\",\"\"\r\n"
                                                  "\"menu6\",2,\"deleted\",\"\"\r\n") +
                                           captions());
}

struct ReadCase
{
    const char *name;
    QByteArray file;
    // What the bar writes after reading the file over an empty bar.
    QByteArray written;
};

// Must stay above kReadCases: both are initialized at run time, in the order they are defined, and
// the table is built from this value.
const QByteArray kItem2 = "\"menu1\",2,\"a\",\"x\"\r\n";

// Each row pins one reading rule through what is written afterwards. Lines may come in another
// order, since writing sorts them: item 3, captions, item 2 comes out as 2, 3, captions. Item
// numbers count from 2 to 32767, so 32768 is dropped like text or a fraction. Of a caption line's
// two tag fields the fourth wins and is written to both places: "one","two" becomes "two","two". A
// record cut off within a quoted field is dropped whole, while a missing final line end costs
// nothing.
const ReadCase kReadCases[] = {
    {"other order", "\"menu1\",3,\"b\",\"\"\r\n" + captions("F") + kItem2,
     kItem2 + "\"menu1\",3,\"b\",\"\"\r\n" + captions("F")},
    {"unknown tag", "\"menu7\",2,\"a\",\"\"\r\n\"Menu7caption\",\"z\",\"\",\"\"\r\n" + kItem2,
     kItem2 + captions()},
    {"near the tags: menus 0 and 7, two digits, a blank, other case, more text; menu 6 is one",
     "\"menu0\",2,\"a\",\"\"\r\n\"Menu0caption\",\"z\",\"\",\"\"\r\n\"menu10\",2,\"a\",\"\"\r\n"
     "\"menu1 \",2,\"a\",\"\"\r\n\"Menu1Caption\",\"z\",\"\",\"\"\r\n\"Menu1captions\",\"z\",\"\",\"\"\r\n"
     "\"Menu:caption\",\"z\",\"\",\"\"\r\n\"menu6\",2,\"f\",\"\"\r\n\"Menu6caption\",\"F\",\"\",\"t\"\r\n",
     "\"menu6\",2,\"f\",\"\"\r\n" + captions().left(captions().indexOf("\"Menu6")) +
         "\"Menu6caption\",\"F\",\"t\",\"t\"\r\n"},
    {"Menu1 is no tag", "\"Menu1\",2,\"a\",\"\"\r\n\"MENU1CAPTION\",\"z\",\"\",\"\"\r\n", captions()},
    {"tag fields differ: the fourth stays", "\"Menu1caption\",\"F\",\"one\",\"two\"\r\n",
     "\"Menu1caption\",\"F\",\"two\",\"two\"\r\n" + captions().mid(captions().indexOf("\"Menu2"))},
    {"numbers 0, 1, negative, fraction, text, too large",
     "\"menu1\",0,\"a\",\"\"\r\n\"menu1\",1,\"a\",\"\"\r\n"
     "\"menu1\",-2,\"a\",\"\"\r\n\"menu1\",2.5,\"a\",\"\"\r\n"
     "\"menu1\",x,\"a\",\"\"\r\n\"menu1\",32768,\"a\",\"\"\r\n"
     "\"menu1\",99999999999,\"a\",\"\"\r\n",
     captions()},
    {"the highest number", "\"menu3\",32767,\"a\",\"\"\r\n", "\"menu3\",32767,\"a\",\"\"\r\n" + captions()},
    {"blanks around a bare number", "\"menu1\", 2 ,\"a\",\"x\"\r\n", kItem2 + captions()},
    {"cut off inside a record", kItem2 + "\"menu1\",3,\"b", kItem2 + captions()},
    {"cut off inside a quote", kItem2 + "\"Menu1caption\",\"F", kItem2 + captions()},
    {"no line end at the end", "\"menu1\",2,\"a\",\"x\"", kItem2 + captions()},
    {"empty file", "", captions()},
    {"a line of junk", "\x01\xff,,,\r\n" + kItem2, kItem2 + captions()},
};

class MenuBarFileReading : public ::testing::TestWithParam<ReadCase>
{
};

// Comparing the whole written bar also catches a skipped line that changed some other menu or
// item, not just the one it names.
TEST_P(MenuBarFileReading, KeepsWhatItCanAndSkipsTheRest)
{
    MenuBar bar;
    MenuBarFile::apply(bar, MenuBarFile::read(GetParam().file));
    EXPECT_EQ(MenuBarFile::write(bar), GetParam().written);
}

// Test names may hold only letters, digits and underscores, so every other character becomes an
// underscore: "other order" runs as other_order. Case names must still differ after that, because
// duplicate test names are refused.
INSTANTIATE_TEST_SUITE_P(Cases, MenuBarFileReading, ::testing::ValuesIn(kReadCases), [](const auto &info) {
    QString name = QString::fromLatin1(info.param.name);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name.toStdString();
});

// apply() merges into the bar rather than replacing it: the file names only item 2, so "Next Page"
// turns into "a" while 3 and 5 stay.
TEST(MenuBarFile, ReadingKeepsItemsTheFileLacks)
{
    MenuBar bar = example();
    bar.menus[0].items[5] = {QStringLiteral("kept"), {}};
    MenuBarFile::apply(bar, MenuBarFile::read(kItem2));
    EXPECT_EQ(bar.menus[0].items.at(2).caption, QStringLiteral("a"));
    EXPECT_EQ(bar.menus[0].items.at(3).caption, QStringLiteral("Exit"));
    EXPECT_EQ(bar.menus[0].items.at(5).caption, QStringLiteral("kept"));
}

// Saved into the project as the editor saves it: through the open project.
class MenuBarFileSaving : public AppFixture
{
protected:
    // Setting the folder text opens the project, which has to happen before save() asks for
    // project().
    MenuBarFileSaving() { app().form1().Pat.setText(projectFolder()); }
    Status save(const MenuBar &bar) { return MenuBarFile::save(app().form1().project(), bar); }
};

TEST_F(MenuBarFileSaving, FindsTheDataFolderWithoutRegardToCaseAndReplacesTheFile)
{
    writeFile(dataFolder() + QStringLiteral("/menu.MNU"), "old");
    ASSERT_TRUE(save(example()).ok());
    EXPECT_EQ(readFile(dataFolder() + QStringLiteral("/menu.MNU")), golden());
    // This needs a file system that tells case apart; elsewhere this name would find menu.MNU
    // itself.
    EXPECT_FALSE(QFile::exists(dataFolder() + QStringLiteral("/Menu.mnu")));
}

TEST_F(MenuBarFileSaving, AFailedSaveSaysWhyAndLeavesTheOldFile)
{
    EXPECT_EQ(MenuBarFile::save(FolderBoundary(QString()), example()).error().number, 76);
    QDir(dataFolder()).removeRecursively();
    const Status missing = save(example());
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, 76);
    // The data folder was removed above, so mkpath creates it again along with the folder that
    // blocks the file name.
    QDir().mkpath(dataFolder() + QStringLiteral("/Menu.mnu")); // a folder where the file should be
    EXPECT_FALSE(save(example()).ok());
    EXPECT_TRUE(QFileInfo(dataFolder() + QStringLiteral("/Menu.mnu")).isDir());
}

// A link planted at the menu bar file's name, leading to a page file, out of the project, or to
// itself: the save fails saying why (the project refuses the last two, naming the link and what it
// does), and no file changes, the link included.
TEST_F(MenuBarFileSaving, TheFileIsNeverWrittenThroughALinkAtItsName)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.mnu"));
    writeFile(victim, "outside, keep me");
    const QString page = dataFolder() + QStringLiteral("/sys1 .esr");
    writeFile(page, "page one");
    const QString menu = dataFolder() + QStringLiteral("/Menu.mnu");
    const struct
    {
        const char *where;
        // A relative target is resolved from the link's own folder, so the first and third stay
        // inside the data folder; the second is absolute.
        QString to;
        QString why;
    } links[] = {{"to a page file", QStringLiteral("sys1 .esr"),
                  QDir::toNativeSeparators(menu) +
                      QStringLiteral(" is a link, and no file is written through a link")},
                 {"out of the project", victim,
                  QStringLiteral("the link \"Data/Menu.mnu\" leads outside the project folder")},
                 {"to itself", QStringLiteral("Menu.mnu"),
                  QStringLiteral("the link \"Data/Menu.mnu\" leads to itself")}};
    for (const auto &link : links) {
        SCOPED_TRACE(link.where);
        // Clears the link of the round before, since QFile::link does not replace an existing
        // name. Removing a link leaves its target alone.
        QFile::remove(menu);
        ASSERT_TRUE(QFile::link(link.to, menu));
        const Status saved = save(example());
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().number, 75);
        EXPECT_EQ(saved.error().reason.toStdString(), link.why.toStdString());
        // symLinkTarget gives an absolute path, so a relative target is made absolute first;
        // absoluteFilePath returns an already absolute one unchanged.
        EXPECT_EQ(QFile::symLinkTarget(menu), QFileInfo(menu).dir().absoluteFilePath(link.to));
        EXPECT_EQ(readFile(page), "page one");
        EXPECT_EQ(readFile(victim), "outside, keep me");
        // System is needed to list links that resolve to nothing, such as the one to itself. The
        // exact list also proves that no temporary file stays behind.
        EXPECT_EQ(QDir(dataFolder())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  (QStringList{"Menu.mnu", "sys1 .esr"}));
    }
}

} // namespace
} // namespace plendra::test
