#include "system/picturestructure.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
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

// Where a bitmap's parts lie, as its header gives them.
struct BitmapLayout
{
    bool knownHeader = true; // false for a header the readers know no fields of
    bool os2 = false;        // the 12-byte header, whose palette entries take three bytes
    qint64 width = 0, height = 0;
    quint32 bits = 0, compression = 0;
    quint64 headerEnd = 0; // past the file header, the info header and any colour masks
    quint64 entrySize = 4;
    quint64 claimedEntries = 0; // what the header alone gives the palette (the readers read as many)
    quint64 entries = 0;        // what the palette holds: no more than room is left before the pixels
    quint64 pixels = 0;         // where the pixels start
};

constexpr qsizetype kBitmapFileHeader = 14;

// Nothing where the header itself is refused: one cut short, a palette of more colours than its
// depth allows, or pixels said to start inside the header.
std::optional<BitmapLayout> bitmapLayout(QByteArrayView b)
{
    if (!within(b, kBitmapFileHeader, 4))
        return std::nullopt;
    const quint32 infoSize = le32(b, kBitmapFileHeader);
    if (!within(b, kBitmapFileHeader, infoSize))
        return std::nullopt;
    BitmapLayout l;
    quint32 colorsUsed = 0;
    quint64 masks = 0;
    if (infoSize == 12) {
        l.os2 = true;
        l.width = qint16(le16(b, 18));
        l.height = qint16(le16(b, 20));
        l.bits = le16(b, 24);
        l.entrySize = 3;
    } else if (infoSize >= 40) {
        l.width = qint32(le32(b, 18));
        l.height = qint32(le32(b, 22));
        l.bits = le16(b, 28);
        l.compression = le32(b, 30);
        colorsUsed = le32(b, 46);
        if (infoSize == 40)
            masks = l.compression == 3 ? 12 : l.compression == 6 ? 16 : 0;
    } else {
        l.knownHeader = false;
        return l;
    }
    l.headerEnd = kBitmapFileHeader + quint64(infoSize) + masks;
    const quint64 offset = le32(b, 10);
    if (offset < l.headerEnd)
        return std::nullopt;
    if (l.bits <= 8) {
        const quint64 most = quint64(1) << l.bits;
        if (l.bits > 0 && colorsUsed > most)
            return std::nullopt;
        l.claimedEntries = colorsUsed != 0 ? colorsUsed : most;
        // A palette shorter than its depth allows ends where the pixels start.
        const quint64 room = (offset - l.headerEnd) / l.entrySize;
        l.entries = room > 0 ? std::min(l.claimedEntries, room) : l.claimedEntries;
    }
    l.pixels = std::max(l.headerEnd + l.entries * l.entrySize, offset);
    return l;
}

// The palette of a bitmap of up to 256 colours and its pixels when they are not compressed. Only the
// last row may lack its padding, as some writers leave it out.
bool bitmapFits(QByteArrayView b)
{
    const std::optional<BitmapLayout> l = bitmapLayout(b);
    if (!l)
        return false;
    if (!l->knownHeader)
        return true;
    if (!within(b, 0, l->headerEnd + l->entries * l->entrySize))
        return false;
    const bool uncompressed = l->compression == 0 || l->compression == 3 || l->compression == 6;
    const quint32 bits = l->bits;
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!uncompressed || !knownDepth || l->width <= 0 || l->height == 0)
        return true;
    const quint64 rows = quint64(l->height < 0 ? -l->height : l->height);
    const quint64 pixels =
        rowBytes(quint64(l->width), bits) * (rows - 1) + (quint64(l->width) * bits + 7) / 8;
    return within(b, l->pixels, pixels);
}

// Whether the image whose descriptor starts at `offset` covers the screen as the reader takes it: a
// screen side of 0 is the image's own.
bool gifImageCoversScreen(QByteArrayView b, qsizetype offset)
{
    const int left = le16(b, offset + 1), top = le16(b, offset + 3);
    const int width = le16(b, offset + 5), height = le16(b, offset + 7);
    const int screenWidth = le16(b, 6) != 0 ? le16(b, 6) : left + width;
    const int screenHeight = le16(b, 8) != 0 ? le16(b, 8) : top + height;
    return left == 0 && top == 0 && width >= screenWidth && height >= screenHeight;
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

// The colour tables, extensions and data blocks up to the end of the first image, the one shown. The
// image reader draws some files from pixels it never set, different at every load; those are refused
// as no picture: an LZW code size outside 2 to 8, and a first image with a colour table of its own
// that leaves part of the screen to a background or transparent colour, which the reader looks up in
// that table before it has read it.
bool gifFits(QByteArrayView b)
{
    constexpr qsizetype header = 13;
    if (!within(b, 0, header))
        return false;
    const auto colorTable = [](quint8 flags) { return flags & 0x80 ? quint64(3) << ((flags & 7) + 1) : 0; };
    const bool screenColor = quint8(b[10]) & 0x80; // the background colour is looked up only then
    bool transparent = false;
    qsizetype offset = header;
    if (!within(b, quint64(offset), colorTable(quint8(b[10]))))
        return false;
    offset += qsizetype(colorTable(quint8(b[10])));
    while (offset < b.size()) {
        const quint8 introducer = quint8(b[offset]);
        if (introducer == 0x21) {
            // A graphic control block shorter than its transparency byte leaves the reader's old one.
            if (within(b, quint64(offset), 3) && quint8(b[offset + 1]) == 0xF9)
                transparent = transparent || quint8(b[offset + 2]) < 4 ||
                              (within(b, quint64(offset), 4) && (quint8(b[offset + 3]) & 1));
            const std::optional<qsizetype> end = gifBlocksEnd(b, offset + 2);
            if (!end)
                return false;
            offset = *end;
        } else if (introducer == 0x2C) {
            constexpr qsizetype descriptor = 10;
            if (!within(b, quint64(offset), descriptor + 1))
                return false;
            const quint8 flags = quint8(b[offset + 9]);
            const quint64 table = colorTable(flags);
            // The table, then the code size byte and the data.
            if (!within(b, quint64(offset) + descriptor, table + 1))
                return false;
            const quint8 codeSize = quint8(b[offset + descriptor + qsizetype(table)]);
            if (codeSize < 2 || codeSize > 8)
                return false;
            if (table != 0 && (screenColor || transparent) && !gifImageCoversScreen(b, offset))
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

QByteArray PictureStructure::readableBitmap(const QByteArray &file)
{
    const std::optional<BitmapLayout> l = bitmapLayout(file);
    if (!l || !l->knownHeader || l->bits == 0 || l->entries >= l->claimedEntries)
        return file;
    if (!l->os2) {
        QByteArray named = file;
        qToLittleEndian<quint32>(quint32(l->entries), named.data() + kBitmapFileHeader + 32);
        return named;
    }
    // The same picture under the Windows header, which can name its colours, each entry in four bytes.
    constexpr quint32 info = 40;
    const quint64 paletteEnd = kBitmapFileHeader + info + l->entries * 4;
    const QByteArrayView pixels = QByteArrayView(file).sliced(qsizetype(l->pixels));
    QByteArray out(qsizetype(paletteEnd), '\0');
    char *d = out.data();
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(paletteEnd + quint64(pixels.size())), d + 2);
    qToLittleEndian<quint32>(quint32(paletteEnd), d + 10);
    qToLittleEndian<quint32>(info, d + 14);
    qToLittleEndian<qint32>(qint32(l->width), d + 18);
    qToLittleEndian<qint32>(qint32(l->height), d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(quint16(l->bits), d + 28);
    qToLittleEndian<quint32>(quint32(l->entries), d + 46);
    for (quint64 i = 0; i < l->entries; ++i)
        std::memcpy(d + kBitmapFileHeader + info + i * 4, file.constData() + l->headerEnd + i * 3, 3);
    out.append(pixels);
    return out;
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
    // A 32-bit image's alpha says what shows, so the reader does without a mask cut short.
    const quint64 mask = bits == 32 ? 0 : rowBytes(quint64(width), 1) * quint64(height);
    return within(image, 0, info + colors * 4 + pixels + mask);
}

} // namespace plendra
