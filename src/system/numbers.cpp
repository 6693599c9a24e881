/*
 * Converts numbers to text and back independently of the locale, and narrows doubles to integers
 * with a range check. Text is first scanned, either as an "&H"/"&O" literal or as a decimal that
 * is rewritten into the form from_chars accepts, and only then converted. The val function is
 * lenient: it takes whatever number the text starts with and falls back to 0. The parse functions
 * want the whole text to be a value and report a type mismatch or an overflow; the numeric ones
 * build on parseDouble, so a change there reaches them too.
 */
#include "system/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace plendra {

namespace {

// Writes no terminating zero; the returned length is the only mark of where the text ends.
int copyTo(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return int(text.size());
}

// Whole values below 10 to the power of the precision have at most that many digits.
double wholeLimit(int digits)
{
    constexpr double kPowersOfTen[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                       1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
    // The clamp keeps the index inside the 18 entries of the table.
    return kPowersOfTen[std::clamp(digits, 0, 17)];
}

// to_chars gives the shortest form of the "%G" family and is free of the C locale, which Qt sets
// from the environment on start. Whole values with no more digits than the precision are written
// as integers, which is what "%G" gives for them, without the cost of the general conversion.
int formatGeneralTo(double value, int digits, char *out)
{
    // The caller's buffer must hold kNumberTextSize characters, whatever the precision.
    char *const end = out + kNumberTextSize;
    if (std::isnan(value))
        return copyTo(out, "NaN");
    if (std::isinf(value))
        return copyTo(out, value > 0 ? "Inf" : "-Inf");
    // Negative zero compares equal to 0 too, so it is written without a sign.
    if (value == 0)
        return copyTo(out, "0");
    // With 7 digits, 1234567 is written here as an integer, while 10000000 reaches the limit and
    // goes on to the general form, giving "1E+07". The limit is at most 1e17, so the cast to long
    // long cannot overflow.
    if (std::fabs(value) < wholeLimit(digits) && value == std::trunc(value))
        return int(std::to_chars(out, end, static_cast<long long>(value)).ptr - out);
    const auto result = std::to_chars(out, end, value, std::chars_format::general, digits);
    // Only finite values get here, so an "e" can only be the exponent's.
    for (char *c = out; c != result.ptr; ++c) {
        if (*c == 'e')
            *c = 'E';
    }
    return int(result.ptr - out);
}

QString formatGeneral(double value, int digits)
{
    char buffer[kNumberTextSize];
    return QString::fromLatin1(buffer, formatGeneralTo(value, digits, buffer));
}

double roundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5, with floor -3,
    // gives -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
// ASCII digits only, unlike QChar::isDigit; scanDecimal relies on this when it narrows them to
// char.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A decimal number at the start of the text: sign, digits, point, digits, exponent.
struct DecimalScan
{
    qsizetype length = 0; // 0: no number here
    // The number as from_chars takes it: no plus signs, and "e" for every exponent letter, so
    // "+1D+3" becomes "1e3".
    std::string canonical;
    long long magnitude = 0; // roughly the decimal exponent of the value, to tell overflow from underflow
};

DecimalScan scanDecimal(QStringView text)
{
    DecimalScan scan;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        if (text[i] == QLatin1Char('-'))
            scan.canonical += '-';
        ++i;
    }
    long long significantBefore = 0; // integer digits after leading zeros
    long long zerosAfterPoint = 0;   // fraction zeros before the first other digit
    bool seenNonZero = false;
    bool anyDigit = false;
    while (i < text.size() && isDigit(text[i])) {
        if (text[i] != QLatin1Char('0'))
            seenNonZero = true;
        if (seenNonZero)
            ++significantBefore;
        scan.canonical += char(text[i].unicode());
        anyDigit = true;
        ++i;
    }
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        scan.canonical += '.';
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            if (text[i] != QLatin1Char('0'))
                seenNonZero = true;
            else if (!seenNonZero)
                ++zerosAfterPoint;
            scan.canonical += char(text[i].unicode());
            anyDigit = true;
            ++i;
        }
    }
    // A sign or a point without a digit is no number; the empty result has length 0.
    if (!anyDigit)
        return {};
    long long exponent = 0;
    if (i < text.size() && QStringView(u"eEdD").contains(text[i])) {
        qsizetype j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) {
            negative = text[j] == QLatin1Char('-');
            ++j;
        }
        // The exponent letter belongs to the number only if a digit follows. "12e" ends after
        // "12", which val reads as 12 and parseDouble refuses because text is left over.
        if (j < text.size() && isDigit(text[j])) {
            std::string digits;
            while (j < text.size() && isDigit(text[j])) {
                // The cap keeps a very long exponent from overflowing the counter. All its digits
                // still go into the canonical text, and the capped value is used only for the
                // magnitude.
                if (exponent < 1000000000)
                    exponent = exponent * 10 + (text[j].unicode() - '0');
                digits += char(text[j].unicode());
                ++j;
            }
            scan.canonical += negative ? "e-" : "e";
            scan.canonical += digits;
            if (negative)
                exponent = -exponent;
            i = j;
        }
    }
    scan.length = i;
    // "1500" has four significant integer digits and gives 3; "0.002" has two zeros after the
    // point and gives -3.
    scan.magnitude =
        significantBefore > 0 ? exponent + significantBefore - 1 : exponent - zerosAfterPoint - 1;
    return scan;
}

// False when the value is beyond a double's range (too large, or too small to tell from zero).
bool convertCanonical(const std::string &canonical, double &out)
{
    const char *begin = canonical.data();
    // On a range error from_chars leaves the output untouched, so callers must not use it after
    // false.
    const auto result = std::from_chars(begin, begin + canonical.size(), out);
    return result.ec == std::errc();
}

// "&H..." or "&O..." at the start of the text.
struct RadixScan
{
    qsizetype length = 0; // 0: no radix number here
    bool overflow = false;
    bool wide = false; // 32-bit: a value above 16 bits or a trailing "&"
    quint64 value = 0;
};

RadixScan scanRadix(QStringView text)
{
    RadixScan scan;
    if (text.size() < 2 || text[0] != QLatin1Char('&'))
        return scan;
    const QChar kind = text[1].toUpper();
    int base = 0;
    if (kind == QLatin1Char('H'))
        base = 16;
    else if (kind == QLatin1Char('O'))
        base = 8;
    else
        return scan;
    qsizetype i = 2;
    bool anyDigit = false;
    while (i < text.size()) {
        const int digit = QStringView(u"0123456789ABCDEF").indexOf(text[i].toUpper());
        // The index found is the digit's value, so an 8 ends an octal number and a G a hexadecimal
        // one.
        if (digit < 0 || digit >= base)
            break;
        scan.value = scan.value * base + digit;
        // Once past 32 bits the value is pinned just above the limit, so further digits cannot
        // wrap the 64-bit sum. The scan still runs to the last digit to give the full length.
        if (scan.value > 0xFFFFFFFFull) {
            scan.overflow = true;
            scan.value = 0xFFFFFFFFull + 1;
        }
        anyDigit = true;
        ++i;
    }
    if (!anyDigit) {
        // "&H" alone reads as a zero in Val and as junk elsewhere.
        scan.length = 2;
        scan.value = 0;
        return scan;
    }
    if (i < text.size() && text[i] == QLatin1Char('&')) {
        scan.wide = true;
        ++i;
    }
    if (scan.value > 0xFFFF)
        scan.wide = true;
    scan.length = i;
    return scan;
}

// The bits are read as a signed number of the literal's width: "&HFFFF" is -1, "&HFFFF&" is 65535
// and "&HFFFFFFFF" is -1 again. Overflow has to be ruled out first, since the cast drops the
// higher bits.
qint64 radixValue(const RadixScan &scan)
{
    if (scan.wide)
        return qint32(quint32(scan.value));
    return qint16(quint16(scan.value));
}

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// A radix literal that makes up the whole text, if it is one.
struct StrictRadix
{
    // Set by a leading "&" with something after it, even where the rest is malformed. An
    // overflowing literal still counts as valid, so callers test scan.overflow separately.
    bool isRadix = false;
    bool valid = false;
    RadixScan scan;
};

StrictRadix strictRadix(QStringView text)
{
    StrictRadix r;
    if (text.size() < 2 || text[0] != QLatin1Char('&'))
        return r;
    r.isRadix = true;
    r.scan = scanRadix(text);
    // The length above 2 rules out a bare "&H", which scanRadix accepts for the sake of val.
    r.valid = r.scan.length == text.size() && r.scan.length > 2;
    return r;
}

} // namespace

QString formatSingle(float value)
{
    // Seven digits hide the tail that widening brings out: 0.1f prints as "0.1".
    return formatGeneral(double(value), 7);
}

int formatSingleTo(float value, char *out)
{
    return formatGeneralTo(double(value), 7, out);
}

QString formatDouble(double value)
{
    return formatGeneral(value, 15);
}

Result<qint16> toInteger16(double value)
{
    // NaN would pass both range comparisons below and reach the cast, so it is stopped here.
    if (!std::isfinite(value))
        return errors::overflow();
    const double r = roundHalfEven(value);
    // The range is tested after rounding: 32767.5 becomes 32768 and overflows, while -32768.5
    // becomes -32768 and fits.
    if (r < -32768.0 || r > 32767.0)
        return errors::overflow();
    return qint16(r);
}

Result<qint32> toInteger32(double value)
{
    if (!std::isfinite(value))
        return errors::overflow();
    const double r = roundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0)
        return errors::overflow();
    return qint32(r);
}

double basicInt(double value)
{
    // Rounds towards minus infinity, so -2.5 gives -3, where basicFix gives -2.
    return std::floor(value);
}

double basicFix(double value)
{
    return std::trunc(value);
}

double val(QStringView text)
{
    QString compact;
    compact.reserve(text.size());
    // Blanks and line feeds are dropped everywhere, not just at the ends, so "1 2 3" reads as 123.
    for (QChar c : text) {
        if (!isBlank(c) && c != QLatin1Char('\n'))
            compact.append(c);
    }
    if (compact.startsWith(QLatin1Char('&'))) {
        const RadixScan scan = scanRadix(compact);
        if (scan.length == 0 || scan.overflow)
            return 0;
        return double(radixValue(scan));
    }
    const DecimalScan scan = scanDecimal(compact);
    if (scan.length == 0)
        return 0;
    double value = 0;
    if (!convertCanonical(scan.canonical, value))
        return 0;
    return value;
}

Result<double> parseDouble(QStringView text)
{
    const QStringView t = trimBlanks(text);
    const StrictRadix radix = strictRadix(t);
    if (radix.isRadix) {
        if (!radix.valid)
            return errors::typeMismatch();
        if (radix.scan.overflow)
            return errors::overflow();
        return double(radixValue(radix.scan));
    }
    const DecimalScan scan = scanDecimal(t);
    // Empty text has no number in it and fails here as well, as does anything with characters left
    // over.
    if (scan.length == 0 || scan.length != t.size())
        return errors::typeMismatch();
    double value = 0;
    // Both ends of the range fail alike in the conversion; the magnitude tells them apart.
    // "1e-400" has -400 and gives zero, "1e400" has 400 and overflows.
    if (!convertCanonical(scan.canonical, value)) {
        // Too small to tell from zero reads as zero, as the classic runtime does.
        if (scan.magnitude < 0)
            return scan.canonical.front() == '-' ? -0.0 : 0.0;
        return errors::overflow();
    }
    return value;
}

Result<float> parseSingle(QStringView text)
{
    const Result<double> d = parseDouble(text);
    if (!d)
        return d.error();
    // Tested before narrowing, because casting a double beyond the float range is undefined.
    if (std::fabs(d.value()) > double(std::numeric_limits<float>::max()))
        return errors::overflow();
    return float(d.value());
}

Result<qint16> parseInteger16(QStringView text)
{
    const StrictRadix radix = strictRadix(trimBlanks(text));
    // A good radix literal is range-checked directly: "&H8000" gives -32768, while "&H8000&" is
    // 32768 and overflows. Bad or overflowing ones fall through to parseDouble, which supplies the
    // error.
    if (radix.isRadix && radix.valid && !radix.scan.overflow) {
        const qint64 v = radixValue(radix.scan);
        if (v < -32768 || v > 32767)
            return errors::overflow();
        return qint16(v);
    }
    const Result<double> d = parseDouble(text);
    if (!d)
        return d.error();
    return toInteger16(d.value());
}

Result<qint32> parseInteger32(QStringView text)
{
    const Result<double> d = parseDouble(text);
    if (!d)
        return d.error();
    // Fractions are rounded, not refused: "2.5" gives 2 and "3.5" gives 4.
    return toInteger32(d.value());
}

Result<bool> parseFlag(QStringView text)
{
    const QStringView t = trimBlanks(text);
    if (t.compare(u"#TRUE#", Qt::CaseInsensitive) == 0 || t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"#FALSE#", Qt::CaseInsensitive) == 0 || t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    const Result<double> d = parseDouble(t);
    // Every failure becomes a type mismatch, including a number too large for a double.
    if (!d)
        return errors::typeMismatch();
    return d.value() != 0;
}

} // namespace plendra
