/*
 * Feeds rich text to RichTextBox and RtfReader, from strings and from files, and compares the text
 * and formats that come out. Tests of the view load it with setTextRTF, LoadFile or setFileName
 * and read Text(), where lines end in "\r\n"; tests of the reader join the text of its runs, where
 * they end in "\n". The last tests copy one box into another with copySettingsFrom and check that
 * the two stay apart afterwards. Each test builds its own boxes, but those that read stored
 * samples need PLENDRA_SOURCE_DIR to point at the source tree.
 */
#include "toolkit/richtextbox.h"
#include "toolkit/rtfreader.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// "\fs24" counts half points, so the text is 12 points high. After "\b0" the first blank only ends
// the control word and the second is text, which is why " and " keeps its leading blank. The
// "\*\generator" group must not show.
const QByteArray kSample =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
    "{\\*\\generator Writer 1.0;}\\pard\\plain\\fs24 Caf\\'e9 {\\b bold\\b0  and} "
    "{\\i\\ul it}\\par second \\{line\\}\\line end}";

// A cursor's charFormat() describes the character before its position. Moving to position + 1
// therefore asks about the character at position itself, and there must be one: position has to be
// less than the length of the text.
bool boldAt(const RichTextBox &view, int position)
{
    QTextCursor c(view.document());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    return c.charFormat().fontWeight() >= QFont::Bold;
}

TEST(RichText, ShowsTextAccentsAndBoldOfASmallFile)
{
    RichTextBox view;
    view.setTextRTF(kSample);
    const QString text = view.Text();
    // A line break inside a paragraph reads as a line break too.
    EXPECT_EQ(text, QString::fromUtf8("Café bold and it\r\nsecond {line}\r\nend"));
    // The index comes from toPlainText(), which has one character per line break like the
    // document's own positions. Text() writes two, so an index found there would be too large
    // after the first break.
    const int bold = int(view.toPlainText().indexOf(QStringLiteral("bold")));
    EXPECT_TRUE(boldAt(view, bold));
    EXPECT_FALSE(boldAt(view, bold + 5));
    EXPECT_FALSE(boldAt(view, 0));

    const std::vector<RtfReader::Run> runs = RtfReader::read(kSample);
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, QString::fromUtf8("Café "));
    EXPECT_DOUBLE_EQ(runs[0].points, 12);
    EXPECT_EQ(runs[1].text, QStringLiteral("bold"));
    EXPECT_TRUE(runs[1].bold);
    EXPECT_TRUE(runs[3].italic && runs[3].underline);
}

TEST(RichText, UnicodeCharactersSkipTheirStandIns)
{
    const std::vector<RtfReader::Run> runs =
        RtfReader::read("{\\rtf1 a\\u8364?b\\uc2\\u-3913\\'3f\\'3fc{\\uc0\\u233 d}}");
    QString all;
    for (const auto &run : runs)
        all += run.text;
    EXPECT_EQ(all, QStringLiteral("a\u20ACb\uF0B7c\u00E9d"));
}

TEST(RichText, BrokenInputNeverFails)
{
    RichTextBox view;
    const QByteArray broken[] = {
        "{\\rtf1 {\\b unfinished",
        "{\\rtf1 \\'",
        "{\\rtf1 \\'zz}",
        "{\\rtf1 \\bin999999 abc}",
        "{\\rtf1 \\fs99999999999999999999 big}",
        "{\\rtf1 }}}}}} after",
        "{\\rtf1 \\u-99999999999?x}",
        "{\\rtf",
        QByteArray(100000, '{'),
        QByteArray("{\\rtf1 ") + QByteArray(3000, '{') + "deep" + QByteArray(3000, '}') + "out}",
    };
    // Nothing is compared in this loop; it is enough that each call returns. The extra opening
    // group is never closed, so every input also ends inside an open group.
    for (const QByteArray &data : broken)
        view.setTextRTF(QByteArray("{\\rtf1 ") + data);
    view.setTextRTF(broken[0]);
    EXPECT_EQ(view.Text(), QStringLiteral("unfinished"));
    // 3000 nested groups must still give their text, and the closing braces must lead back far
    // enough for "out" to show as well.
    view.setTextRTF(broken[9]);
    EXPECT_EQ(view.Text(), QStringLiteral("deepout"));
}

// The folder is made anew for each test and removed with it, so files of one test cannot be seen
// by another.
class RichTextFiles : public ::testing::Test
{
protected:
    // The file is closed, and its bytes written out, when f goes out of scope, so a caller can
    // load the returned path at once. A folder within the name must exist already, as opening a
    // file does not create it.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    QTemporaryDir dir;
};

TEST_F(RichTextFiles, AFileThatIsNotRichTextShowsAsPlainText)
{
    // Without "{\rtf" at the start, braces and "\b" are ordinary characters. The lone byte E9 is
    // not valid UTF-8 and must come out as é.
    const QString path = write(QStringLiteral("notes.rtf"), "plain {words}\r\nline \\b two \xe9");
    RichTextBox view;
    ASSERT_TRUE(view.LoadFile(path).ok());
    EXPECT_EQ(view.Text(), QString::fromUtf8("plain {words}\r\nline \\b two é"));
}

TEST_F(RichTextFiles, FileNameLoadsByAStoredPathAndAMissingFileFails)
{
    QDir(dir.path()).mkdir(QStringLiteral("Data"));
    write(QStringLiteral("Data/notes.rtf"), kSample);
    RichTextBox view;
    QSignalSpy changes(&view, &RichTextBox::Change);
    // The stored path has backslashes and other letter case than Data/notes.rtf on disk, and must
    // be found even where the file system tells case apart. FileName() later gives it back as it
    // was written, not as it was found.
    ASSERT_TRUE(view.setFileName(dir.path() + QStringLiteral("\\data\\NOTES.rtf")).ok());
    EXPECT_TRUE(view.Text().startsWith(QString::fromUtf8("Café")));
    EXPECT_EQ(changes.count(), 1);

    // The load fails, so the earlier text and file name must both stay; otherwise the box would
    // show one file under the name of another.
    const Status missing = view.setFileName(dir.filePath(QStringLiteral("none.rtf")));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().number, 75);
    EXPECT_TRUE(view.Text().startsWith(QString::fromUtf8("Café")));
    EXPECT_EQ(view.FileName(), dir.path() + QStringLiteral("\\data\\NOTES.rtf"));
}

// Files as word processors write them in other languages: the "\'hh" bytes are read in the code page of
// the current font's character set, else the document's, and tables show their cells apart.
TEST(RichTextFilesElsewhere, ShowTheirOwnWords)
{
    const struct
    {
        const char *file;
        const char *text;
    } cases[] = {
        {"polish-ansicpg.rtf", "Proszę o ciszę. Zażółć gęślą jaźń.\r\nŁódź, ul. Świętokrzyska 12\r\n"},
        {"polish-fcharset.rtf", "Proszę o ciszę. Zażółć gęślą jaźń.\r\nŁódź, ul. Świętokrzyska 12\r\n"},
        {"russian-ansicpg.rtf",
         "Таблица 1. Съешь же ещё этих мягких французских булок, да выпей чаю.\r\nИтого: 3 строки\r\n"},
        // The font's character set wins over the document's Western code page.
        {"russian-fcharset.rtf",
         "Таблица 1. Съешь же ещё этих мягких французских булок, да выпей чаю.\r\nИтого: 3 строки\r\n"},
        {"chinese-ansicpg.rtf", "测试文件：你好，世界。\r\n第二行，共三列。\r\n"},
        {"chinese-fcharset.rtf", "测试文件：你好，世界。\r\n第二行，共三列。\r\n"},
        // Second bytes written as themselves, "\\" among them.
        {"japanese-ansicpg.rtf", "テスト表示ソフト OK\r\n"},
        {"thai-fcharset.rtf", "ภาษาไทย ทดสอบ\r\n"},
        {"mixed.rtf",
         "Dzień dobry Добрый день i do widzenia до свидания koniec łąki\r\nЕщёJeszczeёжźdźbło\r\n"},
        {"table.rtf",
         "Before the table\r\nKategorie\tErmittlungsart\tStand\t\r\nUmsatz\tgeschätzt\t2024\t\r\n"
         "After the table\r\n"},
        {"nested.rtf", "left\tinner 1\tinner 2\t\r\ninner 3\tinner 4\t\r\n\tright\t\r\nafter\r\n"},
        // The plain text reads the non-breaking space as a space; the hyphen no line breaks at and the
        // one shown only where a line breaks are kept.
        {"special.rtf", "non\u2011breaking, no break, hy\u00ADphen, a—b, 1–2, • item, ‘single’, “double”, "
                        "col\tcol\r\nnext\r\n"},
    };
    const QString folder =
        qEnvironmentVariable("PLENDRA_SOURCE_DIR") + QStringLiteral("/tests/toolkit/richtext/");
    for (const auto &c : cases) {
        // A new box for each file keeps the text of one case from passing for that of the next. A
        // file that fails to load ends the whole test here, while a wrong text lets the remaining
        // cases run.
        RichTextBox view;
        ASSERT_TRUE(view.LoadFile(folder + QLatin1String(c.file)).ok()) << c.file;
        EXPECT_EQ(view.Text(), QString::fromUtf8(c.text)) << c.file;
    }
}

// Reads without a view, so the characters come as the reader gives them: "\par" is a single "\n"
// and a non-breaking space stays U+00A0.
QString readAll(const QByteArray &rtf)
{
    QString all;
    for (const RtfReader::Run &run : RtfReader::read(rtf))
        all += run.text;
    return all;
}

TEST(RichTextFilesElsewhere, CodePageRulesAndTheirFallbacks)
{
    // Byte E4 tells the pages apart: it is д in the Cyrillic page 1251 and ä in the Western and
    // Central European ones. In the "\deff1" case the first E4 takes default font 1 (д), the group
    // switches to font 0 (ä), its end gives font 1 back (д), and "\plain" undoes the last "\f0"
    // (д).
    const struct
    {
        const char *why;
        QByteArray rtf;
        const char *text;
    } cases[] = {
        {"no code page declared", "{\\rtf1\\ansi Caf\\'e9 \\'80}", "Café €"},
        {"a code page unknown by number", "{\\rtf1\\ansi\\ansicpg4242 Caf\\'e9}", "Café"},
        {"a font without a character set takes the document's",
         "{\\rtf1\\ansicpg1251{\\fonttbl{\\f0 A;}{\\f1\\fcharset238 B;}}\\f0\\'e4\\f1\\'e4}", "дä"},
        {"the default character set takes the document's",
         "{\\rtf1\\ansicpg1251{\\fonttbl{\\f0\\fcharset1 A;}}\\f0\\'e4}", "д"},
        {"the Western set over a Cyrillic document",
         "{\\rtf1\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 A;}}\\f0 caf\\'e9}", "café"},
        {"a symbol font's bullet whatever the document's code page",
         "{\\rtf1\\ansicpg1251{\\fonttbl{\\f3\\fcharset2 Symbol;}}\\f3\\'b7}", "•"},
        {"a font table without inner groups, the default font by \\deff",
         "{\\rtf1\\deff1{\\fonttbl\\f0\\fcharset0 A;\\f1\\fcharset204 "
         "B;}\\'e4{\\f0\\'e4}\\'e4\\f0\\plain\\'e4}",
         "дäдд"},
        {"a group's end gives back the font before it",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset238 A;}{\\f1\\fcharset204 B;}}\\f0\\'b3{\\f1\\'b3}\\'b3}", "łіł"},
        {"a font's alternative name defines no font",
         "{\\rtf1\\ansicpg1251{\\fonttbl{\\f0\\fcharset204{\\*\\falt\\f1\\fcharset238 X;}A;}}\\f1\\'e4}",
         "д"},
        {"Big5 by its character set", "{\\rtf1{\\fonttbl{\\f0\\fcharset136 A;}}\\f0\\'b4\\'fa\\'b8\\'d5}",
         "測試"},
        {"Korean by the document's code page", "{\\rtf1\\ansicpg949 \\'c7\\'d1\\'b1\\'b9}", "한국"},
        {"Greek by its character set", "{\\rtf1{\\fonttbl{\\f0\\fcharset161 A;}}\\f0\\'d9\\'ec\\'dd}", "Ωμέ"},
        {"an older code page Qt knows by its short name", "{\\rtf1\\ansicpg865 \\'9b}", "ø"},
        {"bytes written as themselves", "{\\rtf1\\ansicpg1251 \xe4\xe0 \xb2\xe2}", "да Ів"},
        {"stand-ins of a Unicode character count bytes",
         "{\\rtf1\\ansicpg936\\uc2\\u27979\\'b2\\'e2\\'ca\\'d4}", "测试"},
        {"a first byte alone is dropped", "{\\rtf1\\ansicpg936 a\\'b2\\par b\\'b2}", "a\nb"},
        {"a first byte's escaped brace is its second", "{\\rtf1\\ansicpg932 \\'83\\{}", "ボ"},
        {"a non-breaking space", "{\\rtf1 a\\~b}", "a\u00a0b"},
        {"Mac Korean by its character set, two bytes a character",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset79 A;}}\\f0\\'c7\\'d1\\'b1\\'b9}", "한국"},
        {"Mac Simplified Chinese by its character set",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset80 A;}}\\f0\\'b2\\'e2\\'ca\\'d4}", "测试"},
        {"Mac Traditional Chinese by its character set",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset81 A;}}\\f0\\'b4\\'fa\\'b8\\'d5}", "測試"},
        {"Mac Turkish by the document's code page", "{\\rtf1\\ansicpg10081 \\'da}", "Ğ"},
        {"a Mac page this Qt lacks, through the page it was made from", "{\\rtf1\\ansicpg10079 \\'8e}", "é"},
        {"Mac Japanese's own signs", "{\\rtf1\\ansicpg10001 \\'fd\\'fe\\'ff}", "©™…"},
        {"a font's own code page named before its character set",
         "{\\rtf1{\\fonttbl{\\f0\\cpg1251\\fcharset0 A;}}\\f0\\'e4}", "д"},
        {"a font's own double-byte page", "{\\rtf1{\\fonttbl{\\f0\\fcharset0\\cpg936 A;}}\\f0\\'b2\\'e2}",
         "测"},
        {"a font's code page unknown by number",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset204\\cpg4242 A;}}\\f0\\'e4}", "д"},
        {"UTF-8 of four bytes", "{\\rtf1\\ansicpg65001 \\'f0\\'9f\\'98\\'80}", "\U0001F600"},
        {"UTF-8's overlong form", "{\\rtf1\\ansicpg65001 \\'c0\\'afa}", "\uFFFD\uFFFDa"},
        {"UTF-8 of a surrogate", "{\\rtf1\\ansicpg65001 \\'ed\\'a0\\'80}", "\uFFFD\uFFFD\uFFFD"},
        {"UTF-8 past U+10FFFF", "{\\rtf1\\ansicpg65001 \\'f4\\'90\\'80\\'80}", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"UTF-8 cut by a control word", "{\\rtf1\\ansicpg65001 \\'e4\\'b8\\par b}", "\uFFFD\nb"},
        {"UTF-8 cut by a letter", "{\\rtf1\\ansicpg65001 \\'e4b}", "\uFFFDb"},
        {"UTF-8 cut by the file's end", "{\\rtf1\\ansicpg65001 a\\'e4", "a\uFFFD"},
        {"UTF-8 stand-ins of a Unicode character count bytes",
         "{\\rtf1\\ansicpg65001\\uc3\\u20013\\'e4\\'b8\\'adb}", "中b"},
        {"UTF-8 leaves a symbol font its own",
         "{\\rtf1\\ansicpg65001{\\fonttbl{\\f3\\fcharset2 Symbol;}}\\f3\\'b7}", "•"},
    };
    // In the UTF-8 cases, a character that begins well and is cut short gives one U+FFFD for all
    // its bytes, as E4 B8 does. Bytes that can form no character give one each: two for C0 AF,
    // three for ED A0 80.
    for (const auto &c : cases)
        EXPECT_EQ(readAll(c.rtf), QString::fromUtf8(c.text)) << c.why;
}

TEST(RichText, TextRtfReadsBackTheSameTextAndBold)
{
    RichTextBox view;
    view.setTextRTF(kSample);
    RichTextBox copy;
    copy.setTextRTF(view.TextRTF());
    EXPECT_EQ(copy.Text(), view.Text());
    const int bold = int(copy.toPlainText().indexOf(QStringLiteral("bold")));
    EXPECT_TRUE(boldAt(copy, bold));
    EXPECT_FALSE(boldAt(copy, 0));
}

// A new element takes its template's text and formats; typed into, it writes as the template would.
TEST(RichText, AnElementTakesItsTemplatesTextAndTheFormatOfAnEmptyOne)
{
    RichTextBox withText, inOtherFont, emptyBold, emptyPlain;
    withText.setTextRTF(kSample);
    inOtherFont.setFontName(QStringLiteral("Liberation Serif"));
    inOtherFont.setFontSize(14);
    inOtherFont.setTextRTF(kSample);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // An empty document has no character to carry a format, so bold is set both on the empty
    // paragraph and as the format for typing.
    emptyBold.textCursor().setBlockCharFormat(bold);
    emptyBold.setCurrentCharFormat(bold);
    struct Case
    {
        RichTextBox *source;
        bool typedBold;
    } cases[] = {{&withText, false}, {&inOtherFont, false}, {&emptyBold, true}, {&emptyPlain, false}};
    for (const Case &c : cases) {
        RichTextBox element;
        element.copySettingsFrom(*c.source);
        EXPECT_EQ(element.Text(), c.source->Text());
        // The copy must own its document; with a shared one, typing into the element would change
        // the template too.
        EXPECT_NE(element.document(), c.source->document());
        EXPECT_EQ(element.document()->toHtml(), c.source->document()->toHtml());
        if (!c.source->Text().isEmpty()) {
            EXPECT_TRUE(boldAt(element, int(element.toPlainText().indexOf(QStringLiteral("bold")))));
        }
        element.show();
        // The text an element starts with is not an edit the user can undo.
        QTest::keyClick(&element, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(element.Text(), c.source->Text());
        // Text typed at the end takes the format of what stands before it. The sample ends in
        // plain "end", so typing there is not bold although the text has a bold word.
        element.moveCursor(QTextCursor::End);
        QTest::keyClicks(&element, QStringLiteral("typed"));
        EXPECT_TRUE(element.Text().endsWith(QStringLiteral("typed")));
        EXPECT_EQ(boldAt(element, int(element.toPlainText().size()) - 1), c.typedBold)
            << c.source->Text().size();
        EXPECT_EQ(c.source->Text().endsWith(QStringLiteral("typed")), false);
    }
}

// Elements are made from the template's content as it stands at each load, also after an edit that
// changed only formats.
TEST(RichText, EachElementTakesTheTemplatesContentAsItIsThen)
{
    RichTextBox templ;
    templ.setText(QStringLiteral("first"));
    RichTextBox first;
    first.copySettingsFrom(templ);
    templ.setText(QStringLiteral("second"));
    RichTextBox second;
    second.copySettingsFrom(templ);
    // This cursor changes the document directly, not through the box's setText, and leaves the
    // text "second" as it is. A copy remembered by its text alone would miss the new weight.
    QTextCursor all(templ.document());
    all.select(QTextCursor::Document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    all.mergeCharFormat(bold);
    RichTextBox third;
    third.copySettingsFrom(templ);

    EXPECT_EQ(first.Text(), QStringLiteral("first"));
    EXPECT_EQ(second.Text(), QStringLiteral("second"));
    // The second box was filled before the template turned bold, so it must stay plain: a later
    // change to the template does not reach earlier copies.
    EXPECT_FALSE(boldAt(second, 1));
    EXPECT_EQ(third.Text(), QStringLiteral("second"));
    EXPECT_TRUE(boldAt(third, 1));
}

} // namespace
} // namespace plendra::test
