// What a field keeps of a value holding its separators: the value kept reads back as itself through
// the readers of the page file and of action lists, wherever the separator stood in it.
#include "actions/actionlist.h"
#include "system/fieldreader.h"
#include "system/fieldseparators.h"

#include <gtest/gtest.h>

namespace plendra::test {
namespace {

struct KeptCase
{
    const char *typed;
    const char *kept;
};

TEST(FieldSeparators, APageSubFieldKeepsNoSeparatorItsReaderWouldFind)
{
    const FieldSeparators &field = FieldSeparators::pageSubField();
    const KeptCase cases[] = {
        {"Menu**wa**Two", "MenuTwo"},
        {"**wa**", ""},
        {"**w**wa**a**", ""}, // the pieces around a removed one join into another
        {"Z**wa*", "Z"},      // "**wa*" and the next separator's "*" make one
        {"Ab*", "Ab*"},       // the separator after it is still found where it stands
        {"wa**x**w", "wa**x**w"},
        {"My ''menu'' ##wa## ***code***", "My ''menu'' ##wa## ***code***"},
        {"", ""},
    };
    for (const KeptCase &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        const QString kept = field.kept(typed);
        EXPECT_EQ(kept, QString::fromUtf8(c.kept));
        EXPECT_EQ(field.heldIn(typed), kept != typed);
        EXPECT_FALSE(field.heldIn(kept));
        // As the page record's field 2 holds it: the value, then the reserved parts.
        const QString joined = kept + separator::kSubField + QStringLiteral("x") + separator::kSubField;
        EXPECT_EQ(subField(joined, 1), kept);
        EXPECT_EQ(subField(joined, 2), QStringLiteral("x"));
    }
}

TEST(FieldSeparators, TheMovieEndListKeepsOutTheSeparatorBeforeThePassword)
{
    const FieldSeparators &field = FieldSeparators::movieEndActions();
    for (const char *list : {"URL***Sepa***a##wa##b", "MSG***Sepa***x##wa#", "##wa##"}) {
        SCOPED_TRACE(list);
        EXPECT_TRUE(field.heldIn(QString::fromUtf8(list)));
        const QString kept = field.kept(QString::fromUtf8(list));
        EXPECT_EQ(
            subField(kept + separator::kFormSubField + QStringLiteral("123"), 1, separator::kFormSubField),
            kept);
    }
    EXPECT_FALSE(field.heldIn(QStringLiteral("URL***Sepa***a#wa#b**wa**")));
}

TEST(FieldSeparators, AnActionParameterKeptReadsBackAlsoWithAnEntryAfterIt)
{
    const FieldSeparators &field = FieldSeparators::actionParameter();
    const KeptCase cases[] =
        {
            {"a***code***b", "ab"},     {"a***Sepa***b", "ab"},
            {"code***x", "x"}, // "***Sepa***" before it ends in "***"
            {"*code***x", "x"},         {"**code***x", "x"},
            {"x***code**", "x"}, // the next entry's "***code***" would be found in it
            {"x***cod", "x***cod"},     {"***co***code***de***", ""},
            {"setup.exe", "setup.exe"}, {"*a*b*", "*a*b*"},
        };
    for (const KeptCase &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString kept = field.kept(QString::fromUtf8(c.typed));
        EXPECT_EQ(kept, QString::fromUtf8(c.kept));
        const QString entry = composeEntry(QStringLiteral("EXE"), kept);
        EXPECT_TRUE(entryReadsBack(QString(), entry));
        EXPECT_TRUE(entryReadsBack(QStringLiteral("PNT***Sepa***"), entry));
    }
}

TEST(FieldSeparators, TheCaretMovesBackByWhatWasRemovedBeforeIt)
{
    const FieldSeparators &field = FieldSeparators::pageSubField();
    int caret = 7; // after "ab**wa*"
    EXPECT_EQ(field.kept(QStringLiteral("ab**wa**cd"), &caret), "abcd");
    EXPECT_EQ(caret, 2);
    caret = 10;
    EXPECT_EQ(field.kept(QStringLiteral("ab**wa**cd"), &caret), "abcd");
    EXPECT_EQ(caret, 4);
    caret = 1;
    EXPECT_EQ(field.kept(QStringLiteral("ab**wa**cd"), &caret), "abcd");
    EXPECT_EQ(caret, 1);
    // A field read whole keeps everything.
    EXPECT_EQ(FieldSeparators::wholeText().kept(QStringLiteral("a**wa**b***code***")), "a**wa**b***code***");
}

} // namespace
} // namespace plendra::test
