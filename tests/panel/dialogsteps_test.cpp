// What the style dialogs share: their colour dialog, their number boxes, QuoteDoubling.
#include "panel/dialogs/dialogsteps.h"
#include "toolkit/quotedoubling.h"
#include "toolkit/textbox.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace plendra::test {
namespace {

// Scripted dialogs: each chooseColor call records the colour it is opened on, then hands out the
// next answer in line, where nullopt stands for Cancel. The other dialogs come back as if
// cancelled.
class RecordingColors final : public CommonDialogs
{
public:
    std::optional<QString> openFile(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> saveFile(const QString &, const QString &, const QString &,
                                    const QString &) override
    {
        return {};
    }
    std::optional<quint32> chooseColor(quint32 initial) override
    {
        starts.push_back(initial);
        // A test must queue one answer for each opening, since front() on an empty vector is
        // undefined.
        auto answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::optional<FontChoice> chooseFont(const FontChoice &) override { return {}; }
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return {}; }

    std::vector<std::optional<quint32>> answers;
    std::vector<quint32> starts;
};

TEST(DialogColors, OpenOnTheLastConfirmedColourAndCancelGivesNothing)
{
    RecordingColors colors;
    colors.answers = {std::nullopt, 0x00FF00, std::nullopt, 0x0000FF};
    CommonDialog holder(colors);
    EXPECT_FALSE(dialogs::chooseColor(holder));
    EXPECT_EQ(dialogs::chooseColor(holder), 0x00FF00u);
    EXPECT_FALSE(dialogs::chooseColor(holder));
    EXPECT_EQ(dialogs::chooseColor(holder), 0x0000FFu);
    // The one holder carries the colour between calls. A cancel leaves it alone, so the second
    // opening still starts at 0; the confirmed 0x00FF00 then starts both the third, cancelled, and
    // the fourth.
    EXPECT_EQ(colors.starts, (std::vector<quint32>{0, 0, 0x00FF00, 0x00FF00}));
    EXPECT_EQ(holder.Color, 0x0000FFu);
}

TEST(DialogNumbers, OnlyWholeNumbersCount)
{
    // Signs, spaces, points and exponents give no number, while leading zeros are dropped: "007"
    // is 7. Digits too large for an int are still a number, capped at 1000000000.
    const struct
    {
        const char *text;
        std::optional<int> value;
    } rows[] = {{"", std::nullopt},
                {"0", 0},
                {"25", 25},
                {"007", 7},
                {"1e2", std::nullopt},
                {"-3", std::nullopt},
                {" 4", std::nullopt},
                {"4.5", std::nullopt},
                {"99999999999", 1000000000}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(dialogs::wholeNumber(QString::fromLatin1(row.text)), row.value);
    }
    for (int key : {8, int('0'), int('9')}) {
        int k = key;
        dialogs::digitsOnly(k);
        EXPECT_EQ(k, key);
    }
    // A refused key becomes 0. Enter (13) is refused too; of the control keys tried here only
    // Backspace (8) passes.
    for (int key : {int('a'), int('-'), int('.'), int(' '), 13}) {
        int k = key;
        dialogs::digitsOnly(k);
        EXPECT_EQ(k, 0);
    }
}

TEST(QuoteDoubling, RewritesOnlyTextWithAQuoteAndKeepsTheCaretWhereTheUserTyped)
{
    TextBox box;
    int changes = 0;
    // The rewrite sets the text and so raises Change again from inside this handler. The nested
    // call finds no quote left and changes nothing, which ends the recursion.
    QObject::connect(&box, &TextBox::Change, &box, [&] {
        ++changes;
        QuoteDoubling::apply(box, QuoteDoubling::Caret::WhereTyped);
    });
    QTest::keyClicks(box.editor(), QStringLiteral("ab"));
    EXPECT_EQ(box.Text(), "ab");
    (void)box.setSelStart(1);
    QTest::keyClicks(box.editor(), QStringLiteral("\""));
    EXPECT_EQ(box.Text(), "a''b");
    // The quote typed at 1 puts the caret at 2. One character became two before it, so it moves on
    // to 3, between the apostrophes and the b.
    EXPECT_EQ(box.SelStart(), 3);
    EXPECT_EQ(QuoteDoubling::applied(QStringLiteral("\"x\"")), "''x''");
    // Three typed keys, one rewrite: four changes in all.
    EXPECT_EQ(changes, 4);
}

} // namespace
} // namespace plendra::test
