/*
 * Encodes images, notes and plain bytes into whole files in memory, then passes each one to a
 * shared save step that replaces the target at once. The palette formats go through one quantizer,
 * which gives a single palette for all the images passed in and one index per pixel; each writer
 * then packs those indexes in its own row order and coding. Multi-byte header fields are appended
 * low byte first by two small helpers. Where a header states the length of its payload, the
 * payload is built first so that the length is known. The writers return false when saving fails,
 * and the two that take a list of frames also refuse an empty one.
 */
#include "filewriters.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace templates {

namespace {

// Only the low 16 bits are kept, so a larger value wraps silently. 0x0140 goes out as 40 01.
void put16(QByteArray &b, quint32 v)
{
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

// Low half first, which keeps the whole number little-endian. A negative int arrives here as its
// two's complement bits.
void put32(QByteArray &b, quint32 v)
{
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

// At most 256 colours: the most used cells of a 5-bit-per-channel grid, each pixel mapped to the
// nearest of them. Drawings with flat areas keep their exact colours.
struct Indexed
{
    QList<QRgb> palette;
    std::vector<std::vector<uint8_t>> frames; // one index per pixel, rows top down
};

// Packs the top five bits of each channel into a number from 0 to 32767, so colours that differ
// only in their low three bits share a cell: red 8 to 15 with no green or blue gives 1024.
int cellOf(QRgb c)
{
    return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3);
}

// Works in two passes: the first counts colours over all the images to choose the palette, the
// second maps the pixels. All frames therefore share one palette, as the animated formats here
// need.
Indexed quantize(const QList<QImage> &images)
{
    Indexed out;
    QHash<QRgb, int> exact;
    for (const QImage &image : images)
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++exact[image.pixel(x, y) | 0xff000000u];
    // With 256 colours or fewer the palette holds each of them, so the nearest entry found below
    // is the colour itself at distance 0.
    if (exact.size() <= 256) {
        QList<QRgb> colours = exact.keys();
        // A QHash has no dependable order; sorting makes the same images give the same palette,
        // and so the same file.
        std::sort(colours.begin(), colours.end());
        out.palette = colours;
    } else {
        struct Cell
        {
            quint64 r = 0, g = 0, b = 0, n = 0;
        };
        // An ordered map, so that the cells are visited by number and the stable sort below
        // settles equal counts the same way on each run.
        std::map<int, Cell> cells;
        for (auto it = exact.cbegin(); it != exact.cend(); ++it) {
            Cell &c = cells[cellOf(it.key())];
            // Each colour is weighted by its pixel count, so the cell's average leans towards what
            // is really seen. A cell exists only once a colour is added to it, so the division by
            // n below never meets zero.
            c.r += quint64(qRed(it.key())) * it.value();
            c.g += quint64(qGreen(it.key())) * it.value();
            c.b += quint64(qBlue(it.key())) * it.value();
            c.n += it.value();
        }
        std::vector<std::pair<quint64, QRgb>> ranked;
        for (const auto &[key, c] : cells)
            ranked.push_back({c.n, qRgb(int(c.r / c.n), int(c.g / c.n), int(c.b / c.n))});
        std::stable_sort(ranked.begin(), ranked.end(), [](auto &a, auto &b) { return a.first > b.first; });
        // There may be fewer than 256 entries here: 300 close shades can fall into a handful of
        // cells.
        for (size_t i = 0; i < ranked.size() && i < 256; ++i)
            out.palette << ranked[i].second;
    }
    // Remembers the answer for each colour, so the palette is searched once per distinct colour
    // and not once per pixel.
    QHash<QRgb, uint8_t> nearest;
    const auto indexOf = [&](QRgb c) {
        auto it = nearest.constFind(c);
        if (it != nearest.cend())
            return *it;
        int best = 0;
        long bestDistance = -1;
        for (int i = 0; i < out.palette.size(); ++i) {
            const QRgb p = out.palette[i];
            const long dr = qRed(p) - qRed(c), dg = qGreen(p) - qGreen(c), db = qBlue(p) - qBlue(c);
            // Squared distance weighted by channel: a difference of 10 costs 400 in green, 300 in
            // red and 200 in blue. On a tie the earlier entry stays, because only a smaller
            // distance replaces it.
            const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        nearest.insert(c, uint8_t(best));
        return uint8_t(best);
    };
    for (const QImage &image : images) {
        std::vector<uint8_t> indexes;
        indexes.reserve(size_t(image.width()) * image.height());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                indexes.push_back(indexOf(image.pixel(x, y) | 0xff000000u));
        out.frames.push_back(std::move(indexes));
    }
    return out;
}

// QSaveFile writes to a temporary file and puts it in place on commit(). Returning early drops the
// temporary file, so a failed write leaves an existing file as it was.
bool save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace

bool writeText(const QString &path, const QByteArray &bytes)
{
    return save(path, bytes);
}

// Encodes the pixels before the headers, since both the file size and the image size depend on how
// well the runs compress.
bool writeBitmap(const QImage &source, const QString &path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const Indexed indexed = quantize({image});
    const int w = image.width(), h = image.height();
    const std::vector<uint8_t> &pixels = indexed.frames.front();
    QByteArray data;
    // A bitmap with a positive height stores its bottom row first.
    for (int y = h - 1; y >= 0; --y) {
        const uint8_t *row = pixels.data() + size_t(y) * w;
        for (int x = 0; x < w;) {
            int run = 1;
            // A run stops at the row's end and at 255, the most its count byte can hold: 600 equal
            // pixels become runs of 255, 255 and 90. It is at least 1, which matters because a
            // count of 0 introduces the end markers below.
            while (x + run < w && run < 255 && row[x + run] == row[x])
                ++run;
            data.append(char(run));
            data.append(char(row[x]));
            x += run;
        }
        data.append('\0');
        data.append('\0'); // end of line
    }
    data.append('\0');
    data.append('\1'); // end of bitmap

    const int colours = int(indexed.palette.size());
    // File header, info header and four bytes per palette entry come before the pixels: with 16
    // colours they start at 14 + 40 + 64 = 118.
    const quint32 offset = 14 + 40 + 4 * colours;
    QByteArray b("BM");
    put32(b, offset + data.size());
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, w);
    put32(b, h);
    put16(b, 1);
    put16(b, 8);
    put32(b, 1); // run-length encoded, 8 bits
    put32(b, data.size());
    put32(b, 3780); // 96 dots per inch
    put32(b, 3780);
    // The count must match the entries written below, as the palette may be shorter than 256.
    put32(b, colours);
    put32(b, 0);
    for (QRgb c : indexed.palette) {
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        b.append('\0');
    }
    b.append(data);
    return save(path, b);
}

// Frames that differ in size are stretched to the first one's size, without keeping their
// proportions, because each frame is written as covering the whole picture.
bool writeGif(const QList<QImage> &frames, int delayCs, const QString &path)
{
    if (frames.isEmpty())
        return false;
    QList<QImage> rgb;
    for (const QImage &f : frames)
        rgb << f.convertToFormat(QImage::Format_RGB32).scaled(frames.front().size());
    const Indexed indexed = quantize(rgb);
    const int w = rgb.front().width(), h = rgb.front().height();
    QByteArray b("GIF89a");
    put16(b, w);
    put16(b, h);
    b.append(char(0xf7)); // global colour table of 256 entries
    b.append('\0');
    b.append('\0');
    // The header promises 256 entries, so a short palette is filled up with black; otherwise the
    // blocks that follow would be read as colours.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < indexed.palette.size() ? indexed.palette[i] : 0;
        b.append(char(qRed(c)));
        b.append(char(qGreen(c)));
        b.append(char(qBlue(c)));
    }
    // The length is given because the block contains zero bytes, at which a plain string append
    // would stop.
    b.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    for (const std::vector<uint8_t> &frame : indexed.frames) {
        b.append("\x21\xf9\x04\x04", 4);
        put16(b, delayCs);
        b.append("\x00\x00", 2);
        b.append(',');
        put32(b, 0);
        put16(b, w);
        put16(b, h);
        b.append('\0');
        b.append('\x08'); // codes start at 8 bits
        // Literal codes only, 9 bits each, with a clear code before the table would grow past them.
        QByteArray codes;
        // Codes are packed from the low bit up. At most 7 bits are left over between calls, so
        // with 9 more the accumulator never holds over 16.
        quint32 acc = 0;
        int bits = 0;
        const auto putCode = [&](int code) {
            acc |= quint32(code) << bits;
            bits += 9;
            while (bits >= 8) {
                codes.append(char(acc & 0xff));
                acc >>= 8;
                bits -= 8;
            }
        };
        size_t i = 0;
        while (i < frame.size()) {
            // A decoder adds a table entry for each code after the first, starting at 258. After
            // 250 literals it has reached 506, still below the 512 at which codes would widen to
            // 10 bits; the clear code then starts the table afresh.
            putCode(256);
            for (int n = 0; n < 250 && i < frame.size(); ++n)
                putCode(frame[i++]);
        }
        // The end code, after which leftover bits go out as a last byte filled up with zeros.
        putCode(257);
        if (bits > 0)
            codes.append(char(acc & 0xff));
        // Image data travels in blocks of at most 255 bytes, each after its length: 700 bytes
        // become 255, 255 and 190. The zero byte after the loop ends the series.
        for (qsizetype at = 0; at < codes.size(); at += 255) {
            const qsizetype n = std::min<qsizetype>(255, codes.size() - at);
            b.append(char(n));
            b.append(codes.mid(at, n));
        }
        b.append('\0');
    }
    b.append(';');
    return save(path, b);
}

// The width serves as the side in both directions, so the image must be square, and at most 256
// pixels, since the directory holds each side in one byte. There 256 wraps to 0, which the icon
// format reads as 256.
bool writeIcon(const QImage &source, const QString &path)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int s = image.width();
    QByteArray pixels;
    for (int y = s - 1; y >= 0; --y)
        for (int x = 0; x < s; ++x) {
            const QRgb c = image.pixel(x, y);
            pixels.append(char(qBlue(c)));
            pixels.append(char(qGreen(c)));
            pixels.append(char(qRed(c)));
            pixels.append(char(qAlpha(c)));
        }
    // One mask bit per pixel, with rows padded to four bytes: a side of 48 gives 8 bytes a row.
    // The mask is all zero, which leaves transparency to the alpha channel.
    const int maskRow = ((s + 31) / 32) * 4;
    const QByteArray mask(maskRow * s, '\0');
    QByteArray b;
    put16(b, 0);
    put16(b, 1);
    put16(b, 1);
    b.append(char(s));
    b.append(char(s));
    b.append('\0');
    b.append('\0');
    put16(b, 1);
    put16(b, 32);
    put32(b, 40 + pixels.size() + mask.size());
    // The image data starts after the 6-byte header and the single 16-byte directory entry.
    put32(b, 22);
    put32(b, 40);
    put32(b, s);
    // The height is doubled because it counts the colour rows and the mask rows together.
    put32(b, s * 2);
    put16(b, 1);
    put16(b, 32);
    put32(b, 0);
    put32(b, pixels.size() + mask.size());
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    put32(b, 0);
    b.append(pixels);
    b.append(mask);
    return save(path, b);
}

// Time starts from zero for each note, so each has its own attack and decay. Part samples are cut
// off: a quarter of a second gives 2756 samples.
bool writeTune(const std::vector<std::pair<double, double>> &notes, const QString &path)
{
    constexpr int rate = 11025;
    QByteArray samples;
    for (const auto &[frequency, seconds] : notes) {
        const int count = int(seconds * rate);
        // 110 samples, about a hundredth of a second, over which a note rises from silence and
        // falls back; without these ramps the joins between notes would click.
        const int fade = rate / 100;
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / rate;
            double envelope = std::exp(-2.5 * t);
            envelope *= std::min({1.0, double(i) / fade, double(count - i) / fade});
            // A frequency of zero or below is a rest. Otherwise a second tone at one and a half
            // times the frequency is mixed in, and the weights add up to 1.
            const double wave = frequency <= 0 ? 0
                                               : 0.7 * std::sin(2 * std::numbers::pi * frequency * t) +
                                                     0.3 * std::sin(3 * std::numbers::pi * frequency * t);
            // 8-bit wave samples are unsigned with silence at 128. The swing of at most 90 keeps
            // them within 38 to 218, so the cast cannot wrap.
            samples.append(char(uint8_t(std::lround(128 + 90 * envelope * wave))));
        }
    }
    QByteArray b("RIFF");
    // The size leaves out the first 8 bytes: 4 for the type, 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    put32(b, 36 + samples.size());
    b.append("WAVEfmt ");
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, rate);
    put32(b, rate);
    put16(b, 1);
    put16(b, 8);
    b.append("data");
    put32(b, samples.size());
    b.append(samples);
    return save(path, b);
}

bool writeFlashMovie(int width, int height, QRgb background, const QString &path)
{
    // The frame rectangle in twentieths of a pixel, as four signed fields of one common width.
    const int values[4] = {0, width * 20, 0, height * 20};
    // Finds the narrowest signed field that holds the larger side. For 640 pixels that is 12800,
    // below 16384, so 15 bits: 14 for the value and one for the sign.
    int nbits = 1;
    while ((1 << (nbits - 1)) <= std::max(values[1], values[3]))
        ++nbits;
    QByteArray rect;
    quint64 acc = 0;
    int bits = 0;
    // Fills bytes from the high bit down, the opposite of the GIF codes above.
    const auto putBits = [&](quint32 v, int n) {
        for (int i = n - 1; i >= 0; --i) {
            acc = (acc << 1) | ((v >> i) & 1);
            if (++bits == 8) {
                rect.append(char(acc));
                acc = 0;
                bits = 0;
            }
        }
    };
    putBits(nbits, 5);
    for (int v : values)
        putBits(quint32(v), nbits);
    // What follows starts on a whole byte: 5 + 4 * 15 = 65 bits are padded to 9 bytes.
    if (bits)
        putBits(0, 8 - bits);
    QByteArray body = rect;
    put16(body, 12 << 8); // 12 frames a second
    put16(body, 1);
    // A tag's number sits above the low six bits, which hold its body length; here three colour
    // bytes follow.
    put16(body, (9 << 6) | 3); // background colour
    body.append(char(qRed(background)));
    body.append(char(qGreen(background)));
    body.append(char(qBlue(background)));
    put16(body, 1 << 6); // show the frame
    put16(body, 0);      // end
    QByteArray b("FWS");
    b.append('\x06');
    put32(b, 8 + body.size());
    b.append(body);
    return save(path, b);
}

namespace {

// The stated size leaves out the 8-byte header and the padding byte, which keeps the next chunk on
// an even offset. A 5-byte body is stated as 5 and takes 14 bytes in all.
QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray b(id, 4);
    put32(b, body.size());
    b.append(body);
    if (body.size() % 2)
        b.append('\0');
    return b;
}

// The type counts as part of the body, so the list's size includes its four bytes.
QByteArray list(const char *type, const QByteArray &body)
{
    QByteArray inner(type, 4);
    inner.append(body);
    return chunk("LIST", inner);
}

} // namespace

// The frame rate is a divisor below, so zero must be refused. Frames are stretched to the first
// one's size, since the headers state one size for the whole movie.
bool writeMovie(const QList<QImage> &frames, int fps, const QString &path)
{
    if (frames.isEmpty() || fps <= 0)
        return false;
    QList<QImage> rgb;
    for (const QImage &f : frames)
        rgb << f.convertToFormat(QImage::Format_RGB32).scaled(frames.front().size());
    const Indexed indexed = quantize(rgb);
    const int w = rgb.front().width(), h = rgb.front().height();
    // Bitmap rows are padded to a multiple of four bytes: a width of 45 takes 48.
    const int stride = (w + 3) / 4 * 4;
    const int frameBytes = stride * h;

    QByteArray bitmapInfo;
    put32(bitmapInfo, 40);
    put32(bitmapInfo, w);
    put32(bitmapInfo, h);
    put16(bitmapInfo, 1);
    put16(bitmapInfo, 8);
    put32(bitmapInfo, 0);
    put32(bitmapInfo, frameBytes);
    put32(bitmapInfo, 0);
    put32(bitmapInfo, 0);
    put32(bitmapInfo, 256);
    put32(bitmapInfo, 0);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < indexed.palette.size() ? indexed.palette[i] : 0;
        bitmapInfo.append(char(qBlue(c)));
        bitmapInfo.append(char(qGreen(c)));
        bitmapInfo.append(char(qRed(c)));
        bitmapInfo.append('\0');
    }
    QByteArray mainHeader;
    // Microseconds per frame, rounded down: 30 frames a second give 33333. The stream header
    // carries the exact rate as fps over 1.
    put32(mainHeader, 1000000 / fps);
    put32(mainHeader, frameBytes * fps);
    put32(mainHeader, 0);
    put32(mainHeader, 0x10); // has an index
    put32(mainHeader, quint32(frames.size()));
    put32(mainHeader, 0);
    put32(mainHeader, 1);
    put32(mainHeader, frameBytes);
    put32(mainHeader, w);
    put32(mainHeader, h);
    for (int i = 0; i < 4; ++i)
        put32(mainHeader, 0);
    QByteArray streamHeader("vidsDIB ", 8);
    put32(streamHeader, 0);
    put32(streamHeader, 0);
    put32(streamHeader, 0);
    put32(streamHeader, 1);
    put32(streamHeader, fps);
    put32(streamHeader, 0);
    put32(streamHeader, quint32(frames.size()));
    put32(streamHeader, frameBytes);
    put32(streamHeader, 0xffffffffu);
    put32(streamHeader, 0);
    put16(streamHeader, 0);
    put16(streamHeader, 0);
    put16(streamHeader, w);
    put16(streamHeader, h);
    const QByteArray header =
        list("hdrl", chunk("avih", mainHeader) +
                         list("strl", chunk("strh", streamHeader) + chunk("strf", bitmapInfo)));
    QByteArray movi;
    QByteArray index;
    for (const std::vector<uint8_t> &frame : indexed.frames) {
        QByteArray rows;
        for (int y = h - 1; y >= 0; --y) {
            rows.append(reinterpret_cast<const char *>(frame.data()) + size_t(y) * w, w);
            rows.append(QByteArray(stride - w, '\0'));
        }
        index.append("00db", 4);
        put32(index, 0x10); // a key frame
        // Offsets count from the list's type word, so the first frame is at 4. This must be read
        // before the frame is appended; after a 480-byte frame the next one is at 492.
        put32(index, 4 + movi.size());
        put32(index, rows.size());
        movi.append(chunk("00db", rows));
    }
    QByteArray body("AVI ", 4);
    body.append(header);
    body.append(list("movi", movi));
    body.append(chunk("idx1", index));
    return save(path, chunk("RIFF", body));
}

} // namespace templates
