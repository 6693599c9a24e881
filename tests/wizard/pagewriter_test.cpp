/*
 * Tests how the wizard's values become the bytes of a menu page. Each test fills a
 * WizardPageValues with rows, a title and a page colour; page() looks up the menu style, composes
 * the page and turns it into bytes. Whole pages are compared with golden files, and a table of
 * smaller cases checks fragments and line counts where a full golden file would hide the point.
 * Rows are counted from 0 in the values and from 1 in the page.
 */
#include "wizard/menustyle.h"
#include "wizard/wizardpage.h"
#include "wizardtest.h"

#include <QDir>
#include <QFile>

namespace plendra::test {
namespace {

// PLENDRA_SOURCE_DIR must name the source tree; when it is unset the path starts at the root of
// the file system and no golden file is found there.
QByteArray goldenFile(const QString &relative)
{
    return readFile(qEnvironmentVariable("PLENDRA_SOURCE_DIR") + QLatin1Char('/') + relative);
}

// The rows of the golden pages: a caption of blanks, commas, a system colour, a two-line tool tip
// and one action of each kind with a parameter where it takes one.
WizardPageValues everyColumn()
{
    WizardPageValues values;
    const struct
    {
        const char *caption;
        OleColor colour;
        const char *toolTip;
        const char *entry;
    } rows[] = {
        {"Install", 13160660, "Run the, setup", "EXE***Sepa***setup.exe"},
        {"Web site", 255, "", "URL***Sepa***www.example.org"},
        {"Mail us", 0x8000000F, "Write to us\r\nany time", "EML***Sepa***info@example.org"},
        {"Hello", 65280, "Says hello", "MessageBox***Sepa***Hello, world"},
        {"Minimize", 16711680, "", "min***Sepa***"},
        {"  ", 8421504, "Blank caption", "end***Sepa***"},
        {"Open door", 12632256, "Door", "opcd***Sepa***"},
        {"Slides", 65535, "Show", "sld***Sepa***slide"},
    };
    for (int k = 0; k < 8; ++k)
        values.rows[std::size_t(k)] = {QString::fromLatin1(rows[k].caption), rows[k].colour,
                                       QString::fromLatin1(rows[k].toolTip),
                                       QString::fromLatin1(rows[k].entry)};
    values.title = QStringLiteral("My Menu");
    values.pageColour = 16777215;
    return values;
}

// Rows 1 and 3 are filled and row 2 is left empty, so the page has a gap in the middle.
WizardPageValues workedExample()
{
    WizardPageValues values;
    values.rows[0] = {QStringLiteral("Install"), 13160660, QStringLiteral("Setup"),
                      QStringLiteral("EXE***Sepa***setup.exe")};
    values.rows[2] = {QStringLiteral("Help"), 65535, QString(), QStringLiteral("EXE***Sepa***Help.chm")};
    values.title = QStringLiteral("Demo");
    values.pageColour = 16777215;
    return values;
}

// The style must be one that menuStyle knows, because its result is dereferenced at once.
QByteArray page(const char *style, const WizardPageValues &values)
{
    return wizardPageBytes(composeWizardPage(*menuStyle(QString::fromLatin1(style)), values));
}

TEST(WizardPage, WorkedExampleIsTheDesignersWizardPage)
{
    // Latin-1 maps each byte to one character, so the comparison stays exact and a failure prints
    // readable text.
    EXPECT_EQ(QString::fromLatin1(page("style2", workedExample())),
              QString::fromLatin1(goldenFile(QStringLiteral("tests/pagefile/golden/wizard.esr"))));
}

TEST(WizardPage, EachStyleWithEveryColumn)
{
    for (const MenuStyle &style : menuStyles()) {
        SCOPED_TRACE(style.caption);
        const QByteArray golden =
            goldenFile(QStringLiteral("tests/wizard/golden/%1.esr").arg(QLatin1String(style.caption)));
        // Tells a missing golden file apart from a page that came out wrong.
        ASSERT_FALSE(golden.isEmpty());
        EXPECT_EQ(QString::fromLatin1(page(style.caption, everyColumn())), QString::fromLatin1(golden));
    }
}

TEST(WizardPage, EdgeCases)
{
    // The base case; most of the others copy it and change one thing, so a difference in the page
    // comes from that change.
    WizardPageValues onlyRow1;
    onlyRow1.rows[0].caption = QStringLiteral("One");
    onlyRow1.title = QStringLiteral("T");
    WizardPageValues rows13 = onlyRow1;
    // Index 2 is row 3. The page keeps the number 3 and writes nothing for row 2, so the buttons
    // are not renumbered: in style7 they are "lnk",1 and "lnk",3.
    rows13.rows[2].caption = QStringLiteral("Three");
    WizardPageValues blanks = onlyRow1;
    // A single blank counts as a caption, so the row is written; only an empty one drops it.
    blanks.rows[1].caption = QStringLiteral(" ");
    WizardPageValues emptyTitle = onlyRow1;
    // An empty title is written in two ways: the title label gets a blank, the form line an empty
    // string.
    emptyTitle.title.clear();
    WizardPageValues row8 = onlyRow1;
    row8.rows[7].caption = QStringLiteral("Eight");
    // Row 1 is written even without a caption, giving the same 6 lines in style2 as onlyRow1.
    WizardPageValues emptyRow1;

    const struct
    {
        const char *style;
        WizardPageValues values;
        std::vector<const char *> contains;
        std::vector<const char *> absent;
        // Line ends in the whole page. In style2 one button gives 6 and a second one 7.
        int lines;
    } cases[] = {
        {"style2", onlyRow1, {"\"obj1\",1,\"One\",120,4350,"}, {"\"obj1\",2", "Label3"}, 6},
        {"style2", rows13, {"\"obj1\",3,\"Three\",5505,4350,"}, {"\"obj1\",2,"}, 7},
        {"style5", blanks, {"\"obj1\",2,\" \",135,1425,"}, {"obj2", "Image"}, 4},
        {"style1", emptyTitle, {"\"obj2\",1,\" \",75,30,", "\"Form\",\"\",13160660,"}, {}, 5},
        {"style2", emptyRow1, {"\"obj1\",1,\"\",120,4350,"}, {}, 6},
        {"style1", onlyRow1, {",13160660,14,9.75**wa**Arial,13160660,\"\",0\r\n"}, {}, 5},
        {"style3", rows13, {",15456472,9,9.75**wa**Arial,14002344,"}, {"obj2", "13160660,9"}, 5},
        {"style7",
         rows13,
         {"\"lnk\",1,\"One\",2370,1110,310,2430,\"\",0,\"\",128,#TRUE#,16711680,\"12**wa**Arial\"\r\n",
          "\"lnk\",3,\"Three\",2370,2118,"},
         {"obj1", "9.75**wa**Arial", "\"lnk\",2"},
         5},
        {"style4", row8, {"\"obj1\",8,\"Eight\",1620,2855,495,1290,"}, {}, 6},
        {"style4", emptyTitle, {"\"obj2\",1,\" \",75,3585,"}, {}, 5},
        {"style8", emptyTitle, {"\"obj2\",1,\" \",135,4905,"}, {}, 5},
    };
    for (const auto &c : cases) {
        // Several cases share a style, so the index in the table is traced as well.
        SCOPED_TRACE(testing::Message() << c.style << " " << (&c - cases));
        const QByteArray bytes = page(c.style, c.values);
        for (const char *part : c.contains)
            EXPECT_TRUE(bytes.contains(part)) << part << "\n" << bytes.toStdString();
        for (const char *part : c.absent)
            EXPECT_FALSE(bytes.contains(part)) << part;
        // Counting line ends works here because no case has a tool tip; one with a line break
        // would add to the count.
        EXPECT_EQ(bytes.count("\r\n"), c.lines);
        EXPECT_TRUE(bytes.endsWith("\"0\",\"1\",\"0\",\"1\",,\r\n"));
    }
}

TEST(WizardPage, CommasAndLineEndsStayInsideTheirQuotes)
{
    WizardPageValues values;
    // The line break in the tool tip goes into the page as it is, so one row may run over two
    // lines; a reader has to follow the quotes, not the line ends.
    values.rows[0] = {QStringLiteral("A, B"), 0, QStringLiteral("one\r\ntwo, three"),
                      QStringLiteral("MessageBox***Sepa***x, y")};
    values.title = QStringLiteral("é, ü");
    const QByteArray bytes = page("style2", values);
    EXPECT_TRUE(bytes.startsWith("\"obj1\",1,\"A, B\",120,4350,495,1545,\"MessageBox***Sepa***x, y\",0,14,"
                                 "9.75**wa**Arial,0,\"one\r\ntwo, three\",0\r\n"));
    // The accented letters take one byte each, 0xE9 and 0xFC, not the two of UTF-8.
    EXPECT_TRUE(bytes.contains("\"Form\",\"\xe9, \xfc\","));
}

} // namespace
} // namespace plendra::test
