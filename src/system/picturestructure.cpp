#include "system/picturestructure.h"

#include <QtEndian>
#include <algorithm>
#include <optional>

namespace plendra {

namespace {

const uchar *at(QByteArrayView b, qsizetype offset)
{
    return reinterpret_cast<const uchar *>(b.data()) + offset;
}

quint16 le16(QByteArrayView b, qsizetype offset)
{
    return qFromLittleEndian<quint16>(at(b, offset));
}

quint32 le32(QByteArrayView b, qsizetype offset)
{
    return qFromLittleEndian<quint32>(at(b, offset));
}

quint16 be16(QByteArrayView b, qsizetype offset)
{
    return qFromBigEndian<quint16>(at(b, offset));
}

quint32 be32(QByteArrayView b, qsizetype offset)
{
    return qFromBigEndian<quint32>(at(b, offset));
}

// Whether `length` bytes from `offset` lie within the file; the sums are made wide enough never to wrap.
bool within(QByteArrayView b, quint64 offset, quint64 length)
{
    return offset <= quint64(b.size()) && length <= quint64(b.size()) - offset;
}

// Rows of pixels are padded to four bytes.
quint64 rowBytes(quint64 width, quint64 bits)
{
    return (width * bits + 31) / 32 * 4;
}

constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Every chunk up to the end chunk: its length, type, data and check sum.
bool pngFits(QByteArrayView b)
{
    qsizetype offset = kPngSignature.size();
    while (offset < b.size()) {
        if (!within(b, quint64(offset), 8))
            return false;
        const quint32 length = be32(b, offset);
        if (length > 0x7FFFFFFF || !within(b, quint64(offset), quint64(length) + 12))
            return false;
        const bool end = b.sliced(offset + 4, 4) == QByteArrayView("IEND");
        offset += qsizetype(length) + 12;
        if (end)
            break;
    }
    return true;
}

// The palette of a bitmap of up to 256 colours and its pixels when they are not compressed. Only the
// last row may lack its padding, as some writers leave it out.
bool bitmapFits(QByteArrayView b)
{
    constexpr qsizetype fileHeader = 14;
    if (!within(b, fileHeader, 4))
        return false;
    const quint32 infoSize = le32(b, fileHeader);
    if (!within(b, fileHeader, infoSize))
        return false;
    qint64 width = 0, height = 0;
    quint32 bits = 0, compression = 0, colorsUsed = 0, entrySize = 4;
    quint64 masks = 0;
    if (infoSize == 12) {
        width = qint16(le16(b, 18));
        height = qint16(le16(b, 20));
        bits = le16(b, 24);
        entrySize = 3;
    } else if (infoSize >= 40) {
        width = qint32(le32(b, 18));
        height = qint32(le32(b, 22));
        bits = le16(b, 28);
        compression = le32(b, 30);
        colorsUsed = le32(b, 46);
        if (infoSize == 40)
            masks = compression == 3 ? 12 : compression == 6 ? 16 : 0;
    } else {
        return true; // a header the readers know no fields of
    }
    const quint64 palette = bits <= 8 ? (colorsUsed != 0 ? colorsUsed : quint64(1) << bits) * entrySize : 0;
    const quint64 paletteEnd = fileHeader + quint64(infoSize) + masks + palette;
    if (!within(b, 0, paletteEnd))
        return false;
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!uncompressed || !knownDepth || width <= 0 || height == 0)
        return true;
    const quint64 rows = quint64(height < 0 ? -height : height);
    const quint64 start = std::max(paletteEnd, quint64(le32(b, 10)));
    const quint64 pixels = rowBytes(quint64(width), bits) * (rows - 1) + (quint64(width) * bits + 7) / 8;
    return within(b, start, pixels);
}

// Skips a GIF's data sub-blocks (each a length byte and that many bytes, ended by an empty one); the
// offset after them, or nothing when they run past the end.
std::optional<qsizetype> gifBlocksEnd(QByteArrayView b, qsizetype offset)
{
    while (true) {
        if (offset >= b.size())
            return std::nullopt;
        const int length = quint8(b[offset]);
        if (!within(b, quint64(offset) + 1, quint64(length)))
            return std::nullopt;
        offset += 1 + length;
        if (length == 0)
            return offset;
    }
}

// The colour tables, extensions and data blocks up to the end of the first image, the one shown.
bool gifFits(QByteArrayView b)
{
    constexpr qsizetype header = 13;
    if (!within(b, 0, header))
        return false;
    const auto colorTable = [](quint8 flags) { return flags & 0x80 ? quint64(3) << ((flags & 7) + 1) : 0; };
    qsizetype offset = header;
    if (!within(b, quint64(offset), colorTable(quint8(b[10]))))
        return false;
    offset += qsizetype(colorTable(quint8(b[10])));
    while (offset < b.size()) {
        const quint8 introducer = quint8(b[offset]);
        if (introducer == 0x21) {
            const std::optional<qsizetype> end = gifBlocksEnd(b, offset + 2);
            if (!end)
                return false;
            offset = *end;
        } else if (introducer == 0x2C) {
            constexpr qsizetype descriptor = 10;
            if (!within(b, quint64(offset), descriptor + 1))
                return false;
            const quint64 table = colorTable(quint8(b[offset + 9]));
            // The table, then the code size byte and the data.
            if (!within(b, quint64(offset) + descriptor, table + 1))
                return false;
            return gifBlocksEnd(b, offset + descriptor + qsizetype(table) + 1).has_value();
        } else {
            break; // the trailer, or bytes the reader makes nothing of
        }
    }
    return true;
}

// The segments up to the start of the image data: each marker but a few is followed by its length.
bool jpegFits(QByteArrayView b)
{
    qsizetype offset = 2;
    while (offset < b.size()) {
        if (quint8(b[offset]) != 0xFF) {
            ++offset; // stray bytes between segments, which the reader passes over too
            continue;
        }
        while (offset < b.size() && quint8(b[offset]) == 0xFF)
            ++offset;
        if (offset >= b.size())
            break;
        const quint8 marker = quint8(b[offset++]);
        if (marker == 0xD9)
            break;
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (!within(b, quint64(offset), 2))
            return false;
        const quint16 length = be16(b, offset);
        if (length < 2 || !within(b, quint64(offset), length))
            return false;
        offset += length;
        if (marker == 0xDA)
            break;
    }
    return true;
}

} // namespace

bool PictureStructure::fits(QByteArrayView file, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return pngFits(file);
    case PictureFormat::Bitmap:
        return bitmapFits(file);
    case PictureFormat::Gif:
        return gifFits(file);
    case PictureFormat::Jpeg:
        return jpegFits(file);
    case PictureFormat::Icon:
    case PictureFormat::Cursor: {
        constexpr qsizetype header = 6, entry = 16;
        return within(file, 0, header) && le16(file, 4) > 0 &&
               within(file, header, quint64(le16(file, 4)) * entry);
    }
    case PictureFormat::None:
        break;
    }
    return false;
}

bool PictureStructure::iconEntryFits(QByteArrayView file, int index)
{
    const qsizetype entry = 6 + qsizetype(index) * 16;
    const quint32 size = le32(file, entry + 8);
    const quint32 offset = le32(file, entry + 12);
    // An image lies after the directory: one inside it is the directory read as something it is not.
    const quint64 directoryEnd = 6 + quint64(le16(file, 4)) * 16;
    if (offset < directoryEnd || !within(file, offset, size))
        return false;
    const QByteArrayView image = file.sliced(offset);
    if (image.startsWith(kPngSignature))
        return pngFits(image.first(size));
    // A bitmap without its file header, its height counting both masks, read at the directory's size
    // where that gives one.
    constexpr qsizetype info = 40;
    if (!within(image, 0, info))
        return false;
    const quint32 bits = le16(image, 14) != 0 ? le16(image, 14) : le16(file, entry + 6);
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const quint32 colorsUsed = le32(image, 32);
    const quint64 colors = bits >= 16 ? 0 : colorsUsed != 0 ? colorsUsed : bits < 32 ? quint64(1) << bits : 0;
    const qint64 width = quint8(file[entry]) != 0 ? quint8(file[entry]) : qint32(le32(image, 4));
    const qint64 height = quint8(file[entry + 1]) != 0 ? quint8(file[entry + 1]) : qint32(le32(image, 8)) / 2;
    if (colors > 256 || width <= 0 || height <= 0)
        return true; // the reader refuses these itself, before it reads any pixel
    const quint64 pixels = knownDepth ? rowBytes(quint64(width), bits) * quint64(height) : 0;
    const quint64 mask = rowBytes(quint64(width), 1) * quint64(height);
    return within(image, 0, info + colors * 4 + pixels + mask);
}

} // namespace plendra
