/*
 * Checks how numbers turn into text and back, with tables of inputs and expected results run
 * through the formatting, rounding and parsing functions. Formatting comes first, then
 * whole-number conversion, the lenient reader val, and the strict parse functions, which return a
 * Result holding either a value or an error number. Error 6 stands for overflow and 13 for a type
 * mismatch. Several tests hold a GermanLocale while they run, so a decimal comma in the user's
 * locale must change neither output nor input. That object alters process-wide state, so it is
 * kept in a local scope that restores the previous locale on exit.
 */
#include "germanlocale.h"
#include "system/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace plendra::test {
namespace {

struct SingleCase
{
    float value;
    const char *text;
};

// Seven significant digits are kept, and plain notation ends where the whole part would need an
// eighth: 9999999 stays as it is, while 1e7 becomes 1E+07 and 12345678 is rounded to 1.234568E+07.
// On the small side 0.0001 is still plain and 1.5e-5 is not. Negative zero loses its sign.
const SingleCase kSingles[] = {
    {0.0f, "0"},
    {-0.0f, "0"},
    {1545.0f, "1545"},
    {-1545.0f, "-1545"},
    {0.5f, "0.5"},
    {-0.5f, "-0.5"},
    {4350.5f, "4350.5"},
    {0.1f, "0.1"},
    {9.75f, "9.75"},
    {8.25f, "8.25"},
    {3.14159265f, "3.141593"},
    {1234567.0f, "1234567"},
    {9999999.0f, "9999999"},
    {-9999999.0f, "-9999999"},
    {1e7f, "1E+07"},
    {-1e7f, "-1E+07"},
    {12345678.0f, "1.234568E+07"},
    {16777216.0f, "1.677722E+07"},
    {1e20f, "1E+20"},
    {0.0001f, "0.0001"},
    {1.5e-5f, "1.5E-05"},
    {-2.5e-10f, "-2.5E-10"},
};

struct DoubleCase
{
    double value;
    const char *text;
};

// The same scheme with fifteen digits, so the switch to an exponent comes at 1e15. The sum 0.1 +
// 0.2 is slightly above 0.3 as a double, but the excess lies beyond the fifteenth digit and
// vanishes. Exponents have at least two digits and grow to three when needed, as in 1E+100.
const DoubleCase kDoubles[] = {
    {0.0, "0"},
    {0.5, "0.5"},
    {0.1 + 0.2, "0.3"},
    {1.0 / 3.0, "0.333333333333333"},
    {-2147483633.0, "-2147483633"},
    {123456789012345.0, "123456789012345"},
    {-999999999999999.0, "-999999999999999"},
    {1e15, "1E+15"},
    {-1e15, "-1E+15"},
    {1234567890123456789.0, "1.23456789012346E+18"},
    {1.5e-5, "1.5E-05"},
    {0.0001, "0.0001"},
    {1e100, "1E+100"},
    {-1e-300, "-1E-300"},
    {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
};

TEST(Numbers, FormatsSinglesAndDoublesInBothLocales)
{
    for (int pass = 0; pass < 2; ++pass) {
        // Stays empty in pass 0, which runs in the locale already set; in pass 1 it holds the
        // German one until the end of the loop body.
        std::optional<GermanLocale> german;
        if (pass == 1) {
            german.emplace();
            // Proves that the switch took effect, since otherwise pass 1 could succeed without
            // testing anything new. Where the system lacks the locale, only Qt's default changes
            // and the probe is skipped.
            if (german->cLocaleSwitched()) {
                char probe[16];
                std::snprintf(probe, sizeof probe, "%g", 0.5);
                ASSERT_STREQ(probe, "0,5") << "the German locale should change the C library's numbers";
            }
        }
        for (const SingleCase &c : kSingles) {
            EXPECT_EQ(formatSingle(c.value), QString::fromLatin1(c.text))
                << "single " << c.text << " pass " << pass;
            char bytes[kNumberTextSize];
            // formatSingleTo returns the length written, and the QByteArray takes exactly that
            // many bytes, so the comparison does not rely on a terminating zero.
            EXPECT_EQ(QByteArray(bytes, formatSingleTo(c.value, bytes)), QByteArray(c.text))
                << "single bytes " << c.text << " pass " << pass;
        }
        for (const DoubleCase &c : kDoubles)
            EXPECT_EQ(formatDouble(c.value), QString::fromLatin1(c.text))
                << "double " << c.text << " pass " << pass;
    }
}

TEST(Numbers, FormattedSinglesReadBackToTheSameValue)
{
    // 16777216 shows why the comparison has a tolerance: its text is 1.677722E+07, which reads
    // back as 16777220, off by 4 where about 8.4 is allowed.
    const float values[] = {0.1f, 4350.5f, 1e20f, 1.5e-5f, 3.14159265f, -1545.25f, 16777216.0f};
    for (float v : values) {
        const Result<float> back = parseSingle(formatSingle(v));
        ASSERT_TRUE(back.ok()) << formatSingle(v).toStdString();
        // Seven digits do not always hold every bit of a single; they come within half a unit of the seventh.
        EXPECT_NEAR(back.value(), v, std::fabs(v) * 5e-7f) << formatSingle(v).toStdString();
    }
}

TEST(Numbers, WholeNumberConversionRoundsHalvesToEvenAndReportsOverflow)
{
    struct Case
    {
        double value;
        std::optional<int> as16;
        std::optional<qint64> as32;
    };
    // The range is judged after rounding. 32767.5 goes to the even 32768 and overflows 16 bits,
    // while -32768.5 goes to the even -32768 and still fits. NaN is reported as an overflow too.
    const Case cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-2.5, -2, -2},
        {-3.5, -4, -4},
        {0.5, 0, 0},
        {1.5, 2, 2},
        {2.4999, 2, 2},
        {-0.6, -1, -1},
        {32767.4, 32767, 32767},
        {32767.5, std::nullopt, 32768},
        {-32768.5, -32768, -32768},
        {-32768.6, std::nullopt, -32769},
        {2147483646.5, std::nullopt, 2147483646},
        {2147483647.5, std::nullopt, std::nullopt},
        {-2147483648.5, std::nullopt, -2147483648LL},
        {1e300, std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        const Result<qint16> r16 = toInteger16(c.value);
        const Result<qint32> r32 = toInteger32(c.value);
        // These are assertions because the lines below read value() only after a success and
        // error() only after a failure.
        ASSERT_EQ(r16.ok(), c.as16.has_value()) << c.value;
        ASSERT_EQ(r32.ok(), c.as32.has_value()) << c.value;
        if (c.as16)
            EXPECT_EQ(r16.value(), *c.as16) << c.value;
        else
            EXPECT_EQ(r16.error().number, 6) << c.value;
        if (c.as32)
            EXPECT_EQ(r32.value(), *c.as32) << c.value;
        else
            EXPECT_EQ(r32.error().number, 6) << c.value;
    }
}

TEST(Numbers, IntFloorsAndFixTruncates)
{
    // The two differ only for negative fractions: -1.5 goes down to -2 with basicInt and towards
    // zero to -1 with basicFix.
    EXPECT_EQ(basicInt(-1.5), -2.0);
    EXPECT_EQ(basicInt(1.5), 1.0);
    EXPECT_EQ(basicInt(-2.0), -2.0);
    EXPECT_EQ(basicFix(-1.5), -1.0);
    EXPECT_EQ(basicFix(1.5), 1.0);
}

TEST(Numbers, ValTakesTheLongestNumericPrefix)
{
    struct Case
    {
        const char16_t *text;
        double value;
    };
    // Blanks, tabs and line feeds are skipped even between digits, and reading stops at the first
    // character that cannot continue the number, so an unfinished exponent as in "1e+" leaves 1.
    // Nothing readable gives 0, and so does 1e999. Four hex digits are taken as a signed 16-bit
    // value, making &HFFFF -1, unless a closing & widens them to 65535.
    const Case cases[] = {
        {u"12abc", 12},  {u"", 0},         {u"abc", 0},         {u"&H10", 16},
        {u"&h10", 16},   {u"&HFFFF", -1},  {u"&HFFFF&", 65535}, {u"&H8000000F", -2147483633},
        {u"&O17", 15},   {u" 1 2 3", 123}, {u"\t4\n2", 42},     {u"  -3.5e2x", -350},
        {u"1e", 1},      {u"1e+", 1},      {u".5", 0.5},        {u"1,5", 1},
        {u"1.2.3", 1.2}, {u"-", 0},        {u"+7", 7},          {u"1d3", 1000},
        {u"&H", 0},      {u"&HG", 0},      {u"1e999", 0},       {u"1e-999", 0},
        {u"#TRUE#", 0},  {u"12%", 12},     {u"0x10", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(val(QStringView(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();

    GermanLocale german;
    EXPECT_EQ(val(u"2.5"), 2.5);
    EXPECT_EQ(val(u"2,5"), 2);
}

TEST(Numbers, StrictReadersRejectJunkAndReportOverflow)
{
    struct Case
    {
        const char16_t *text;
        std::optional<double> value; // nothing: the error below
        int error;
    };
    // Blanks are accepted around a number but not inside it, and the whole text must be used up. A
    // value too small for a double becomes 0, whereas one too large is error 6, as is a hex number
    // of more than 32 bits.
    const Case cases[] = {
        {u" 12 ", 12, 0},        {u"1E3", 1000, 0},
        {u"2.5e-3", 0.0025, 0},  {u"&HFF", 255, 0},
        {u"&HFFFF", -1, 0},      {u"+5", 5, 0},
        {u"-.5", -0.5, 0},       {u"5.", 5, 0},
        {u"1D2", 100, 0},        {u"-2147483633", -2147483633.0, 0},
        {u"1e-400", 0, 0},       {u"12abc", {}, 13},
        {u"", {}, 13},           {u"   ", {}, 13},
        {u"1,5", {}, 13},        {u"-", {}, 13},
        {u".", {}, 13},          {u"1 2", {}, 13},
        {u"0x10", {}, 13},       {u"inf", {}, 13},
        {u"nan", {}, 13},        {u"&H", {}, 13},
        {u"&HG", {}, 13},        {u"- 3", {}, 13},
        {u"#TRUE#", {}, 13},     {u"1e400", {}, 6},
        {u"&H123456789", {}, 6},
    };
    GermanLocale german;
    for (const Case &c : cases) {
        const Result<double> r = parseDouble(QStringView(c.text));
        const std::string name = QString::fromUtf16(c.text).toStdString();
        ASSERT_EQ(r.ok(), c.value.has_value()) << name;
        if (c.value)
            EXPECT_DOUBLE_EQ(r.value(), *c.value) << name;
        else
            EXPECT_EQ(r.error().number, c.error) << name;
    }
}

TEST(Numbers, StrictIntegerAndSingleReaders)
{
    EXPECT_EQ(parseInteger16(u"32767").value(), 32767);
    // Fractions round halves to even here as well: 2.5 gives 2 and -3.5 gives -4.
    EXPECT_EQ(parseInteger16(u"2.5").value(), 2);
    EXPECT_EQ(parseInteger16(u" -3.5 ").value(), -4);
    EXPECT_EQ(parseInteger16(u"&HFFFF").value(), -1);
    EXPECT_EQ(parseInteger16(u"&H8000").value(), -32768);
    EXPECT_EQ(parseInteger16(u"32768").error().number, 6);
    // The closing & makes this 65535, which is beyond 16 bits, although the same digits without it
    // give -1.
    EXPECT_EQ(parseInteger16(u"&HFFFF&").error().number, 6);
    EXPECT_EQ(parseInteger16(u"&H10000").error().number, 6);
    EXPECT_EQ(parseInteger16(u"abc").error().number, 13);
    EXPECT_EQ(parseInteger16(u"abc").error().description, QStringLiteral("Type mismatch"));
    EXPECT_EQ(parseInteger16(u"99999").error().description, QStringLiteral("Overflow"));

    EXPECT_EQ(parseInteger32(u"-2147483633").value(), -2147483633);
    EXPECT_EQ(parseInteger32(u"&H8000000F").value(), -2147483633);
    // The width follows the digits written, not the target type, so this is -1 even for a 32-bit
    // result.
    EXPECT_EQ(parseInteger32(u"&HFFFF").value(), -1);
    EXPECT_EQ(parseInteger32(u"&HFFFF&").value(), 65535);
    EXPECT_EQ(parseInteger32(u"2147483648").error().number, 6);
    EXPECT_EQ(parseInteger32(u"12abc").error().number, 13);

    EXPECT_EQ(parseSingle(u"0.1").value(), 0.1f);
    EXPECT_EQ(parseSingle(u"4350.5").value(), 4350.5f);
    EXPECT_EQ(parseSingle(u"1e39").error().number, 6);
    EXPECT_EQ(parseSingle(u"1e38").value(), 1e38f);
}

TEST(Numbers, FlagsReadFromTheirMarkersOrFromNumbers)
{
    struct Case
    {
        const char16_t *text;
        std::optional<bool> value;
    };
    // The markers are matched without regard to case, with or without both # signs, but a lone
    // opening # is refused. A number counts as true unless it is zero; empty text is a type
    // mismatch, not false.
    const Case cases[] = {
        {u"#TRUE#", true}, {u"#FALSE#", false}, {u"#true#", true}, {u"True", true}, {u"false", false},
        {u"0", false},     {u"-1", true},       {u"2", true},      {u" 0 ", false}, {u"0.0", false},
        {u"yes", {}},      {u"", {}},           {u"#TRUE", {}},
    };
    for (const Case &c : cases) {
        const Result<bool> r = parseFlag(QStringView(c.text));
        const std::string name = QString::fromUtf16(c.text).toStdString();
        ASSERT_EQ(r.ok(), c.value.has_value()) << name;
        if (c.value)
            EXPECT_EQ(r.value(), *c.value) << name;
        else
            EXPECT_EQ(r.error().number, 13) << name;
    }
}

} // namespace
} // namespace plendra::test
