#include "toolkit/rtfcodepage.h"

#include "system/codepage.h"

#include <QVarLengthArray>
#include <algorithm>
#include <memory>

namespace plendra {

namespace {

constexpr int kWestern = 1252;
constexpr int kUtf8 = 65001;

// The code pages a file may declare: one-byte and double-byte pages, as a decoder is given one
// character's bytes at a time, and UTF-8, which this reader gathers itself. In ascending order.
constexpr std::array kKnown = {437,   737,   775,   850,   852,   855,   857,   860,   861,   862,
                               863,   864,   865,   866,   869,   874,   932,   936,   949,   950,
                               1250,  1251,  1252,  1253,  1254,  1255,  1256,  1257,  1258,  1361,
                               10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10010,
                               10017, 10021, 10029, 10079, 10081, 10082, 20866, 21866, kUtf8};

// Where the number stands in kKnown, or -1.
int knownIndex(int number)
{
    const auto it = std::lower_bound(kKnown.begin(), kKnown.end(), number);
    return it != kKnown.end() && *it == number ? int(it - kKnown.begin()) : -1;
}

bool isDoubleByte(int number)
{
    switch (number) {
    case 932:
    case 936:
    case 949:
    case 950:
    case 1361:
    case 10001: // Japanese
    case 10002: // Traditional Chinese
    case 10003: // Korean
    case 10008: // Simplified Chinese
        return true;
    default:
        return false;
    }
}

QStringDecoder decoderNamed(const char *name)
{
    return QStringDecoder(name, QStringDecoder::Flag::Stateless);
}

// Qt's decoder by the page's Windows name, or its short name for a few older pages. An old Mac page
// this Qt lacks reads through the page it was made from, which shares its letters.
QStringDecoder decoderFor(int number)
{
    const QByteArray digits = QByteArray::number(number);
    QStringDecoder decoder = decoderNamed(QByteArray("windows-" + digits).constData());
    if (!decoder.isValid())
        decoder = decoderNamed(QByteArray("cp" + digits).constData());
    static const struct
    {
        int number;
        const char *names[2];
    } nearest[] = {
        {10000, {"macintosh", nullptr}},
        {10001, {"x-mac-japanese", "Shift_JIS"}},
        {10002, {"x-mac-chinesetrad", "Big5"}},
        {10003, {"x-mac-korean", "EUC-KR"}},
        {10004, {"x-mac-arabic", "ISO-8859-6"}},
        {10005, {"x-mac-hebrew", "ISO-8859-8"}},
        {10006, {"x-mac-greek", nullptr}},
        {10007, {"x-mac-cyrillic", nullptr}},
        {10008, {"x-mac-chinesesimp", "GB2312"}},
        {10010, {"x-mac-romanian", "macintosh"}},
        {10017, {"x-mac-ukrainian", "x-mac-cyrillic"}},
        {10021, {"x-mac-thai", "windows-874"}},
        {10029, {"x-mac-ce", nullptr}},
        {10079, {"x-mac-icelandic", "macintosh"}},
        {10081, {"x-mac-turkish", nullptr}},
        {10082, {"x-mac-croatian", "macintosh"}},
    };
    for (const auto &page : nearest) {
        if (page.number != number)
            continue;
        for (const char *name : page.names) {
            if (!decoder.isValid() && name)
                decoder = decoderNamed(name);
        }
    }
    return decoder;
}

} // namespace

int RtfCodePage::ofCharset(int charset)
{
    switch (charset) {
    case 0:
    case 2: // symbol fonts: Symbol and Wingdings by their own tables (RtfSymbolFont), others as Western
        return kWestern;
    case 77:
        return 10000;
    case 78:
        return 10001;
    case 79:
        return 10003;
    case 80:
        return 10008;
    case 81:
        return 10002;
    case 82:
        return 1361;
    case 83:
        return 10005;
    case 84:
        return 10004;
    case 85:
        return 10006;
    case 86:
        return 10081;
    case 87:
        return 10021;
    case 88:
        return 10029;
    case 89:
        return 10007;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return 0;
    }
}

namespace {

// The pages made on this thread, one place per known page: a page asked for is found where it was
// made, whether or not it could be decoded, so no number asked for adds a page twice.
std::array<std::unique_ptr<RtfCodePage>, kKnown.size()> &madePages()
{
    thread_local std::array<std::unique_ptr<RtfCodePage>, kKnown.size()> made;
    return made;
}

} // namespace

const RtfCodePage &RtfCodePage::of(int number)
{
    int index = knownIndex(number);
    if (index < 0) {
        number = kWestern;
        index = knownIndex(kWestern);
    }
    std::unique_ptr<RtfCodePage> &page = madePages()[size_t(index)];
    if (!page)
        page.reset(new RtfCodePage(number));
    return *page;
}

bool RtfCodePage::knows(int number)
{
    return knownIndex(number) >= 0;
}

int RtfCodePage::madeOnThisThread()
{
    const auto &made = madePages();
    return int(std::count_if(made.begin(), made.end(), [](const auto &page) { return page != nullptr; }));
}

RtfCodePage::RtfCodePage(int number) : m_number(number)
{
    if (number == kUtf8) {
        // A byte alone is a character only below 0x80; the sequences are gathered by the reader.
        for (int b = 0; b < 256; ++b)
            m_single[b] = b < 0x80 ? char16_t(b) : char16_t(QChar::ReplacementCharacter);
        return;
    }
    QStringDecoder decoder = number == kWestern ? QStringDecoder() : decoderFor(number);
    if (!decoder.isValid()) {
        m_number = kWestern;
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            m_single[b] = decodeCp1252(QByteArrayView(&byte, 1)).at(0).unicode();
        }
        return;
    }
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString text = decoder.decode(QByteArrayView(&byte, 1));
        m_single[b] = text.size() == 1 ? text.at(0).unicode() : char16_t(QChar::ReplacementCharacter);
    }
    if (number == 10001) {
        // The Mac's own signs where Shift_JIS has none.
        m_single[0x80] = u'\\';
        m_single[0xA0] = 0x00A0;
        m_single[0xFD] = 0x00A9;
        m_single[0xFE] = 0x2122;
        m_single[0xFF] = 0x2026;
    }
    if (isDoubleByte(number))
        m_decoder.emplace(std::move(decoder));
}

bool RtfCodePage::isUtf8() const
{
    return m_number == kUtf8;
}

int RtfCodePage::length(unsigned char first) const
{
    if (isUtf8()) {
        // Overlong forms (0xC0, 0xC1) and leads past U+10FFFF (0xF5 up) start no sequence.
        if (first >= 0xC2 && first <= 0xDF)
            return 2;
        if (first >= 0xE0 && first <= 0xEF)
            return 3;
        if (first >= 0xF0 && first <= 0xF4)
            return 4;
        return 1;
    }
    if (!m_decoder)
        return 1;
    bool lead = false;
    switch (m_number) {
    case 932:
    case 10001:
        lead = (first >= 0x81 && first <= 0x9F) || (first >= 0xE0 && first <= 0xFC);
        break;
    case 1361:
        lead = (first >= 0x84 && first <= 0xD3) || (first >= 0xD8 && first <= 0xDE) ||
               (first >= 0xE0 && first <= 0xF9);
        break;
    default:
        lead = first >= 0x81 && first <= 0xFE;
        break;
    }
    return lead ? 2 : 1;
}

bool RtfCodePage::continues(const unsigned char *gathered, int count, unsigned char next) const
{
    if (!isUtf8())
        return true;
    if (count == 1) {
        // The second byte of a few leads is narrower: no overlong form, no surrogate, nothing past
        // U+10FFFF.
        switch (gathered[0]) {
        case 0xE0:
            return next >= 0xA0 && next <= 0xBF;
        case 0xED:
            return next >= 0x80 && next <= 0x9F;
        case 0xF0:
            return next >= 0x90 && next <= 0xBF;
        case 0xF4:
            return next >= 0x80 && next <= 0x8F;
        default:
            break;
        }
    }
    return next >= 0x80 && next <= 0xBF;
}

qsizetype RtfCodePage::character(const unsigned char *bytes, int count, char16_t *out) const
{
    if (isUtf8()) {
        char32_t code = count == 2 ? bytes[0] & 0x1F : count == 3 ? bytes[0] & 0x0F : bytes[0] & 0x07;
        for (int i = 1; i < count; ++i)
            code = code << 6 | (bytes[i] & 0x3F);
        if (code < 0x10000) {
            out[0] = char16_t(code);
            return 1;
        }
        out[0] = QChar::highSurrogate(code);
        out[1] = QChar::lowSurrogate(code);
        return 2;
    }
    const QByteArrayView whole(reinterpret_cast<const char *>(bytes), count);
    QVarLengthArray<QChar, 16> buffer(m_decoder->requiredSpace(count));
    const qsizetype size = m_decoder->appendToBuffer(buffer.data(), whole) - buffer.data();
    const qsizetype kept = qMin(size, qsizetype(2));
    for (qsizetype i = 0; i < kept; ++i)
        out[i] = buffer[i].unicode();
    return kept;
}

char16_t RtfCodePage::cutShort() const
{
    return isUtf8() ? char16_t(QChar::ReplacementCharacter) : 0;
}

} // namespace plendra
