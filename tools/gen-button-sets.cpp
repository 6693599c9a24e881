// Draws the thirteen button picture sets of the install folder: gen-button-sets FOLDER writes
// FOLDER/NN/1.gif, 2.gif and 3.gif (normal, under the cursor, pressed) for NN 01 to 13, from the
// drawings the gallery also shows as its previews. Qt writes no GIF, so a small encoder is here.
#include "gallery/buttonsetart.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <cstdio>

namespace {

// LZW codes packed from the low bit up into sub-blocks of at most 255 bytes.
class CodeWriter
{
public:
    explicit CodeWriter(QByteArray &out) : m_out(out) {}
    // Leaves fewer than 8 bits waiting, so a 12-bit code makes at most 19 and fits m_bits. Code
    // 256 at width 9 writes the byte 0 and keeps a single 1 bit, which becomes the low bit of the
    // next byte.
    void put(int code, int width)
    {
        m_bits |= quint32(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            byte(char(m_bits & 0xff));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    // Must be the last call: it pads the waiting bits with zeros to a byte, writes the block still
    // held in m_block and closes the data with a block of length 0.
    void finish()
    {
        if (m_count > 0)
            byte(char(m_bits & 0xff));
        flush();
        m_out.append('\0');
    }

private:
    void byte(char b)
    {
        m_block.append(b);
        // The length goes in front of the block as one byte, so 255 is the most it can hold.
        if (m_block.size() == 255)
            flush();
    }
    void flush()
    {
        // A block of length 0 means the end of the data, so an empty one must not be written from
        // here.
        if (m_block.isEmpty())
            return;
        m_out.append(char(m_block.size()));
        m_out.append(m_block);
        m_block.clear();
    }
    QByteArray &m_out;
    QByteArray m_block;
    quint32 m_bits = 0;
    int m_count = 0;
};

// Extends the current run while the table knows it, then writes the run's code and stores the run
// plus one pixel as a new code. Pixels 5, 5, 5 give clear, 5, 258, end: 258 was stored for "5, 5"
// at the second pixel. `pixels` must not be empty.
void lzw(QByteArray &out, const QByteArray &pixels)
{
    constexpr int kMinSize = 8;
    const int clear = 1 << kMinSize, end = clear + 1;
    out.append(char(kMinSize));
    CodeWriter w(out);
    QHash<quint32, int> table;
    int next = end + 1, width = kMinSize + 1;
    w.put(clear, width);
    int prefix = quint8(pixels.at(0));
    for (qsizetype i = 1; i < pixels.size(); ++i) {
        const int c = quint8(pixels.at(i));
        // A run is named by its code and the pixel after it; the pixel fills the low 8 bits, so
        // two different pairs cannot share a key.
        const quint32 key = (quint32(prefix) << 8) | quint32(c);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = *found;
            continue;
        }
        w.put(prefix, width);
        if (next < 4095) {
            table.insert(key, next++);
            // The reader's table is one entry behind this one. Code 512 is the first to need 10
            // bits, so the width grows when it has just been stored and `next` is 513.
            if (next > (1 << width) && width < 12)
                ++width;
        } else {
            // Codes stop at 12 bits, so the table starts afresh. The clear code still goes out at
            // the old width, as the reader changes back to 9 bits after reading it.
            w.put(clear, width);
            table.clear();
            next = end + 1;
            width = kMinSize + 1;
        }
        prefix = c;
    }
    // The loop ends with a run that has not been written yet.
    w.put(prefix, width);
    w.put(end, width);
    w.finish();
}

void le16(QByteArray &out, int v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// Colours get their index in order of first appearance. A picture with too many is refused, not
// reduced, and no file is opened for it.
bool writeGif(const QImage &source, const QString &path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QVector<QRgb> palette;
    QHash<QRgb, int> index;
    QByteArray pixels;
    pixels.reserve(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xff000000u;
            auto found = index.constFind(c);
            if (found == index.constEnd()) {
                // Tested before the insert, so an index stays within 0 to 255 and fits the one
                // byte a pixel gets.
                if (palette.size() == 256) {
                    std::fprintf(stderr, "more than 256 colours in %s\n", qPrintable(path));
                    return false;
                }
                found = index.insert(c, int(palette.size()));
                palette.append(c);
            }
            pixels.append(char(*found));
        }
    }
    QByteArray out("GIF89a");
    le16(out, image.width());
    le16(out, image.height());
    out.append(char(0xf7)); // global table of 256 entries, 8 bits a colour
    out.append('\0');
    out.append('\0');
    for (int i = 0; i < 256; ++i) {
        // The header promises 256 entries, so the unused ones are filled with black.
        const QRgb c = i < palette.size() ? palette.at(i) : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(',');
    le16(out, 0);
    le16(out, 0);
    le16(out, image.width());
    le16(out, image.height());
    out.append('\0');
    lzw(out, pixels);
    out.append(';');
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen-button-sets FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int set = 1; set <= plendra::buttonsets::kSets; ++set) {
        // Two digits with a leading zero: set 3 goes to "/03".
        const QString dir = folder + QStringLiteral("/%1").arg(set, 2, 10, QLatin1Char('0'));
        if (!QDir().mkpath(dir))
            return 1;
        for (int state = 1; state <= 3; ++state) {
            // The first failure ends the run; sets written before it stay in the folder.
            if (!writeGif(plendra::buttonsets::draw(set, state), dir + QStringLiteral("/%1.gif").arg(state)))
                return 1;
        }
    }
    return 0;
}
