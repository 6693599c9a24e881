#include "toolkit/rtfcodepage.h"

#include "system/codepage.h"

#include <QVarLengthArray>
#include <memory>
#include <vector>

namespace plendra {

namespace {

constexpr int kWestern = 1252;

bool isDoubleByte(int number)
{
    return number == 932 || number == 936 || number == 949 || number == 950 || number == 1361;
}

// The code pages a file may declare: one-byte and double-byte pages only, as a decoder is given one
// character's bytes at a time.
bool isKnown(int number)
{
    switch (number) {
    case 437:
    case 737:
    case 775:
    case 850:
    case 852:
    case 855:
    case 857:
    case 860:
    case 861:
    case 862:
    case 863:
    case 864:
    case 865:
    case 866:
    case 869:
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 1250:
    case 1251:
    case 1252:
    case 1253:
    case 1254:
    case 1255:
    case 1256:
    case 1257:
    case 1258:
    case 1361:
    case 10000:
    case 20866:
    case 21866:
        return true;
    default:
        return false;
    }
}

// Qt's decoder by the page's Windows name, or its short name for a few older pages.
QStringDecoder decoderFor(int number)
{
    const QByteArray digits = QByteArray::number(number);
    QStringDecoder decoder(QByteArray("windows-" + digits).constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        decoder = QStringDecoder(QByteArray("cp" + digits).constData(), QStringDecoder::Flag::Stateless);
    return decoder;
}

} // namespace

int RtfCodePage::ofCharset(int charset)
{
    switch (charset) {
    case 0:
    case 2: // symbol fonts: their bytes read as they always did
        return kWestern;
    case 77:
        return 10000;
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

const RtfCodePage &RtfCodePage::of(int number)
{
    // At most one of each known page per thread.
    thread_local std::vector<std::unique_ptr<RtfCodePage>> made;
    if (!isKnown(number))
        number = kWestern;
    for (const auto &page : made) {
        if (page->m_number == number)
            return *page;
    }
    made.push_back(std::unique_ptr<RtfCodePage>(new RtfCodePage(number)));
    return *made.back();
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
    if (isDoubleByte(number))
        m_decoder.emplace(std::move(decoder));
}

bool RtfCodePage::isLead(unsigned char b) const
{
    if (!m_decoder)
        return false;
    switch (m_number) {
    case 932:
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
