#include "system/codepage.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

TEST(Codepage, EveryByteDecodesAndEncodesBack)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decodeCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(encodeCp1252(text), all);
    EXPECT_TRUE(fitsCp1252(text));

    EXPECT_EQ(text[0x80], QChar(0x20AC)); // euro sign
    EXPECT_EQ(text[0x92], QChar(0x2019)); // right single quote
    EXPECT_EQ(text[0x9F], QChar(0x0178)); // Y with diaeresis
    EXPECT_EQ(text[0xE9], QChar(0x00E9)); // e acute, as in Latin-1
    for (int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(text[undefined], QChar(undefined)) << undefined;
}

// Long runs of bytes are decoded in blocks: every byte at every place of a run decodes as it does
// alone, with every character around it in place.
TEST(Codepage, AnyByteAnywhereInALongRunDecodesAsAlone)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString alone = decodeCp1252(all);
    const QByteArray run = "Install the program from this disc.";
    int wrong = 0;
    for (int b = 0; b < 256 && wrong < 10; ++b) {
        for (qsizetype at = 0; at <= run.size(); ++at) {
            QByteArray bytes = run;
            bytes.insert(at, char(b));
            QString expected = QString::fromLatin1(run);
            expected.insert(at, alone[b]);
            if (decodeCp1252(bytes) != expected) {
                ADD_FAILURE() << "byte " << b << " at " << at;
                ++wrong;
            }
        }
    }
}

TEST(Codepage, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    EXPECT_EQ(encodeCp1252(u"Caf\u00e9 \u20ac5"), QByteArray("Caf\xe9 \x80"
                                                             "5"));
    EXPECT_EQ(encodeCp1252(u"\u0416x"), QByteArray("?x"));            // Cyrillic
    EXPECT_EQ(encodeCp1252(u"a\U0001F600b"), QByteArray("a?b"));      // one ? for a surrogate pair
    EXPECT_EQ(encodeCp1252(u"\u0080\u009F"), QByteArray("??"));       // C1 controls the page maps elsewhere
    EXPECT_EQ(encodeCp1252(QString(QChar(0xD800))), QByteArray("?")); // lone surrogate
    EXPECT_FALSE(fitsCp1252(u"\u0416"));
    EXPECT_TRUE(fitsCp1252(u"\u2122\u0153"));
    EXPECT_EQ(decodeCp1252(QByteArray()), QString());
}

TEST(Codepage, EveryOtherUnitBecomesAQuestionMark)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString page = decodeCp1252(all);
    int wrong = 0;
    for (int u = 0; u < 0x10000; ++u) {
        const QChar c = QChar(char16_t(u));
        const qsizetype b = page.indexOf(c);
        const QByteArray expected = b >= 0 ? QByteArray(1, char(b)) : QByteArray("?");
        if (encodeCp1252(QStringView(&c, 1)) != expected || fitsCp1252(QStringView(&c, 1)) != (b >= 0))
            ADD_FAILURE() << "unit " << u << " (" << ++wrong << " wrong)";
        if (wrong > 10)
            break;
    }
}

// Long runs of plain text are encoded in blocks: a special unit, or a surrogate pair, at every place of a
// run must come out as it does alone, with every byte around it in place.
TEST(Codepage, ASpecialUnitAnywhereInALongTextIsEncodedAsAlone)
{
    const QString plain = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789");
    const QList<QString> specials = {
        QString(QChar(0x7F)),   QString(QChar(0xE9)),   QString(QChar(0x20AC)),      QString(QChar(0x80)),
        QString(QChar(0xFF80)), QString(QChar(0x0416)), QStringLiteral("\U0001F600")};
    for (const QString &special : specials) {
        const QByteArray alone = encodeCp1252(special);
        for (qsizetype at = 0; at <= plain.size(); ++at) {
            const QString text = plain.left(at) + special + plain.mid(at);
            const QByteArray expected = plain.left(at).toLatin1() + alone + plain.mid(at).toLatin1();
            EXPECT_EQ(encodeCp1252(text), expected)
                << "unit " << int(special.at(0).unicode()) << " at " << at;
        }
    }
}

} // namespace
} // namespace plendra::test
