// Hand-assembled GIF files for tests, benchmarks and the control sheet: every block written as it
// stands in the file, the image data as uncompressed LZW (a clear code every few pixels, so the code
// width never grows).
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>

namespace plendra::test::gif {

inline void putLe16(QByteArray &b, int value)
{
    b.append(char(value & 0xFF));
    b.append(char((value >> 8) & 0xFF));
}

// Bits of a colour table holding `count` colours (at least 1, as the table's size field needs).
inline int tableBits(qsizetype count)
{
    int bits = 1;
    while ((qsizetype(1) << bits) < count)
        ++bits;
    return bits;
}

inline QByteArray colourTable(const QList<QRgb> &colours)
{
    QByteArray t;
    const qsizetype size = qsizetype(1) << tableBits(colours.size());
    for (qsizetype i = 0; i < size; ++i) {
        const QRgb c = i < colours.size() ? colours.at(i) : 0;
        t.append(char(qRed(c)));
        t.append(char(qGreen(c)));
        t.append(char(qBlue(c)));
    }
    return t;
}

// Signature, logical screen and the global colour table (none when `colours` is empty).
inline QByteArray header(QSize screen, const QList<QRgb> &colours, int background = 0)
{
    QByteArray b("GIF89a");
    putLe16(b, screen.width());
    putLe16(b, screen.height());
    b.append(char(colours.isEmpty() ? 0 : 0x80 | 0x70 | (tableBits(colours.size()) - 1)));
    b.append(char(background));
    b.append(char(0));
    if (!colours.isEmpty())
        b.append(colourTable(colours));
    return b;
}

// A graphic control extension: delay in hundredths, disposal code, transparent index (-1: none).
inline QByteArray control(int delay, int disposal = 0, int transparent = -1)
{
    QByteArray b("\x21\xF9\x04", 3);
    b.append(char(((disposal & 7) << 2) | (transparent >= 0 ? 1 : 0)));
    putLe16(b, delay);
    b.append(char(transparent >= 0 ? transparent : 0));
    b.append(char(0));
    return b;
}

// Image data as uncompressed LZW in sub-blocks, with its code size byte first.
inline QByteArray lzw(const QList<quint8> &indices, int codeSize)
{
    const int clear = 1 << codeSize;
    const int width = codeSize + 1;
    const int perClear = clear - 2;
    QByteArray stream;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += width;
        while (count >= 8) {
            stream.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (qsizetype i = 0; i < indices.size(); ++i) {
        if (i % perClear == 0)
            put(clear);
        put(indices.at(i));
    }
    put(clear + 1);
    if (count > 0)
        stream.append(char(bits & 0xFF));
    QByteArray b;
    b.append(char(codeSize));
    for (qsizetype at = 0; at < stream.size(); at += 255) {
        const QByteArray block = stream.mid(at, 255);
        b.append(char(block.size()));
        b.append(block);
    }
    b.append(char(0));
    return b;
}

// An image descriptor with its data; a local colour table when `local` is not empty. The code size
// follows the table in use (`tableColours` colours).
inline QByteArray image(QRect rect, const QList<quint8> &indices, qsizetype tableColours,
                        const QList<QRgb> &local = {})
{
    QByteArray b;
    b.append(char(0x2C));
    putLe16(b, rect.x());
    putLe16(b, rect.y());
    putLe16(b, rect.width());
    putLe16(b, rect.height());
    b.append(char(local.isEmpty() ? 0 : 0x80 | (tableBits(local.size()) - 1)));
    if (!local.isEmpty())
        b.append(colourTable(local));
    const qsizetype colours = local.isEmpty() ? tableColours : local.size();
    b.append(lzw(indices, qMax(2, tableBits(colours))));
    return b;
}

// `count` pixels of one colour index.
inline QList<quint8> fill(qsizetype count, quint8 index)
{
    return QList<quint8>(count, index);
}

inline QByteArray trailer()
{
    return QByteArray(1, char(0x3B));
}

} // namespace plendra::test::gif
