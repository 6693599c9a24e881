/*
 * Checks SeqWriter against text that the tests put together on their own. The writer gives its
 * content both as code page bytes and as text, and the two are compared separately, since the text
 * keeps characters that the bytes cannot. The tests also cover the state between calls: whether a
 * comma is due before the next field, what is left once the bytes are taken, and what a refused
 * field leaves behind.
 */
#include "system/codepage.h"
#include "system/fieldreader.h"
#include "system/seqwriter.h"

#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// Builds the expected form of a text field without the writer, with each double quote as two
// apostrophes. The parameter is a copy because replace() changes it in place.
QString quoted(QString text)
{
    return QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("''")) + QLatin1Char('"');
}

TEST(SeqWriter, AJoinedFieldIsTheFieldOfTheJoinedText)
{
    struct Case
    {
        const char16_t *first;
        int number;
        const char16_t *last;
    };
    const Case cases[] = {
        {u"Arial", 10, u"True"},
        {u"", -2147483633, u""},
        {u"say \"hi\"", 0, u"\"\""},
        {u"\u0416\u00e9\u20ac", 7, u"a\U0001F600b"},
    };
    for (const Case &c : cases) {
        // An empty separator runs the parts together, Arial10True in the first case, and the
        // result must still be one field with a single pair of quotes.
        for (const QStringView separator : {QStringView(u"**wa**"), QStringView(u"##wa##"), QStringView()}) {
            const QString joined = QStringView(c.first).toString() + separator.toString() +
                                   QString::number(c.number) + separator.toString() +
                                   QStringView(c.last).toString();
            SeqWriter plain;
            plain.writeInteger(1).writeText(joined).endRecord();
            SeqWriter parts;
            parts.writeInteger(1)
                .writeJoined(separator, QStringView(c.first), c.number, QStringView(c.last).toString())
                .endRecord();
            EXPECT_EQ(parts.toBytes(), plain.toBytes()) << joined.toStdString();
            EXPECT_EQ(parts.toString(), QStringLiteral("1,") + quoted(joined) + QStringLiteral("\r\n"));
        }
    }
}

// A large page of records, built beside as plain text: the bytes are that text in the code page, and the
// text comes back whole, characters the code page lacks included, however often the bytes grew.
TEST(SeqWriter, ManyRecordsKeepEveryByteAndEveryCharacter)
{
    SeqWriter w;
    QString expected;
    for (int i = 0; i < 2000; ++i) {
        const QString caption = QStringLiteral("Button \"%1\" \U0001F600 \u0416 \u20ac").arg(i);
        const QString bare = QStringLiteral("9.75**wa**\u4e2d%1").arg(i);
        w.writeText(QStringLiteral("obj1"))
            .writeInteger(i)
            .writeText(caption)
            .writeNumber(float(i) * 15.5f)
            .writeFlag(i % 2 == 0)
            .writeEmpty()
            .writeColor(0x8000000Fu);
        ASSERT_TRUE(w.writeBare(bare).ok());
        w.writeJoined(QStringView(u"**wa**"), i, caption).endRecord();
        // Seven significant digits are enough for the numbers here: the largest is 1999 * 15.5 =
        // 30984.5.
        expected += QStringLiteral("\"obj1\",%1,").arg(i) + quoted(caption) + QLatin1Char(',') +
                    QString::number(double(float(i) * 15.5f), 'g', 7) + QLatin1Char(',') +
                    (i % 2 == 0 ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#")) +
                    QStringLiteral(",,-2147483633,") + bare + QLatin1Char(',') +
                    quoted(QString::number(i) + QStringLiteral("**wa**") + caption) + QStringLiteral("\r\n");
    }
    w.writeText(QStringLiteral("Form")).endRecordWithComma();
    expected += QStringLiteral("\"Form\",");

    EXPECT_EQ(w.toString(), expected);
    EXPECT_EQ(w.toBytes(), encodeCp1252(expected));
}

TEST(SeqWriter, TakingTheBytesLeavesAnEmptyWriter)
{
    SeqWriter w;
    w.writeText(QStringLiteral("\u0416")).writeInteger(1);
    // Taking the bytes must drop the kept text and the pending comma as well: otherwise toString()
    // would still give the old character and the next field would start with a comma.
    const QByteArray taken = w.takeBytes();
    EXPECT_EQ(taken, QByteArray("\"?\",1"));
    EXPECT_TRUE(w.isEmpty());
    EXPECT_EQ(w.toString(), QString());
    // The next field opens a record of its own: no comma before it.
    w.writeInteger(2).endRecord();
    EXPECT_EQ(w.toBytes(), QByteArray("2\r\n"));
    EXPECT_EQ(w.toString(), QStringLiteral("2\r\n"));
    EXPECT_EQ(taken, QByteArray("\"?\",1"));
}

TEST(SeqWriter, BareTextThatWouldShiftTheLaterFieldsIsRefused)
{
    for (const QString &bare : {QStringLiteral("9,75"), QStringLiteral("a\"b"), QStringLiteral("a\rb"),
                                QStringLiteral("a\nb"), QStringLiteral(",")}) {
        SeqWriter w;
        w.writeInteger(1);
        // A bare field has no quotes around it, so a comma or line end in it would split it in two
        // on reading. The refusal must leave nothing behind, not even the comma before the field:
        // the 2 then follows the 1 with a single comma.
        const Status written = w.writeBare(bare);
        ASSERT_FALSE(written.ok()) << bare.toStdString();
        EXPECT_EQ(written.error().number, 5);
        w.writeInteger(2).endRecord();
        // Nothing of the refused field: the record still has its two fields.
        EXPECT_EQ(w.toBytes(), QByteArray("1,2\r\n"));
    }
    SeqWriter w;
    EXPECT_TRUE(w.writeBare(QStringLiteral("9.75**wa**Arial")).ok());
    EXPECT_EQ(w.toBytes(), QByteArray("9.75**wa**Arial"));
}

} // namespace
} // namespace plendra::test
