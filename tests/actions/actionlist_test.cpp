/*
 * Checks the text form of an action list, in which "***code***" parts the entries and "***Sepa***"
 * parts an entry's code from its parameter. Splitting and joining must undo each other for any
 * text, while appending is strict and refuses whatever would not split back into the same entries.
 * The tests go from whole lists to single entries and then to appending, whose rules follow from
 * how the splitter finds its separators.
 */
#include "actions/actionlist.h"

#include <gtest/gtest.h>

namespace plendra {
namespace {

const QString CRLF = QStringLiteral("\r\n");

// Separators are found from the left and never overlap. In "A***code*****code***B" the first match
// uses up three of the five asterisks, and the remaining "**code***B" is one asterisk short of
// another separator, so it stays text. An empty list has no entries, but a lone separator has two
// empty ones.
TEST(ActionList, SplitKeepsEveryEntryInOrder)
{
    const struct
    {
        QString list;
        QStringList entries;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("URL***Sepa***a"), {QStringLiteral("URL***Sepa***a")}},
        {QStringLiteral("A***code***B***code***"), {QStringLiteral("A"), QStringLiteral("B"), QString()}},
        {QStringLiteral("***code***"), {QString(), QString()}},
        {QStringLiteral(" A ***code******code***B"), {QStringLiteral(" A "), QString(), QStringLiteral("B")}},
        {QStringLiteral("A***CODE***B"), {QStringLiteral("A***CODE***B")}},
        {QStringLiteral("***code"), {QStringLiteral("***code")}},
        {QStringLiteral("A***code*****code***B"), {QStringLiteral("A"), QStringLiteral("**code***B")}},
        {QStringLiteral("M***Sepa***one\r\ntwo***code***PNT***Sepa***"),
         {QStringLiteral("M***Sepa***one\r\ntwo"), QStringLiteral("PNT***Sepa***")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        EXPECT_EQ(splitActionList(c.list), c.entries);
        // Whatever the text, joining its entries gives it back byte for byte.
        EXPECT_EQ(joinActionList(splitActionList(c.list)), c.list);
    }
}

// An empty list gives an empty text here, though splitting it gives no entry at all, so the result
// alone does not tell an empty list from an empty first entry.
TEST(ActionList, TheFirstEntryIsTheTextBeforeTheFirstSeparator)
{
    EXPECT_EQ(firstActionEntry(QString()), QString());
    EXPECT_EQ(firstActionEntry(QStringLiteral("jump***Sepa***3***code***end***Sepa***")),
              QStringLiteral("jump***Sepa***3"));
    EXPECT_EQ(firstActionEntry(QStringLiteral("***code***x")), QString());
    EXPECT_EQ(firstActionEntry(QStringLiteral("PNT***Sepa***")), QStringLiteral("PNT***Sepa***"));
}

TEST(ActionList, AnEntrySplitsIntoCodeAndParameter)
{
    const struct
    {
        QString entry, code, parameter;
        // Needed because the parameter cannot tell: "PNT***Sepa***" and "justcode" both give an
        // empty one, and only the first has a separator.
        bool separator;
    } cases[] = {
        {QStringLiteral("PNT***Sepa***"), QStringLiteral("PNT"), QString(), true},
        {QStringLiteral("URL***Sepa***a b "), QStringLiteral("URL"), QStringLiteral("a b "), true},
        {QStringLiteral("X***Sepa***a***Sepa***lost"), QStringLiteral("X"), QStringLiteral("a"), true},
        {QStringLiteral("***Sepa***p"), QString(), QStringLiteral("p"), true},
        {QStringLiteral("justcode"), QStringLiteral("justcode"), QString(), false},
        {QString(), QString(), QString(), false},
        {QStringLiteral("url***SEPA***x"), QStringLiteral("url***SEPA***x"), QString(), false},
        {QStringLiteral("endco***Sepa***Are you sure to exit ?\r\n"), QStringLiteral("endco"),
         QStringLiteral("Are you sure to exit ?\r\n"), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        const ActionEntryParts parts = splitActionEntry(c.entry);
        EXPECT_EQ(parts.code, c.code);
        EXPECT_EQ(parts.parameter, c.parameter);
        EXPECT_EQ(parts.hasSeparator, c.separator);
    }
    EXPECT_EQ(composeEntry(QStringLiteral("URL"), QStringLiteral("a")), QStringLiteral("URL***Sepa***a"));
}

// An entry ending in "***code" is refused for what comes next: with a separator behind it the text
// reads "x***code***code***", and the split falls after "x", leaving "code***" in front of the
// next entry. One or two more asterisks at the end shift nothing, but "***cod" cannot complete a
// match. A list with such a tail is refused as well, however good the new entry is.
TEST(ActionList, AppendJoinsWithOneSeparatorAndRefusesWhatWouldNotReadBack)
{
    const QString one = QStringLiteral("URL***Sepa***a");
    const struct
    {
        const char *what;
        QString list, entry;
        std::optional<QString> result; // nothing: refused
    } cases[] = {
        {"first entry alone", QString(), one, one},
        {"second behind one separator", one, QStringLiteral("PNT***Sepa***"),
         one + "***code***PNT***Sepa***"},
        {"line breaks kept", one, "MessageBox***Sepa***a" + CRLF + "b" + CRLF,
         one + "***code***MessageBox***Sepa***a" + CRLF + "b" + CRLF},
        {"after an empty entry", QStringLiteral("A***code***"), one, "A***code******code***" + one},
        {"entry separator inside", one, QStringLiteral("URL***Sepa***x***code***y"), std::nullopt},
        {"second parameter separator", one, QStringLiteral("URL***Sepa***x***Sepa***y"), std::nullopt},
        {"ends in ***code", one, QStringLiteral("URL***Sepa***x***code"), std::nullopt},
        {"ends in ***code*", one, QStringLiteral("URL***Sepa***x***code*"), std::nullopt},
        {"ends in ***code**", QString(), QStringLiteral("URL***Sepa***x***code**"), std::nullopt},
        {"no code separator", one, QStringLiteral("URLx"), std::nullopt},
        {"empty entry", one, QString(), std::nullopt},
        {"list whose tail eats the separator", QStringLiteral("URL***Sepa***x***code"), one, std::nullopt},
        {"ends in ***cod is fine", one, QStringLiteral("URL***Sepa***x***cod"),
         one + "***code***URL***Sepa***x***cod"},
        {"other letter case is text", one, QStringLiteral("URL***Sepa***x***CODE***"),
         one + "***code***URL***Sepa***x***CODE***"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(appendActionEntry(c.list, c.entry), c.result);
        // The check on its own must agree with the append in every case, so that a caller may ask
        // before it appends.
        EXPECT_EQ(entryReadsBack(c.list, c.entry), c.result.has_value());
    }
}

TEST(ActionList, AnAcceptedEntryReadsBackAfterTheNextAppend)
{
    // "***code" at the end of a last entry reads fine alone and breaks at the next append: refused.
    EXPECT_EQ(splitActionList(QStringLiteral("URL***Sepa***x***code")).size(), 1);
    QString list;
    const QStringList entries = {QStringLiteral("EXE***Sepa***data\\a.exe"), QStringLiteral("PNT***Sepa***"),
                                 QStringLiteral("endco***Sepa***Sure ?\r\n")};
    // value() throws on a refused entry, so a refusal cannot pass unnoticed.
    for (const QString &e : entries)
        list = appendActionEntry(list, e).value();
    // Compared only after the last append, when every earlier entry has a separator behind it.
    // "PNT***Sepa***" then runs into "***code***" with six asterisks in a row, and must still come
    // back with its own three.
    EXPECT_EQ(splitActionList(list), entries);
}

} // namespace
} // namespace plendra
