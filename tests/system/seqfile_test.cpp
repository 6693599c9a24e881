/*
 * Checks that records written by SeqWriter and read by FieldReader survive the trip byte for byte.
 * Two sample records of fourteen fields and their expected bytes are shared: the main test writes
 * them, reads them as text, converts each field by a table of types and writes them again. Other
 * tests give the reader cut-off or hand-made bytes, since it finds records by counting fields and
 * takes line ends as separators like commas. The writer keeps its place in a record between calls,
 * so the order of the write calls is the order of the fields.
 */
#include "germanlocale.h"
#include "system/fieldreader.h"
#include "system/numbers.h"
#include "system/seqwriter.h"

#include <gtest/gtest.h>

namespace plendra::test {
namespace {

// Names the conversion that rewrite() applies to a field, because the reader gives text only. Text
// and Empty must stay apart: a quoted empty field and a field with nothing in it both read as an
// empty string.
enum class Type { Text, Integer, Color, Number, Flag, Empty };

// One entry for each field of writeObjectRecord(), in its order: index 8 has nothing between its
// commas, index 12 is the quoted empty text. A field added or moved there must also change here
// and in kExpected.
const Type kObjectTypes[14] = {Type::Text,   Type::Integer, Type::Text, Type::Number, Type::Number,
                               Type::Number, Type::Number,  Type::Flag, Type::Empty,  Type::Color,
                               Type::Text,   Type::Flag,    Type::Text, Type::Integer};
// Matches writeFormRecord(): two texts, a color, six numbers, four texts and the empty last field,
// 2 + 1 + 6 + 4 + 1 = 14.
const Type kFormTypes[14] = {Type::Text,   Type::Text,   Type::Color,  Type::Number, Type::Number,
                             Type::Number, Type::Number, Type::Number, Type::Number, Type::Text,
                             Type::Text,   Type::Text,   Type::Text,   Type::Empty};

void writeObjectRecord(SeqWriter &w)
{
    w.writeText(QStringLiteral("obj1"))
        .writeInteger(3)
        .writeText(QStringLiteral("Two\r\nlines \u00e9\u20ac"))
        .writeNumber(120)
        .writeNumber(4350.5f)
        .writeNumber(0.1f)
        .writeNumber(-1545)
        .writeFlag(true)
        .writeEmpty()
        .writeColor(0x8000000Fu)
        .writeText(QStringLiteral("9.75**wa**Arial"))
        .writeFlag(false)
        .writeText(QString())
        .writeInteger(0)
        .endRecord();
}

// Ends with a comma in place of a line end, so the bytes close with two commas: the first opens
// the empty fourteenth field, the second ends the record.
void writeFormRecord(SeqWriter &w)
{
    w.writeText(QStringLiteral("Form"))
        .writeText(QStringLiteral("Demo"))
        .writeColor(0x8000000Fu)
        .writeNumber(600)
        .writeNumber(80)
        .writeNumber(6570)
        .writeNumber(7275)
        .writeNumber(2175)
        .writeNumber(615)
        .writeText(QStringLiteral("0"))
        .writeText(QStringLiteral("##wa##"))
        .writeText(QStringLiteral("0"))
        .writeText(QStringLiteral("10"))
        .writeEmpty()
        .endRecordWithComma();
}

// The color 0x8000000F stands as a signed 32-bit decimal: 2147483663 - 4294967296 = -2147483633.
// The two characters beyond ASCII are single bytes of the code page, E9 and 80.
const QByteArray kExpected = QByteArray("\"obj1\",3,\"Two\r\nlines \xe9\x80\",120,4350.5,0.1,-1545,#TRUE#,,"
                                        "-2147483633,\"9.75**wa**Arial\",#FALSE#,\"\",0\r\n"
                                        "\"Form\",\"Demo\",-2147483633,600,80,6570,7275,2175,615,"
                                        "\"0\",\"##wa##\",\"0\",\"10\",,");

// Writes a record again from the text that the reader gave, converting each field by its type.
void rewrite(SeqWriter &w, const QStringList &fields, const Type (&types)[14])
{
    // A failed ASSERT returns from this helper only; the calling test goes on, ends the record and
    // compares the bytes.
    ASSERT_EQ(fields.size(), 14);
    for (int i = 0; i < 14; ++i) {
        const QString &f = fields[i];
        switch (types[i]) {
        case Type::Text:
            w.writeText(f);
            break;
        case Type::Integer:
            ASSERT_TRUE(parseInteger32(f).ok()) << i;
            w.writeInteger(parseInteger32(f).value());
            break;
        case Type::Color:
            ASSERT_TRUE(parseInteger32(f).ok()) << i;
            // The cast turns the negative decimal back into the unsigned color, -2147483633 into
            // 0x8000000F.
            w.writeColor(quint32(parseInteger32(f).value()));
            break;
        case Type::Number:
            ASSERT_TRUE(parseSingle(f).ok()) << i;
            w.writeNumber(parseSingle(f).value());
            break;
        case Type::Flag:
            ASSERT_TRUE(parseFlag(f).ok()) << i;
            w.writeFlag(parseFlag(f).value());
            break;
        case Type::Empty:
            EXPECT_TRUE(f.isEmpty()) << i;
            w.writeEmpty();
            break;
        }
    }
}

TEST(SeqFile, RecordsRoundTripByteForByteInEitherLocale)
{
    for (int pass = 0; pass < 2; ++pass) {
        // Destroyed at the end of each pass, so a GermanLocale made in the second does not outlive
        // it. With a decimal comma 4350.5 would be written as 4350,5 and read back as two fields.
        std::optional<GermanLocale> german;
        if (pass == 1)
            german.emplace();

        SeqWriter writer;
        writeObjectRecord(writer);
        writeFormRecord(writer);
        ASSERT_EQ(writer.toBytes(), kExpected) << "pass " << pass;

        FieldReader reader(writer.toBytes());
        const std::optional<QStringList> object = reader.readRecord();
        ASSERT_TRUE(object.has_value());
        EXPECT_EQ(object->at(2), QStringLiteral("Two\r\nlines \u00e9\u20ac"));
        EXPECT_EQ(object->at(7), QStringLiteral("#TRUE#"));
        // Nothing between two commas still counts as a field, which keeps the color at index 9.
        EXPECT_EQ(object->at(8), QString());
        EXPECT_EQ(object->at(9), QStringLiteral("-2147483633"));
        const std::optional<QStringList> form = reader.readRecord();
        ASSERT_TRUE(form.has_value());
        EXPECT_EQ(form->size(), 14);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_FALSE(reader.readRecord().has_value()) << "the final comma must not start a record";

        SeqWriter again;
        rewrite(again, *object, kObjectTypes);
        again.endRecord();
        rewrite(again, *form, kFormTypes);
        again.endRecordWithComma();
        EXPECT_EQ(again.toBytes(), kExpected) << "pass " << pass;
    }
}

// A quote within a text is written as two apostrophes, since the reader ends a quoted field at the
// next double quote. Reading does not undo this, so the text comes back with the apostrophes.
TEST(SeqFile, ADoubleQuoteNeverBreaksTheFieldFrame)
{
    SeqWriter w;
    w.writeText(QStringLiteral("say \"hi\"")).writeInteger(1).endRecord();
    EXPECT_EQ(w.toBytes(), QByteArray("\"say ''hi''\",1\r\n"));
    FieldReader r(w.toBytes());
    EXPECT_EQ(r.readRecord(2), (QStringList{"say ''hi''", "1"}));
    EXPECT_TRUE(r.atEnd());
}

// The bytes and the text of a writer may differ: U+0416 has no place in the code page, so the
// bytes hold a question mark while toString() still gives the character.
TEST(SeqFile, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    SeqWriter w;
    w.writeText(QStringLiteral("\u0416\u00e9")).endRecord();
    EXPECT_EQ(w.toBytes(), QByteArray("\"?\xe9\"\r\n"));
    EXPECT_EQ(w.toString(), QStringLiteral("\"\u0416\u00e9\"\r\n"));
}

TEST(SeqFile, AFileCutOffInsideAQuotedFieldReadsAsFarAsItGoes)
{
    SeqWriter writer;
    writeObjectRecord(writer);
    writeFormRecord(writer);
    const QByteArray full = writer.toBytes();
    const qsizetype inQuote = full.indexOf("lines");
    ASSERT_GT(inQuote, 0);

    // Keeps three letters of the word, so the data stops at "lin" with the quote still open. That
    // field is given as far as it goes, and the record has three fields instead of fourteen.
    FieldReader reader(full.left(inQuote + 3));
    const std::optional<QStringList> partial = reader.readRecord();
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(*partial, (QStringList{"obj1", "3", "Two\r\nlin"}));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.readRecord().has_value());
    EXPECT_FALSE(reader.readField().has_value());

    // Cut anywhere, the reader stops after at most as many fields as there are bytes.
    for (qsizetype cut = 0; cut <= full.size(); ++cut) {
        FieldReader r(full.left(cut));
        int fields = 0;
        int records = 0;
        while (const auto record = r.readRecord()) {
            // Also ends the loop if the reader should give records without end: two were written,
            // so a third stops the test.
            ASSERT_LE(++records, 2) << cut;
            ASSERT_FALSE(record->isEmpty()) << cut;
            ASSERT_LE(record->size(), 14) << cut;
            fields += record->size();
        }
        EXPECT_LE(fields, 28) << cut;
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(SeqFile, ReaderTakesLineEndsAsSeparatorsAndTrimsBareFields)
{
    struct Case
    {
        const char *input;
        int fields;
        QList<QStringList> records;
    };
    // Records come from counting alone: five values read by twos give 1,2 and 3,4 and a short last
    // record with 5. A comma before a line end opens an empty field, a comma at the very end of
    // the data does not. A blank line between x and y is an empty field, but blank lines with
    // nothing after them give no record. What stands between a closing quote and the next
    // separator is dropped.
    const Case cases[] = {
        {"a , b ,\"c, d\"\r\n", 3, {{"a", "b", "c, d"}}},
        {"  \"x\" junk ,y\n", 2, {{"x", "y"}}},
        {"\t 7 \t,8", 2, {{"7", "8"}}},
        {"a\rb\rc", 3, {{"a", "b", "c"}}},
        {"a\nb\r\nc\r\n", 3, {{"a", "b", "c"}}},
        {"a,\r\n", 2, {{"a", ""}}},
        {"a,", 2, {{"a"}}},
        {"x\r\n\r\ny", 3, {{"x", "", "y"}}},
        {",,", 2, {{"", ""}}},
        {"1,2,3,4,5", 2, {{"1", "2"}, {"3", "4"}, {"5"}}},
        {"\"a\"\"b\",c", 2, {{"a", "c"}}},
        {"", 2, {}},
        {"\r\n  \r\n", 2, {}},
        {"\"", 2, {{""}}},
        // Code-page bytes decode in every kind of field.
        {"\x80 ,\"\x93q,\x94\" x,\xe9\xff\t\r\n\"\x85", 4, {{"€", "“q,”", "éÿ", "…"}}},
    };
    for (const Case &c : cases) {
        FieldReader reader(QByteArray(c.input));
        QList<QStringList> records;
        while (const auto record = reader.readRecord(c.fields))
            records.append(*record);
        EXPECT_EQ(records, c.records) << c.input;
    }
}

// The Form record has thirteen filled fields and two empty ones, then a line end. The fourteenth
// is read as empty; the fifteenth, with just the line end after the last comma, must not come back
// as a record.
TEST(SeqFile, WizardPageEndingInTwoCommasHasNoPhantomRecord)
{
    SeqWriter w;
    w.writeText(QStringLiteral("obj1"))
        .writeInteger(1)
        .writeText(QStringLiteral("Install"))
        .writeNumber(120)
        .writeNumber(4350)
        .writeNumber(495)
        .writeNumber(1545)
        .writeText(QStringLiteral("EXE***Sepa***setup.exe"))
        .writeColor(13160660)
        .writeInteger(14);
    ASSERT_TRUE(w.writeBare(QStringLiteral("9.75**wa**Arial")).ok());
    w.writeColor(13160660).writeText(QStringLiteral("Setup")).writeInteger(0).endRecord();
    w.writeText(QStringLiteral("Form")).writeText(QStringLiteral("Demo")).writeColor(16777215);
    for (int v : {600, 80, 6570, 7275, 2175, 615})
        w.writeNumber(float(v));
    for (const char *t : {"0", "1", "0", "1"})
        w.writeText(QString::fromLatin1(t));
    w.writeEmpty().writeEmpty().endRecord();

    const QByteArray expected =
        "\"obj1\",1,\"Install\",120,4350,495,1545,\"EXE***Sepa***setup.exe\",13160660,14,9.75**wa**Arial,"
        "13160660,\"Setup\",0\r\n"
        "\"Form\",\"Demo\",16777215,600,80,6570,7275,2175,615,\"0\",\"1\",\"0\",\"1\",,\r\n";
    ASSERT_EQ(w.toBytes(), expected);

    FieldReader reader(w.toBytes());
    const auto row = reader.readRecord();
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->at(10), QStringLiteral("9.75**wa**Arial"));
    // Positions count from 1: the parts here are 9.75 and Arial, and there is no third.
    EXPECT_EQ(subField(row->at(10), 2), QStringLiteral("Arial"));
    EXPECT_FALSE(subField(row->at(10), 3).has_value());
    const struct
    {
        const char *field;
        int position;
        // An empty part and a missing one differ: a text ending in the separator has an empty
        // second part, while a position past the last part gives nullopt. An empty field still has
        // a first part.
        std::optional<QString> part;
    } parts[] = {
        {"", 1, QString()},
        {"", 2, std::nullopt},
        {"whole", 1, "whole"},
        {"a**wa**", 2, QString()},
        {"a**wa**b**wa**c", 3, "c"},
        {"a**wa**b**wa**c", 2, "b"},
        {"**wa****wa**", 2, QString()},
        {"a**wa**b", 3, std::nullopt},
        {"a*wa**b", 2, std::nullopt},
    };
    for (const auto &p : parts) {
        const QString field = QString::fromLatin1(p.field);
        EXPECT_EQ(subField(field, p.position), p.part) << p.field << " " << p.position;
        // Cut from a field no longer needed, in place.
        EXPECT_EQ(subField(QString(field), p.position), p.part) << p.field << " " << p.position;
    }
    const auto form = reader.readRecord();
    ASSERT_TRUE(form.has_value());
    EXPECT_EQ(form->size(), 14);
    EXPECT_EQ(form->at(13), QString());
    EXPECT_FALSE(reader.readRecord().has_value()) << "the fifteenth, empty field is the end of the data";
}

TEST(SeqFile, MenuBarRecordsOfFourFields)
{
    SeqWriter w;
    w.writeText(QStringLiteral("menu1")).writeInteger(2).writeText(QStringLiteral("Next Page"));
    w.writeText(QStringLiteral("n_page***Sepa***")).endRecord();
    // An empty text is written as two quotes, unlike writeEmpty(), which puts nothing between the
    // commas.
    w.writeText(QStringLiteral("Menu1caption")).writeText(QStringLiteral("File")).writeText({}).writeText({});
    w.endRecord();
    const QByteArray expected = "\"menu1\",2,\"Next Page\",\"n_page***Sepa***\"\r\n"
                                "\"Menu1caption\",\"File\",\"\",\"\"\r\n";
    ASSERT_EQ(w.toBytes(), expected);

    FieldReader reader(w.toBytes());
    EXPECT_EQ(reader.readRecord(4), (QStringList{"menu1", "2", "Next Page", "n_page***Sepa***"}));
    EXPECT_EQ(reader.readRecord(4), (QStringList{"Menu1caption", "File", "", ""}));
    EXPECT_FALSE(reader.readRecord(4).has_value());
}

TEST(SeqFile, ReadingFieldByFieldStopsAtTheEnd)
{
    FieldReader reader(QByteArray("\"a\"\r\nb,"));
    EXPECT_EQ(reader.readField(), QStringLiteral("a"));
    EXPECT_FALSE(reader.atEnd());
    // The comma after b goes with b, so the data is at its end here and no empty field follows.
    EXPECT_EQ(reader.readField(), QStringLiteral("b"));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.readField().has_value());
    EXPECT_FALSE(reader.readRecord(0).has_value());
}

} // namespace
} // namespace plendra::test
