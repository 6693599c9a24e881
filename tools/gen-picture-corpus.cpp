// tool-libs: Qt6::Gui
// Writes the picture fuzz target's seed folder: gen-picture-corpus FOLDER writes a few small files of
// every format the picture checks judge (bitmaps under each of their three header sizes, GIF, JPEG,
// PNG, icons and cursors), so a run starts from files that pass them rather than from nothing.
#include "../tests/support/picturefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

using namespace plendra::test;

namespace {

// Indices of a small pattern, `colors` of them, one byte a pixel, rows from the top.
QByteArray pattern(int width, int height, int colors)
{
    QByteArray indices;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            indices.append(char((x / 2 + y) % colors));
    return indices;
}

QImage withText(QImage image)
{
    image.setText(QStringLiteral("Comment"), QStringLiteral("seed"));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // the image plugins are found through it
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen-picture-corpus FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0),
               white = qRgb(255, 255, 255);
    const QList<QRgb> two = {red, blue};
    const QList<QRgb> four = {red, blue, green, white};
    QImage mono(16, 8, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), white});
    mono.fill(0);
    for (int x = 0; x < 16; x += 3)
        mono.setPixel(x, x % 8, 1);
    QImage grey =
        halves(12, 6, qRgb(40, 40, 40), qRgb(200, 200, 200)).convertToFormat(QImage::Format_Grayscale8);
    const QImage indexed = halves(12, 6, red, green).convertToFormat(QImage::Format_Indexed8);

    const struct
    {
        const char *name;
        QByteArray bytes;
    } files[] = {
        // Bitmaps: the OS/2 header, its palette as short as the offset to the pixels says, and full.
        {"os2-8bit-two-colours.bmp", indexedBitmap(12, 12, pattern(12, 5, 2), two, 8)},
        {"os2-4bit.bmp", indexedBitmap(12, 9, pattern(9, 4, 4), four, 4)},
        {"os2-1bit.bmp", indexedBitmap(12, 20, pattern(20, 3, 2), two, 1)},
        {"windows-8bit.bmp", indexedBitmap(40, 10, pattern(10, 4, 4), four, 8)},
        {"windows-1bit.bmp", encoded(mono, "BMP")},
        {"windows-24bit.bmp", encoded(halves(7, 3, red, blue).convertToFormat(QImage::Format_RGB32), "BMP")},
        {"v5-alpha.bmp", alphaBitmap(halves(6, 4, qRgba(255, 0, 0, 128), qRgba(0, 0, 255, 255)))},
        {"one-frame.gif", gifFile(QByteArray(1, '\2'))},
        {"two-frames.gif", gifFile(QByteArray("\x00\x01", 2), true)},
        {"small.jpg", encoded(halves(8, 8, red, blue), "JPEG")},
        {"progressive.jpg", encoded(halves(16, 16, green, white), "JPEG", true)},
        {"rgba.png", encoded(halves(6, 3, qRgba(255, 0, 0, 100), blue), "PNG")},
        {"with-text.png", encoded(withText(halves(4, 4, red, green)), "PNG")},
        {"grey.png", encoded(grey, "PNG")},
        {"indexed.png", encoded(indexed, "PNG")},
        {"two-sizes.ico", iconFile({halves(16, 16, red, blue), halves(32, 32, green, white)})},
        {"cut-mask.ico", iconFile({halves(16, 16, qRgba(255, 0, 0, 128), blue)}, 1, {}, 40)},
        {"png-inside.ico", pngIcon(halves(32, 32, red, qRgba(0, 0, 255, 60)))},
        {"palette.ico", paletteIcon(16, pattern(16, 16, 4), four, 4)},
        {"hot-spot.cur", iconFile({halves(16, 16, white, blue)}, 2, {5, 7})},
    };
    for (const auto &file : files) {
        QFile out(folder.filePath(QLatin1String(file.name)));
        if (file.bytes.isEmpty() || !out.open(QIODevice::WriteOnly) ||
            out.write(file.bytes) != file.bytes.size()) {
            std::fprintf(stderr, "could not write %s\n", file.name);
            return 1;
        }
    }
    return 0;
}
