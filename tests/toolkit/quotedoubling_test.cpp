/*
 * Checks that each double quote in a text box turns into two apostrophes while the caret stays
 * where a typist expects it. The fixture applies the change from the box's own Change signal, so
 * writes by code and typed keys take the same path, once for each kind of box.
 */
#include "toolkit/quotedoubling.h"
#include "toolkit/textbox.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// A box that doubles quotes on every change, as the program's text boxes do; single- and multi-line.
class QuoteDoublingBox : public ::testing::TestWithParam<bool>
{
protected:
    QuoteDoublingBox()
    {
        box.setMultiLine(GetParam());
        QObject::connect(&box, &TextBox::Change, [this] {
            ++changes;
            // A rewrite that raises Change again comes back here with no double quotes left, so
            // the nesting stops.
            QuoteDoubling::apply(box);
        });
    }
    void typeAt(int caret, const QString &keys)
    {
        box.show();
        QApplication::setActiveWindow(&box);
        box.editor()->setFocus();
        ASSERT_TRUE(box.setSelStart(caret).ok());
        QTest::keyClicks(box.editor(), keys);
    }
    TextBox box;
    int changes = 0;
};

INSTANTIATE_TEST_SUITE_P(SingleAndMulti, QuoteDoublingBox, ::testing::Values(false, true));

TEST(QuoteDoubling, EveryDoubleQuoteBecomesTwoApostrophes)
{
    EXPECT_EQ(QuoteDoubling::applied(QStringLiteral("a\"b\"\"c")), "a''b''''c");
    EXPECT_EQ(QuoteDoubling::applied(QStringLiteral("it's")), "it's");
    EXPECT_EQ(QuoteDoubling::applied(QString()), "");
}

TEST_P(QuoteDoublingBox, AQuoteTypedMidTextLeavesTheCaretAfterTheApostrophes)
{
    box.setText(QStringLiteral("ab\"cd"));
    ASSERT_EQ(box.Text(), "ab''cd");
    // The quote makes ab''''cd with the caret at 6, after the new pair, so the x lands there and
    // moves it to 7.
    typeAt(4, QStringLiteral("\"x"));
    EXPECT_EQ(box.Text(), "ab''''xcd");
    EXPECT_EQ(box.SelStart(), 7);
}

TEST_P(QuoteDoublingBox, AWriteByCodePutsTheCaretAtTheEnd)
{
    box.setText(QStringLiteral("say \"hi\" now"));
    EXPECT_EQ(box.Text(), "say ''hi'' now");
    EXPECT_EQ(box.SelStart(), int(box.Text().size()));
}

TEST_P(QuoteDoublingBox, ATextWithoutQuotesIsNotRewritten)
{
    box.setText(QStringLiteral("plain"));
    ASSERT_TRUE(box.setSelStart(2).ok());
    // Cleared here because `setText` has already counted a change; only the typed key should
    // count.
    changes = 0;
    typeAt(2, QStringLiteral("X"));
    EXPECT_EQ(box.Text(), "plXain");
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace plendra::test
