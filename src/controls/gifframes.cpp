#include "controls/gifframes.h"

#include "system/picture.h"

#include <optional>
#include <utility>

namespace plendra {

namespace {

constexpr quint8 kExtension = 0x21;
constexpr quint8 kImage = 0x2C;
constexpr quint8 kTrailer = 0x3B;
constexpr quint8 kGraphicControl = 0xF9;
constexpr qsizetype kScreenDescriptorEnd = 13;
constexpr qsizetype kImageDescriptorSize = 10;
constexpr qsizetype kGraphicControlSize = 8; // 21 F9 04 packed delay(2) index 00

int le16(const QByteArray &b, qsizetype at)
{
    return quint8(b[at]) | (quint8(b[at + 1]) << 8);
}

void putLe16(QByteArray &b, qsizetype at, int value)
{
    b[at] = char(value & 0xFF);
    b[at + 1] = char((value >> 8) & 0xFF);
}

qsizetype colourTableSize(quint8 packed)
{
    return (packed & 0x80) ? 3 * (qsizetype(2) << (packed & 7)) : 0;
}

// The position just past the sub-blocks starting at `at` (past their zero terminator), or nothing
// when they run past the end of the file.
std::optional<qsizetype> skipSubBlocks(const QByteArray &b, qsizetype at)
{
    while (at < b.size()) {
        const quint8 length = quint8(b[at]);
        ++at;
        if (length == 0)
            return at;
        at += length;
    }
    return std::nullopt;
}

// Decodes one image as a GIF of its own whose logical screen is the image itself, so the reader
// neither allocates the whole screen nor paints anything outside the frame.
QImage decodeFrame(const QByteArray &header, const QByteArray &control, const QByteArray &image, int width,
                   int height)
{
    QByteArray single;
    single.reserve(header.size() + control.size() + image.size() + 1);
    single.append(header);
    putLe16(single, 6, width);
    putLe16(single, 8, height);
    single.append(control);
    const qsizetype descriptor = single.size();
    single.append(image);
    putLe16(single, descriptor + 1, 0);
    putLe16(single, descriptor + 3, 0);
    single.append(char(kTrailer));
    QImage decoded;
    {
        const Result<Picture> picture = Picture::fromData(single);
        if (!picture.ok())
            return {};
        decoded = picture.value().image();
    }
    if (decoded.size() != QSize(width, height))
        return {};
    // The picture is gone, so the pixels are this image's alone and convert where they are: a frame
    // as large as the budget allows is not held twice.
    return std::move(decoded).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

GifFrames splitGifFrames(const QByteArray &b, qint64 budget, int maxFrames)
{
    GifFrames result;
    if (b.size() < kScreenDescriptorEnd || !b.startsWith("GIF"))
        return result;
    const qsizetype headerSize = kScreenDescriptorEnd + colourTableSize(quint8(b[10]));
    if (headerSize > b.size())
        return result;
    const QSize screen(le16(b, 6), le16(b, 8));
    if (qint64(screen.width()) * screen.height() * 4 > budget)
        return result;
    result.screen = screen;
    const QByteArray header = b.left(headerSize);

    qint64 used = 0;
    QByteArray control; // the graphic control extension waiting for its image
    qsizetype at = headerSize;
    while (at < b.size() && result.frames.size() < maxFrames) {
        const quint8 kind = quint8(b[at]);
        if (kind == kExtension) {
            if (at + 2 > b.size())
                break;
            const quint8 label = quint8(b[at + 1]);
            const std::optional<qsizetype> end = skipSubBlocks(b, at + 2);
            if (!end)
                break;
            // Only a well-formed extension (one block of four bytes) is kept for its image.
            if (label == kGraphicControl && *end - at == kGraphicControlSize && quint8(b[at + 2]) == 4)
                control = b.mid(at, kGraphicControlSize);
            at = *end;
        } else if (kind == kImage) {
            if (at + kImageDescriptorSize > b.size())
                break;
            const qsizetype data = at + kImageDescriptorSize + colourTableSize(quint8(b[at + 9]));
            // The code size byte, then the sub-blocks of the image data.
            if (data >= b.size())
                break;
            const std::optional<qsizetype> end = skipSubBlocks(b, data + 1);
            if (!end)
                break;
            const QRect rect(le16(b, at + 1), le16(b, at + 3), le16(b, at + 5), le16(b, at + 7));
            const qint64 bytes = qint64(rect.width()) * rect.height() * 4;
            if (used + bytes > budget)
                break;
            GifFrame frame;
            frame.image = decodeFrame(header, control, b.mid(at, *end - at), rect.width(), rect.height());
            if (frame.image.isNull())
                break;
            used += bytes;
            frame.rect = rect;
            if (!control.isEmpty()) {
                const int code = (quint8(control[3]) & 0x1C) >> 2;
                frame.disposal = code == 7 ? 0 : code;
                frame.delay = qBound(1, le16(control, 4) * 10, 65535);
            }
            result.frames.append(frame);
            control.clear();
            at = *end;
        } else {
            // The trailer, or bytes that are no block: nothing more can be read.
            break;
        }
    }
    return result;
}

} // namespace plendra
