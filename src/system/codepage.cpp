#include "system/codepage.h"

#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plendra {

namespace {

// 0x80..0x9F; undefined bytes map to the control character of the same number.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = (b >= 0x80 && b < 0xA0) ? kHighTable[b - 0x80] : char16_t(b);
    return table;
}

constexpr std::array<char16_t, 256> kDecodeTable = makeDecodeTable();

// The characters of kHighTable by a hash of their unit, so encoding one costs a look-up instead of a
// search. The hash gives each of the 32 characters a slot of its own (checked below); a slot holds 0
// where no character lands, and 0 itself never gets here.
constexpr unsigned highSlot(char16_t c)
{
    return (c ^ (c >> 8)) & 0xFF;
}

struct HighSlot
{
    char16_t unit = 0;
    unsigned char byte = 0;
};

constexpr std::array<HighSlot, 256> makeEncodeTable()
{
    std::array<HighSlot, 256> table{};
    for (int i = 0; i < int(kHighTable.size()); ++i)
        table[highSlot(kHighTable[i])] = {kHighTable[i], static_cast<unsigned char>(0x80 + i)};
    return table;
}

constexpr std::array<HighSlot, 256> kEncodeTable = makeEncodeTable();

constexpr bool everyHighCharacterFound()
{
    for (int i = 0; i < int(kHighTable.size()); ++i) {
        if (kEncodeTable[highSlot(kHighTable[i])].byte != 0x80 + i)
            return false;
    }
    return true;
}
static_assert(everyHighCharacterFound(), "two characters of the code page share a slot");

// The byte for one UTF-16 unit, or -1 when the code page has none.
inline int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    const HighSlot &slot = kEncodeTable[highSlot(c)];
    return slot.unit == c ? slot.byte : -1;
}

} // namespace

QString decodeCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time where none is one of 0x80..0x9F, the only bytes that are not their own
    // character: a page of megabytes decodes at the speed of a copy.
    const __m128i zero = _mm_setzero_si128();
    for (; size - i >= 16; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        const __m128i top = _mm_and_si128(chunk, _mm_set1_epi8(char(0xE0)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(top, _mm_set1_epi8(char(0x80)))) != 0) {
            for (qsizetype j = i; j < i + 16; ++j)
                out[j] = kDecodeTable[in[j]];
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(chunk, zero));
    }
#endif
    for (; i < size; ++i)
        out[i] = kDecodeTable[in[i]];
    return text;
}

char *writeCp1252(QStringView text, char *out, bool &exact)
{
    const char16_t *in = text.utf16();
    const char16_t *const end = in + text.size();
    while (in < end) {
#if defined(__SSE2__)
        // Eight plain ASCII units at a time, most of any text this program writes.
        while (end - in >= 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
            const __m128i high = _mm_and_si128(units, _mm_set1_epi16(short(0xFF80)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) != 0xFFFF)
                break;
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(units, units));
            in += 8;
            out += 8;
        }
        if (in == end)
            break;
#endif
        const char16_t c = *in++;
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        const int b = byteFor(c);
        if (b >= 0) {
            *out++ = char(b);
            continue;
        }
        exact = false;
        if (QChar::isHighSurrogate(c) && in < end && QChar::isLowSurrogate(*in))
            ++in;
        *out++ = '?';
    }
    return out;
}

QByteArray encodeCp1252(QStringView text)
{
    if (text.isEmpty())
        return {};
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bool exact = true;
    // A surrogate pair gives one byte, so the bytes may come out shorter than the text.
    bytes.resize(writeCp1252(text, bytes.data(), exact) - bytes.constData());
    return bytes;
}

bool fitsCp1252(QStringView text)
{
    for (QChar c : text) {
        if (byteFor(c.unicode()) < 0)
            return false;
    }
    return true;
}

} // namespace plendra
