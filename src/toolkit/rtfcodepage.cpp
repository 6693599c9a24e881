#include "toolkit/rtfcodepage.h"

#include "system/codepage.h"

#include <QVarLengthArray>
#include <algorithm>
#include <memory>

namespace plendra {

namespace {

constexpr int kWestern = 1252;

// The code pages a file may declare: one-byte and double-byte pages only, as a decoder is given one
// character's bytes at a time. In ascending order.
constexpr std::array kKnown = {437,   737,   775,   850,   852,   855,   857,   860,   861,   862,
                               863,   864,   865,   866,   869,   874,   932,   936,   949,   950,
                               1250,  1251,  1252,  1253,  1254,  1255,  1256,  1257,  1258,  1361,
                               10000, 10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10010,
                               10017, 10021, 10029, 10079, 10081, 10082, 20866, 21866};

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

int RtfCodePage::madeOnThisThread()
{
    const auto &made = madePages();
    return int(std::count_if(made.begin(), made.end(), [](const auto &page) { return page != nullptr; }));
}

RtfCodePage::RtfCodePage(int number) : m_number(number)
{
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

bool RtfCodePage::isLead(unsigned char b) const
{
    if (!m_decoder)
        return false;
    switch (m_number) {
    case 932:
    case 10001:
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 1361:
        return (b >= 0x84 && b <= 0xD3) || (b >= 0xD8 && b <= 0xDE) || (b >= 0xE0 && b <= 0xF9);
    default:
        return b >= 0x81 && b <= 0xFE;
    }
}

qsizetype RtfCodePage::pair(unsigned char lead, unsigned char trail, char16_t *out) const
{
    const char bytes[2] = {char(lead), char(trail)};
    QVarLengthArray<QChar, 16> buffer(m_decoder->requiredSpace(2));
    const qsizetype size = m_decoder->appendToBuffer(buffer.data(), QByteArrayView(bytes, 2)) - buffer.data();
    const qsizetype kept = qMin(size, qsizetype(2));
    for (qsizetype i = 0; i < kept; ++i)
        out[i] = buffer[i].unicode();
    return kept;
}

} // namespace plendra
