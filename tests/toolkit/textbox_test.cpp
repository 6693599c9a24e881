/*
 * Drives TextBox both through its own methods and through simulated keys and mouse events on the
 * widget that editor() returns, then compares text, selection and signals. The parameterized tests
 * run once with a QLineEdit inside and once with a QPlainTextEdit; the later ones cover what one
 * kind does or what settings change. Positions given to the box count a line break as two
 * characters, while the plain-text editor's own cursor counts it as one, so the multi-line tests
 * work with two sets of numbers. Tests that type show the box and give it focus first in most
 * cases, and place the caret before typing where it matters.
 */
#include "toolkit/controlevents.h"
#include "toolkit/textbox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace plendra::test {
namespace {

// Both kinds of box must behave alike.
class TextBoxKinds : public ::testing::TestWithParam<bool>
{
protected:
    // The kind is chosen before a test body runs, so editor() already returns the widget that
    // matches GetParam().
    TextBoxKinds() { box.setMultiLine(GetParam()); }
    TextBox box;
};

INSTANTIATE_TEST_SUITE_P(SingleAndMulti, TextBoxKinds, ::testing::Values(false, true));

TEST_P(TextBoxKinds, SelectionReadsAndWritesStartLengthAndText)
{
    box.setText(QStringLiteral("Hello world"));
    // Position 6 is the "w". Setting the start also collapses the selection, so the length reads 0
    // until it is set.
    ASSERT_TRUE(box.setSelStart(6).ok());
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelLength(), 0);
    ASSERT_TRUE(box.setSelLength(5).ok());
    EXPECT_EQ(box.SelStart(), 6);
    EXPECT_EQ(box.SelLength(), 5);
    EXPECT_EQ(box.SelText(), QStringLiteral("world"));

    // Replacing the selection leaves an empty one behind the new text: 6 + 5 = 11.
    box.setSelText(QStringLiteral("there"));
    EXPECT_EQ(box.Text(), QStringLiteral("Hello there"));
    EXPECT_EQ(box.SelStart(), 11);
    EXPECT_EQ(box.SelLength(), 0);

    // Past the end stops at the end; a negative value is refused and changes nothing.
    ASSERT_TRUE(box.setSelStart(99).ok());
    EXPECT_EQ(box.SelStart(), 11);
    ASSERT_TRUE(box.setSelStart(2).ok());
    // From 2 only nine of the eleven characters remain, so a length of 99 selects those nine.
    ASSERT_TRUE(box.setSelLength(99).ok());
    EXPECT_EQ(box.SelText(), QStringLiteral("llo there"));
    EXPECT_EQ(box.setSelStart(-1).error().number, 380);
    EXPECT_EQ(box.setSelLength(-1).error().number, 380);
    EXPECT_EQ(box.SelStart(), 2);
}

TEST_P(TextBoxKinds, ChangeOnEveryChangeByCodeOrTypingAndNeverForTheSameText)
{
    QSignalSpy changes(&box, &TextBox::Change);
    box.setText(QStringLiteral("abc"));
    box.setText(QStringLiteral("abc"));
    // The second setText brings the same text and must stay silent.
    EXPECT_EQ(changes.count(), 1);
    box.show();
    box.setFocus();
    ASSERT_TRUE(box.setSelStart(3).ok());
    QTest::keyClicks(box.editor(), QStringLiteral("de"));
    EXPECT_EQ(box.Text(), QStringLiteral("abcde"));
    // One signal from setText plus one for each of the two typed characters.
    EXPECT_EQ(changes.count(), 3);
}

// A text of megabytes (a caption shown for editing) is held whole, but the editor lays out only its
// beginning and takes no typing, which would cut the rest; a text of usual length is edited again.
TEST_P(TextBoxKinds, ALongTextIsHeldWholeAndShownAsItsBeginning)
{
    QString text;
    // A line has 36 characters, so the loop stops after 58255 lines, just past 2097152 characters.
    while (text.size() < (2 << 20))
        text += QStringLiteral("A line of a long caption \"quoted\".\r\n");
    QSignalSpy changes(&box, &TextBox::Change);
    box.show();
    box.setText(text);
    EXPECT_EQ(changes.count(), 1);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, megabytes long, on a
    // failure.
    EXPECT_TRUE(box.Text() == text);
    // The count must cover the held text, not the shown part: two quotes a line make 116510, far
    // more than fit in the fewer than 100000 characters the editor shows.
    EXPECT_EQ(box.quoteCount(), int(text.count(QLatin1Char('"'))));
    const QString shown = GetParam() ? qobject_cast<QPlainTextEdit *>(box.editor())->toPlainText()
                                     : qobject_cast<QLineEdit *>(box.editor())->text();
    EXPECT_GT(shown.size(), 1000);
    EXPECT_LT(shown.size(), 100000);
    // The multi-line editor gives "\n" where the text has "\r\n", so only the first 24 characters,
    // which end before the first break, can be compared there.
    EXPECT_TRUE(text.startsWith(GetParam() ? shown.left(24) : shown));
    box.setFocus();
    QTest::keyClicks(box.editor(), QStringLiteral("x"));
    EXPECT_TRUE(box.Text() == text);
    EXPECT_EQ(changes.count(), 1);

    box.setText(QStringLiteral("short"));
    EXPECT_EQ(changes.count(), 2);
    ASSERT_TRUE(box.setSelStart(5).ok());
    QTest::keyClicks(box.editor(), QStringLiteral("er"));
    EXPECT_EQ(box.Text(), QStringLiteral("shorter"));
}

TEST_P(TextBoxKinds, AHandlerRewritingTheTextRunsOnceMoreAndStops)
{
    // The quote doubling of the free-text fields: the handler writes its result back.
    QStringList seen;
    // Writing the text back emits Change from inside the handler. After the quote is typed the
    // outer run sees a" and writes a'', the nested run sees a'' and writes the same text, which
    // emits nothing, and the recursion ends. The caret is then put at the end so that "b" lands
    // behind the doubled quotes.
    QObject::connect(&box, &TextBox::Change, &box, [&] {
        seen << box.Text();
        box.setText(box.Text().replace(QLatin1Char('"'), QLatin1String("''")));
        (void)box.setSelStart(int(box.Text().size()));
    });
    box.show();
    box.setFocus();
    QTest::keyClicks(box.editor(), QStringLiteral("a\"b"));
    EXPECT_EQ(box.Text(), QStringLiteral("a''b"));
    EXPECT_EQ(seen, (QStringList{"a", "a\"", "a''", "a''b"}));
}

TEST(TextBoxLines, LineBreaksCountAsTwoCharacters)
{
    TextBox box;
    box.setMultiLine(true);
    box.setText(QStringLiteral("one\r\ntwo\r\nthree"));
    EXPECT_EQ(box.Text(), QStringLiteral("one\r\ntwo\r\nthree"));
    // 3 + 2 + 3 + 2 + 5, with both breaks counted as two.
    EXPECT_EQ(box.Text().size(), 15);
    ASSERT_TRUE(box.setSelStart(5).ok());
    ASSERT_TRUE(box.setSelLength(3).ok());
    EXPECT_EQ(box.SelText(), QStringLiteral("two"));
    // A selection may begin with a break: 3 to 8 takes "\r\n" and "two".
    ASSERT_TRUE(box.setSelStart(3).ok());
    ASSERT_TRUE(box.setSelLength(5).ok());
    EXPECT_EQ(box.SelText(), QStringLiteral("\r\ntwo"));
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(box.SelLength(), 5);
    // A box made multi-line later keeps its text.
    TextBox later;
    later.setText(QStringLiteral("x"));
    later.setMultiLine(true);
    EXPECT_EQ(later.Text(), QStringLiteral("x"));
    EXPECT_NE(qobject_cast<QPlainTextEdit *>(later.editor()), nullptr);
}

// A multi-line box follows each edit of its editor rather than reading the text whole: after every kind
// of edit the text, the selection and the quote count must be what the editor's whole text gives.
TEST(TextBoxLines, TheTextFollowsEveryKindOfEdit)
{
    TextBox box;
    box.setMultiLine(true);
    box.show();
    box.setFocus();
    auto *plain = qobject_cast<QPlainTextEdit *>(box.editor());
    ASSERT_NE(plain, nullptr);
    QSignalSpy changes(&box, &TextBox::Change);
    box.setText(QStringLiteral("one\r\ntwo \"2\"\r\nthree"));
    // The yardstick is read afresh from the editor. toPlainText() gives "\n" for a paragraph break
    // and for a line separator alike, and a blank for a no-break space.
    const auto whole = [&] { return plain->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")); };
    const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(plain, k, m); };
    // Takes an editor position, not a box position: the "t" of "two" is 4 here but 5 for SelStart.
    const auto caret = [&](int position) {
        QTextCursor c = plain->textCursor();
        c.setPosition(position);
        plain->setTextCursor(c);
    };
    const auto select = [&](int from, int to) {
        QTextCursor c = plain->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        plain->setTextCursor(c);
    };
    // Each edit starts from the text and caret the one before it left, so the order of the list
    // matters. The expected text and start are in the box's terms, with breaks as two characters.
    struct Edit
    {
        const char *what;
        std::function<void()> run;
        QString text;
        int selStart;
    };
    // An expected text of "?" or a negative start is not checked (undo's steps are the editor's own).
    const std::vector<Edit> edits = {
        {"Return in the middle of a line",
         [&] {
             // Between "t" and "w". Afterwards the caret follows two breaks: 3 + 2 + 1 + 2 = 8.
             caret(5);
             key(Qt::Key_Return);
         },
         QStringLiteral("one\r\nt\r\nwo \"2\"\r\nthree"), 8},
        {"Backspace over a line break", [&] { key(Qt::Key_Backspace); },
         QStringLiteral("one\r\ntwo \"2\"\r\nthree"), 6},
        {"Delete at the end of a line",
         [&] {
             caret(3);
             key(Qt::Key_Delete);
         },
         QStringLiteral("onetwo \"2\"\r\nthree"), 3},
        {"a paste of lines", [&] { plain->insertPlainText(QStringLiteral("A\r\nB\nC")); },
         QStringLiteral("oneA\r\nB\r\nCtwo \"2\"\r\nthree"), 10},
        {"typing over a selection across lines",
         [&] {
             // Takes out "eA", "B" and "Ct" with the two breaks between them, leaving "on" in
             // front of the typed characters.
             select(2, 9);
             QTest::keyClicks(plain, QStringLiteral("x\""));
         },
         QStringLiteral("onx\"wo \"2\"\r\nthree"), 4},
        {"undo", [&] { plain->undo(); }, QStringLiteral("?"), -1},
        {"redo", [&] { plain->redo(); }, QStringLiteral("onx\"wo \"2\"\r\nthree"), -1},
        {"Shift+Return, a line separator",
         [&] {
             // The end of the first line. The separator stays inside the paragraph, yet must read
             // as "\r\n" and move the start from 10 to 12.
             caret(10);
             key(Qt::Key_Return, Qt::ShiftModifier);
         },
         QStringLiteral("onx\"wo \"2\"\r\n\r\nthree"), 12},
        {"typing after a line separator",
         [&] {
             // Between "h" and "r" of "three", with a separator and a paragraph break before it:
             // editor position 16 after typing is 18 for the box.
             caret(14);
             QTest::keyClicks(plain, QStringLiteral("yz"));
         },
         QStringLiteral("onx\"wo \"2\"\r\n\r\nthyzree"), 18},
        {"the separator taken away again",
         [&] {
             caret(11);
             key(Qt::Key_Backspace);
         },
         QStringLiteral("onx\"wo \"2\"\r\nthyzree"), 10},
        {"a no-break space reads as a blank",
         [&] {
             caret(0);
             plain->insertPlainText(QString(QChar::Nbsp));
         },
         QStringLiteral(" onx\"wo \"2\"\r\nthyzree"), 1},
        {"everything selected and deleted",
         [&] {
             plain->selectAll();
             key(Qt::Key_Delete);
         },
         QString(), 0},
    };
    for (const Edit &edit : edits) {
        const int before = int(changes.count());
        const QString was = box.Text();
        edit.run();
        EXPECT_EQ(box.Text(), whole()) << edit.what;
        if (edit.text != QLatin1String("?")) {
            EXPECT_EQ(box.Text(), edit.text) << edit.what;
        }
        if (edit.selStart >= 0) {
            EXPECT_EQ(box.SelStart(), edit.selStart) << edit.what;
        }
        EXPECT_EQ(box.quoteCount(), int(box.Text().count(QLatin1Char('"')))) << edit.what;
        // Change must come exactly when the text differs; how many signals an edit emits is left
        // open, since some edits type two characters.
        EXPECT_EQ(changes.count() > before, box.Text() != was) << edit.what;
        // Every place in the text maps to the editor and back; the editor's caret is kept for the next edit.
        const QTextCursor kept = plain->textCursor();
        for (int at = 0; at <= box.Text().size(); ++at) {
            ASSERT_TRUE(box.setSelStart(at).ok());
            // A position between "\r" and "\n" has no counterpart in the editor and falls back to
            // before the break: in "one\r\ntwo", 4 reads as 3.
            const bool insideBreak = at > 0 && box.Text().at(at - 1) == QLatin1Char('\r');
            EXPECT_EQ(box.SelStart(), insideBreak ? at - 1 : at) << edit.what << " at " << at;
        }
        // The loop has moved the caret to the end; the Backspace edit, for one, relies on where
        // Return left it.
        plain->setTextCursor(kept);
    }
}

TEST(TextBoxLines, TypingTakenBackByMaxLengthIsNoChange)
{
    TextBox box;
    box.setMultiLine(true);
    box.show();
    box.setFocus();
    box.setText(QStringLiteral("ab\r\nc"));
    // The text is already full, as its break counts as two: 2 + 2 + 1 = 5.
    box.setMaxLength(5);
    QSignalSpy changes(&box, &TextBox::Change);
    QTest::keyClicks(box.editor(), QStringLiteral("x"));
    QTest::keyClick(box.editor(), Qt::Key_Return);
    EXPECT_EQ(box.Text(), QStringLiteral("ab\r\nc"));
    EXPECT_EQ(changes.count(), 0);
    QTest::keyClick(box.editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box.editor(), Qt::Key_Backspace);
    QTest::keyClicks(box.editor(), QStringLiteral("de"));
    EXPECT_EQ(box.Text(), QStringLiteral("ab\r\nd"));
    // Backspace and "d" count; "e" would be the sixth character and is taken back without a
    // signal.
    EXPECT_EQ(changes.count(), 2);
}

TEST(TextBoxSettings, LockedMaxLengthAndPassword)
{
    TextBox box;
    box.show();
    box.setFocus();
    box.setMaxLength(3);
    QTest::keyClicks(box.editor(), QStringLiteral("abcdef"));
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    box.setLocked(true);
    QTest::keyClicks(box.editor(), QStringLiteral("x"));
    EXPECT_EQ(box.Text(), QStringLiteral("abc"));
    box.setPasswordChar(QStringLiteral("*"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(box.editor())->echoMode(), QLineEdit::Password);

    TextBox multi;
    multi.setMultiLine(true);
    multi.show();
    multi.setFocus();
    multi.setMaxLength(4);
    QTest::keyClicks(multi.editor(), QStringLiteral("123456"));
    EXPECT_EQ(multi.Text(), QStringLiteral("1234"));
}

// A box with a password character shows that character for each one typed: drawn exactly as a plain
// box holding that many of it. A new character, or none, takes effect at once.
TEST(TextBoxSettings, ThePasswordCharacterIsTheOneShown)
{
    // Both boxes get the same size, so that their images can be compared pixel by pixel.
    const auto drawn = [](TextBox &box) {
        box.resize(120, 22);
        box.show();
        return box.grab().toImage();
    };
    for (const QString &character : {QStringLiteral("*"), QStringLiteral("#"), QStringLiteral("x")}) {
        SCOPED_TRACE(character.toStdString());
        TextBox hidden;
        hidden.setPasswordChar(character);
        QTest::keyClicks(hidden.editor(), QStringLiteral("ab1"));
        EXPECT_EQ(hidden.Text(), QStringLiteral("ab1"));
        // displayText() is what the line edit paints, whereas Text() must still give what was
        // typed.
        EXPECT_EQ(qobject_cast<QLineEdit *>(hidden.editor())->displayText(), character.repeated(3));
        TextBox plain;
        plain.setText(character.repeated(3));
        EXPECT_EQ(drawn(hidden), drawn(plain));
    }
    TextBox box;
    box.setText(QStringLiteral("ab"));
    box.setPasswordChar(QStringLiteral("*"));
    box.setPasswordChar(QStringLiteral("%"));
    auto *line = qobject_cast<QLineEdit *>(box.editor());
    EXPECT_EQ(line->displayText(), QStringLiteral("%%"));
    box.setPasswordChar(QString());
    EXPECT_EQ(line->displayText(), QStringLiteral("ab"));
    // A box that becomes multi-line and single-line again keeps its character.
    box.setPasswordChar(QStringLiteral("*"));
    box.setMultiLine(true);
    box.setMultiLine(false);
    // The editor is asked for again because switching the kind changes the widget behind it.
    EXPECT_EQ(qobject_cast<QLineEdit *>(box.editor())->displayText(), QStringLiteral("**"));
}

TEST(TextBoxEvents, MouseAndKeysOfTheEditorAreTheBoxs)
{
    for (bool multi : {false, true}) {
        QWidget page;
        // Declared after its parent so that it is destroyed first; otherwise the page would delete
        // a box that lives on the stack.
        TextBox box(&page);
        box.setMultiLine(multi);
        ASSERT_TRUE(box.Move(150, 150, 1500, 600).ok());
        page.show();
        QSignalSpy downs(box.events(), &ControlEvents::MouseDown);
        QSignalSpy dbl(box.events(), &ControlEvents::DblClick);
        int keys = 0;
        QObject::connect(box.events(), &ControlEvents::KeyDown, &box, [&](int &, int) { ++keys; });
        // A QPlainTextEdit receives mouse events on its viewport, while keys go to the editor
        // itself.
        QWidget *target = multi ? static_cast<QPlainTextEdit *>(box.editor())->viewport() : box.editor();
        // The point is chosen in the box's coordinates and mapped to the target. The expected 300
        // and 150 follow from 20 and 10 at 15 twips a pixel.
        const QPoint at = target->mapFrom(&box, QPoint(20, 10));
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        // The double click may add presses of its own, so only the first one is examined, and it
        // must exist before at(0) is read.
        ASSERT_GE(downs.count(), 1);
        EXPECT_FLOAT_EQ(downs.at(0).at(2).toFloat(), 300.f); // from the box's own top left, in twips
        EXPECT_FLOAT_EQ(downs.at(0).at(3).toFloat(), 150.f);
        EXPECT_EQ(dbl.count(), 1);
        box.setFocus();
        QTest::keyClick(box.editor(), Qt::Key_F12);
        // One key press must be reported once, not a second time by way of the box around the
        // editor.
        EXPECT_EQ(keys, 1) << (multi ? "multi-line" : "single-line");
    }
}

} // namespace
} // namespace plendra::test
