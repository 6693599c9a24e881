// Rich text as other programs write it, each file the smallest that shows what a reader may get wrong.
#include "toolkit/richtextbox.h"
#include "toolkit/rtfcodepage.h"
#include "toolkit/rtfreader.h"

#include <QFile>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

QByteArray richTextFixture(const char *name)
{
    QFile file(qEnvironmentVariable("PLENDRA_SOURCE_DIR") + QStringLiteral("/tests/toolkit/richtext/") +
               QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The characters of the runs that carry a format, in order.
QString formattedText(const std::vector<RtfReader::Run> &runs, bool RtfReader::Run::*format)
{
    QString text;
    for (const RtfReader::Run &run : runs) {
        if (run.*format)
            text += run.text;
    }
    return text;
}

TEST(RichTextFromElsewhere, ReadsAsItsMakerMeant)
{
    const struct
    {
        const char *file;
        const char *text; // as the view gives it
        const char *bold;
        const char *italic;
    } cases[] = {
        // "\*" marks a destination only first in its group; a word processor puts it before a style.
        {"star-in-group.rtf", "The quick brown fox jumps.", "The quick brown fox", ""},
        // A comment 300 groups deep hides itself only.
        {"deep-destination.rtf", "before deep after", "", ""},
        // At the nesting limit a group's formatting ends with it; past the limit it has none.
        {"deep-bold.rtf", "at past plain", "at", "at"},
        {"hidden-text.rtf", "This is hidden: .", "", ""},
        // What follows the document's closing brace is no part of it.
        {"after-end.rtf", "Text.", "", ""},
        {"mac-japanese.rtf", "日本語", "", ""},
        {"mac-roman.rtf", "Café •", "", ""},
        // Mac Cyrillic, Central European and Greek by their fonts' character sets.
        {"mac-charsets.rtf", "ДА Ę Ν", "", ""},
        // Symbol's letters are Greek and its 0xB7 a bullet, also as U+F0B7; Wingdings' small square
        // and check mark; "\upr" shows its Unicode part.
        {"symbol-font.rtf", "α-D-Glucosidase\r\n••▪✓ €", "", ""},
        {"hyphens.rtf", "non\u2011breaking hy\u00ADphen", "", ""},
        // An office suite closes a shape's group once too often: the paragraphs after it still show,
        // in the document's code page.
        {"extra-brace.rtf", "One.\r\nTwo.\r\n\r\nThree.\r\nFour.\r\nFive.\r\n", "Four.", ""},
        {"extra-brace-cyrillic.rtf", "Да.\r\nПривет.\r\n", "", ""},
        // Junk after the document's end that holds a brace and a control word is still no part of it.
        {"after-end-brace.rtf", "Text.", "", ""},
        // A font's own code page over its character set: Cyrillic over Western, UTF-8 over Japanese.
        {"font-cpg.rtf", "При 中國\r\n", "", ""},
        // UTF-8 escaped, as itself and mixed; a byte that starts no character.
        {"utf8-ansicpg.rtf", "中 國 國 \uFFFD!\r\n", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        RichTextBox view;
        const QString path =
            qEnvironmentVariable("PLENDRA_SOURCE_DIR") + QStringLiteral("/tests/toolkit/richtext/") + c.file;
        ASSERT_TRUE(view.LoadFile(path).ok());
        EXPECT_EQ(view.Text(), QString::fromUtf8(c.text));
        const std::vector<RtfReader::Run> runs = RtfReader::read(richTextFixture(c.file));
        EXPECT_EQ(formattedText(runs, &RtfReader::Run::bold), QString::fromUtf8(c.bold));
        EXPECT_EQ(formattedText(runs, &RtfReader::Run::italic), QString::fromUtf8(c.italic));
    }
}

QString textOf(const QByteArray &rtf)
{
    QString all;
    for (const RtfReader::Run &run : RtfReader::read(rtf))
        all += run.text;
    return all;
}

// The cases around those files: where hiding and formatting begin and end.
TEST(RichTextFromElsewhere, HidingAndFormattingEndWithTheirGroups)
{
    const QByteArray deep(300, '{');
    const QByteArray back(300, '}');
    const struct
    {
        const char *why;
        QByteArray rtf;
        const char *text;
    } cases[] = {
        {"an unknown destination first in its group", "{\\rtf1 a{\\*\\unknown b}c}", "ac"},
        {"a known destination after \\*", "{\\rtf1 a{\\*\\fldinst b}c}", "ac"},
        {"\\* later in a group means nothing", "{\\rtf1 a{\\cs7\\*\\x b}c}", "abc"},
        {"a blank line between { and \\* keeps the mark", "{\\rtf1 a{\r\n\\*\\x b}c}", "ac"},
        {"hidden text ends with \\v0", "{\\rtf1 a\\v b\\v0 c}", "ac"},
        {"hidden text ends with \\plain", "{\\rtf1 a\\v b\\plain c}", "ac"},
        {"a Unicode character's stand-in in hidden text", "{\\rtf1 a{\\v\\u233?}b}", "ab"},
        {"a destination past the limit hides its own group only",
         "{\\rtf1 " + deep + "a{\\*\\x b{c}d}e" + back + "f}", "aef"},
        {"a destination around the limit",
         "{\\rtf1 " + QByteArray(254, '{') + "{\\*\\x " + deep + "b" + back + "}c" + QByteArray(254, '}') +
             "d}",
         "cd"},
        {"hidden text past the limit is not hidden", "{\\rtf1 " + deep + "{\\v a}" + back + "b}", "ab"},
        {"a nested table's row past the limit",
         "{\\rtf1 " + deep + "{\\*\\nesttableprops \\nestrow}" + back + "}", "\n"},
        {"\\upr past the limit shows its first part",
         "{\\rtf1 " + deep + "{\\upr{a}{\\*\\ud{b}}}" + back + "}", "a"},
        {"\\upr in a hidden group shows nothing", "{\\rtf1 {\\*\\x{\\upr{a}{\\*\\ud{b}}}}c}", "c"},
        {"a stray closing brace before the document", "}{\\rtf1 a}b", "a"},
        {"the end of the document inside a \\bin", "{\\rtf1 a\\bin3 }}}b}c", "ab"},
        {"a symbol font's byte beyond its table", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}\\f1\\'80}",
         "\u20ac"},
        {"a font named Symbol in another character set", "{\\rtf1{\\fonttbl{\\f1\\fcharset0 Symbol;}}\\f1 a}",
         "a"},
        {"a symbol font by its alternative name",
         "{\\rtf1{\\fonttbl{\\f1\\fcharset2{\\*\\falt Symbol;}Other;}}\\f1 a}", "a"},
        {"U+F0xx outside a symbol font", "{\\rtf1 \\u-3913?}", "\uf0b7"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(textOf(c.rtf), QString::fromUtf8(c.text)) << c.why;
}

// Where the document's outermost group closes: a closing brace that more of the document follows (a
// control word or a group, line breaks aside) ends nothing; anything else after it stays unread.
TEST(RichTextFromElsewhere, TheDocumentEndsWhereNoMoreOfItFollows)
{
    const struct
    {
        const char *why;
        QByteArray rtf;
        const char *text;
        const char *bold;
    } cases[] = {
        {"a group after a brace too many", "{\\rtf1 a}{\\b b}}", "ab", "b"},
        {"a control word after line breaks", "{\\rtf1 a}\r\n\r\n\\par b}", "a\nb", ""},
        {"the document's formatting goes on", "{\\rtf1\\b a}\\i b}", "ab", "ab"},
        {"the font table goes on", "{\\rtf1{\\fonttbl{\\f1\\fcharset204 A;}}\\f1\\'e4}\\par\\'e4}", "д\nд",
         ""},
        {"a brace too many at the very end", "{\\rtf1 a}}", "a", ""},
        {"text after the end", "{\\rtf1 a} b{\\b c}}", "a", ""},
        {"a NUL before a control word", QByteArray("{\\rtf1 a}\0\\par b}", 17), "a", ""},
        {"an escaped byte after the end", "{\\rtf1 a}\\'41}", "a", ""},
        {"a control symbol after the end", "{\\rtf1 a}\\~b}", "a", ""},
        {"a blank before the control word", "{\\rtf1 a} \\par b}", "a", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(textOf(c.rtf), QString::fromUtf8(c.text)) << c.why;
        EXPECT_EQ(formattedText(RtfReader::read(c.rtf), &RtfReader::Run::bold), QString::fromUtf8(c.bold))
            << c.why;
    }
}

// A file that switches, again and again, to a font whose code page this Qt cannot decode makes no more
// code pages than there are; before, each switch added one.
TEST(RichTextFromElsewhere, SwitchesToAnUnknownCodePageMakeNoNewPages)
{
    QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0\\fcharset0 A;}{\\f1\\fcharset130 B;}{\\f2\\fcharset77 C;}}";
    constexpr int switches = 1000000;
    rtf.reserve(rtf.size() + switches / 2 * 16);
    for (int i = 0; i < switches / 2; ++i)
        rtf += "\\f1\\'41\\f2\\'42\\ansicpg4242";
    rtf += '}';
    (void)RtfCodePage::of(1252);
    const int before = RtfCodePage::madeOnThisThread();
    const QString text = textOf(rtf);
    EXPECT_EQ(text.size(), switches);
    EXPECT_TRUE(text.startsWith(QStringLiteral("ABAB")));
    EXPECT_LE(RtfCodePage::madeOnThisThread(), before + 2);
    for (int number = 0; number < 70000; ++number)
        (void)RtfCodePage::of(number);
    // Every number asked for: no more pages than the reader knows.
    EXPECT_LE(RtfCodePage::madeOnThisThread(), 60);
}

} // namespace
} // namespace plendra::test
