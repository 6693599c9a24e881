/*
 * Checks a list of text rows that is filled from one string cut at a separator and joined back
 * with any separator. The first test takes strings through cutting and joining, the second edits a
 * list beside copies of it and compares the rows. Both read the rows through `rowsOf`, which asks
 * for each index below the count.
 */
#include "toolkit/hiddenlist.h"

#include <gtest/gtest.h>

namespace plendra::test {
namespace {

const QString kSep = QStringLiteral("***code***");

QStringList rowsOf(const HiddenList &list)
{
    QStringList rows;
    for (int i = 0; i < list.ListCount(); ++i)
        rows << list.List(i);
    return rows;
}

TEST(HiddenList, JoinedTextGivesItsPiecesAndJoinsBackToItself)
{
    // An empty text gives no rows, yet a separator alone gives two empty ones: n separators found
    // make n + 1 rows.
    const struct
    {
        const char *text;
        QStringList rows;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a***code***", {"a", ""}},
        {"***code***", {"", ""}},
        {"a***code******code***b", {"a", "", "b"}},
        // Found from the start: the second separator overlaps the first and is no separator.
        {"***code***code***", {"", "code***"}},
        {"x***code***y***code***z", {"x", "y", "z"}},
    };
    for (const auto &c : cases) {
        HiddenList list;
        list.setJoined(QString::fromLatin1(c.text), kSep);
        EXPECT_EQ(rowsOf(list), c.rows) << c.text;
        EXPECT_EQ(list.joined(kSep), QString::fromLatin1(c.text)) << c.text;
        // An index just past the end or below zero reads as empty text, the same answer an empty
        // row gives, so only `ListCount` tells them apart.
        EXPECT_TRUE(list.List(list.ListCount()).isEmpty());
        EXPECT_TRUE(list.List(-1).isEmpty());
    }
}

TEST(HiddenList, EditsChangeOnlyTheirOwnCopyAndJoinTheRowsLeft)
{
    HiddenList list;
    list.setJoined(QStringLiteral("a,b,c,d"), QStringLiteral(","));
    const HiddenList before = list;
    EXPECT_TRUE(list.sameRows(before));

    ASSERT_TRUE(list.RemoveItem(1).ok());
    EXPECT_EQ(rowsOf(list), (QStringList{"a", "c", "d"}));
    EXPECT_EQ(rowsOf(before), (QStringList{"a", "b", "c", "d"}));
    EXPECT_FALSE(list.sameRows(before));
    EXPECT_EQ(list.joined(QStringLiteral(",")), QStringLiteral("a,c,d"));
    EXPECT_EQ(list.joined(QStringLiteral("; ")), QStringLiteral("a; c; d"));

    // The same removal on the copy makes the same rows, though each removed its own.
    HiddenList copy = before;
    ASSERT_TRUE(copy.RemoveItem(1).ok());
    EXPECT_TRUE(copy.sameRows(list));

    // Rows of their own from here on, in their places.
    ASSERT_TRUE(list.AddItem(QStringLiteral("x"), 1).ok());
    ASSERT_TRUE(list.AddItem(QStringLiteral("end")).ok());
    EXPECT_EQ(rowsOf(list), (QStringList{"a", "x", "c", "d", "end"}));
    EXPECT_EQ(list.joined(QStringLiteral(",")), QStringLiteral("a,x,c,d,end"));
    // The order matters: taking row 1 from a, x, c, d, end moves "end" from index 4 to 3, where
    // the next call removes it.
    ASSERT_TRUE(list.RemoveItem(1).ok());
    ASSERT_TRUE(list.RemoveItem(3).ok());
    EXPECT_TRUE(list.sameRows(copy));
    EXPECT_TRUE(copy.sameRows(list));

    // With three rows left, 4 is beyond even the place after the last row, and 3 is already too
    // far for a removal.
    EXPECT_EQ(list.AddItem(QStringLiteral("far"), 4).error().number, 5);
    EXPECT_EQ(list.RemoveItem(3).error().number, 5);
    EXPECT_EQ(list.RemoveItem(-1).error().number, 5);
    EXPECT_EQ(list.ListCount(), 3);

    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_TRUE(list.joined(QStringLiteral(",")).isEmpty());
    ASSERT_TRUE(list.AddItem(QStringLiteral("only")).ok());
    EXPECT_EQ(list.joined(QStringLiteral(",")), QStringLiteral("only"));
}

} // namespace
} // namespace plendra::test
