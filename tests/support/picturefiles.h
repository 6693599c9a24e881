// Small picture files for the picture tests and the picture fuzz target's seed folder
// (tools/gen-picture-corpus): written by Qt where Qt writes the kind, byte by byte where it writes none
// (GIF, OS/2 and newer bitmap headers, icons and cursors, masks cut short).
#pragma once

#include "../controls/gifwriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QPoint>

namespace plendra::test {

inline void put16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

inline void put32(QByteArray &b, quint32 v)
{
    put16(b, quint16(v & 0xffff));
    put16(b, quint16(v >> 16));
}

// The image as Qt writes it in a format ("BMP", "PNG", "JPEG"...); progressive where asked, for JPEG.
inline QByteArray encoded(const QImage &image, const char *format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

inline QImage filled(int w, int h, QRgb color)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// An image whose left half is one colour and right half another, so a reader that mixes up rows or
// columns shows it.
inline QImage halves(int w, int h, QRgb left, QRgb right)
{
    QImage image = filled(w, h, left);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            image.setPixel(x, y, right);
    return image;
}

// Indices (one byte a pixel, rows from the top) packed `bits` (1, 4 or 8) to a pixel into rows from
// the bottom, each padded to four bytes, as bitmaps and icons hold them.
inline QByteArray packedRows(int width, const QByteArray &indices, int bits)
{
    const int height = int(indices.size()) / width;
    const int stride = ((width * bits + 31) / 32) * 4;
    QByteArray pixels;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            const int shift = 8 - bits - bit % 8;
            row[bit / 8] = char(row[bit / 8] | (indices[y * width + x] << shift));
        }
        pixels += row;
    }
    return pixels;
}

// A bitmap file of an info header (with its palette) and the pixels after it.
inline QByteArray bitmapFile(const QByteArray &info, const QByteArray &pixels)
{
    QByteArray file("BM");
    put32(file, quint32(14 + info.size() + pixels.size()));
    put32(file, 0);
    put32(file, quint32(14 + info.size()));
    return file + info + pixels;
}

// An icon (type 1) or cursor (type 2) file with one 32-bit image per entry; for a cursor the
// directory's planes and bit-count fields hold the hot spot. `maskCut` bytes are left off the end of
// the last entry's AND mask, which a 32-bit image's alpha makes unneeded.
inline QByteArray iconFile(const QList<QImage> &images, int type = 1, QPoint hotSpot = {}, int maskCut = 0)
{
    QList<QByteArray> bodies;
    for (const QImage &source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        QByteArray body;
        put32(body, 40);
        put32(body, quint32(image.width()));
        put32(body, quint32(image.height() * 2));
        put16(body, 1);
        put16(body, 32);
        for (int i = 0; i < 6; ++i)
            put32(body, 0);
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = 0; x < image.width(); ++x)
                put32(body, image.pixel(x, y));
        const int maskStride = ((image.width() + 31) / 32) * 4;
        body.append(QByteArray(maskStride * image.height(), '\0'));
        bodies << body;
    }
    if (!bodies.isEmpty())
        bodies.last().chop(maskCut);
    QByteArray file;
    put16(file, 0);
    put16(file, quint16(type));
    put16(file, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        file.append(char(images[i].width()));
        file.append(char(images[i].height()));
        file.append(char(0));
        file.append(char(0));
        put16(file, type == 2 ? quint16(hotSpot.x()) : 1);
        put16(file, type == 2 ? quint16(hotSpot.y()) : 32);
        put32(file, quint32(bodies[i].size()));
        put32(file, offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray &body : bodies)
        file.append(body);
    return file;
}

// An icon file of one entry holding `body`; a side of 256 pixels is written as 0.
inline QByteArray oneEntryIcon(int width, int height, int colours, int bits, const QByteArray &body)
{
    QByteArray file;
    put16(file, 0);
    put16(file, 1);
    put16(file, 1);
    file.append(char(width & 0xff));
    file.append(char(height & 0xff));
    file.append(char(colours));
    file.append(char(0));
    put16(file, 1);
    put16(file, quint16(bits));
    put32(file, quint32(body.size()));
    put32(file, 22);
    return file + body;
}

// An icon whose one entry holds a PNG, as icons of 256 pixels are written.
inline QByteArray pngIcon(const QImage &image)
{
    const QByteArray png = encoded(image, "PNG");
    return oneEntryIcon(image.width(), image.height(), 0, 32, png);
}

// An icon with one entry of `bits` (1, 4 or 8) per pixel: its palette, the pixels as indices (one byte
// a pixel, rows from the top) and a mask that shows them all.
inline QByteArray paletteIcon(int width, const QByteArray &indices, const QList<QRgb> &palette, int bits)
{
    const int height = int(indices.size()) / width;
    QByteArray body;
    put32(body, 40);
    put32(body, quint32(width));
    put32(body, quint32(height * 2));
    put16(body, 1);
    put16(body, quint16(bits));
    put32(body, 0);
    put32(body, 0);
    put32(body, 0);
    put32(body, 0);
    put32(body, quint32(palette.size()));
    put32(body, 0);
    for (QRgb c : palette)
        put32(body, c & 0xffffff);
    body += packedRows(width, indices, bits);
    body.append(QByteArray(((width + 31) / 32) * 4 * height, '\0'));
    return oneEntryIcon(width, height, palette.size() < 256 ? int(palette.size()) : 0, bits, body);
}

// A bitmap of indexed pixels (one byte a pixel, rows from the top) of `bits` (1, 4 or 8) per pixel
// under a header of `headerSize` bytes: 12, the OS/2 header, whose palette entries take three bytes
// and which cannot name the colours used, or 40, whose entries take four and which names them. The
// palette holds only the colours given; the offset to the pixels says where it ends.
inline QByteArray indexedBitmap(int headerSize, int width, const QByteArray &indices,
                                const QList<QRgb> &palette, int bits = 8)
{
    const int height = int(indices.size()) / width;
    const int entry = headerSize == 12 ? 3 : 4;
    QByteArray info;
    put32(info, quint32(headerSize));
    if (headerSize == 12) {
        put16(info, quint16(width));
        put16(info, quint16(height));
        put16(info, 1);
        put16(info, quint16(bits));
    } else {
        put32(info, quint32(width));
        put32(info, quint32(height));
        put16(info, 1);
        put16(info, quint16(bits));
        put32(info, 0);
        put32(info, 0);
        put32(info, 2835);
        put32(info, 2835);
        put32(info, quint32(palette.size()));
        put32(info, 0);
    }
    for (QRgb c : palette) {
        info.append(char(qBlue(c)));
        info.append(char(qGreen(c)));
        info.append(char(qRed(c)));
        if (entry == 4)
            info.append(char(0));
    }
    return bitmapFile(info, packedRows(width, indices, bits));
}

// A 32-bit bitmap with its alpha under the 124-byte header, which names each channel's mask, rows
// from the top (a negative height).
inline QByteArray alphaBitmap(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QByteArray info;
    put32(info, 124);
    put32(info, quint32(image.width()));
    put32(info, quint32(-image.height()));
    put16(info, 1);
    put16(info, 32);
    put32(info, 3); // the channels by their masks
    put32(info, quint32(image.width() * image.height() * 4));
    put32(info, 2835);
    put32(info, 2835);
    put32(info, 0);
    put32(info, 0);
    for (quint32 mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
        put32(info, mask);
    put32(info, 0x73524742); // sRGB
    info.append(QByteArray(124 - info.size(), '\0'));
    QByteArray pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            put32(pixels, image.pixel(x, y));
    return bitmapFile(info, pixels);
}

// A GIF of 3 by 2 pixels with a global table of four colours (red, blue, green, white), one frame per
// index given, each filled with that index, 0.1 s apart; where asked, the second frame with a local
// table of its own (black, yellow, cyan, magenta) and a comment before it.
inline QByteArray gifFile(const QByteArray &frames, bool localTable = false)
{
    QByteArray file("GIF89a");
    put16(file, 3);
    put16(file, 2);
    file.append(char(0x81)); // global colour table of 4 entries
    file.append(char(0));
    file.append(char(0));
    file.append(QByteArray("\xff\x00\x00"
                           "\x00\x00\xff"
                           "\x00\xff\x00"
                           "\xff\xff\xff",
                           12));
    if (frames.size() > 1)
        file.append(QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const bool local = localTable && i == 1;
        if (local)
            file.append(QByteArray("\x21\xfe\x05hello\x00", 9));
        file.append(QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8)); // 0.1 s per frame
        file.append(char(0x2c));
        put16(file, 0);
        put16(file, 0);
        put16(file, 3);
        put16(file, 2);
        file.append(char(local ? 0x81 : 0));
        if (local)
            file.append(QByteArray("\x00\x00\x00"
                                   "\xff\xff\x00"
                                   "\x00\xff\xff"
                                   "\xff\x00\xff",
                                   12));
        file.append(gif::lzw(QList<quint8>(6, quint8(frames[i])), 2));
    }
    file.append(char(0x3b));
    return file;
}

// A two-frame animated GIF, 3 by 2 pixels: the first frame red, the second blue.
inline QByteArray twoFrameGif()
{
    return gifFile(QByteArray("\x00\x01", 2));
}

} // namespace plendra::test
