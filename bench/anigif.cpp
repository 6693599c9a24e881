// Loading a 200-frame GIF into the animated picture control beside decoding the same frames with
// Qt's own reader, in one run (goal: the control at most 1.5 times the reader).
#include "controls/anigif.h"
#include "../tests/controls/gifwriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace plendra;
namespace gif = plendra::test::gif;

constexpr int kFrames = 200;
constexpr int kSide = 120;

// A 200-frame animation: each frame a band of the picture in a new colour, over a changing backdrop.
QByteArray animation()
{
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i)
        colours.append(qRgb(i, (i * 7) & 0xFF, 255 - i));
    QByteArray b = gif::header(QSize(kSide, kSide), colours);
    for (int f = 0; f < kFrames; ++f) {
        const QRect rect(0, (f * 3) % (kSide / 2), kSide, kSide / 2);
        QList<quint8> pixels;
        for (int i = 0; i < rect.width() * rect.height(); ++i)
            pixels.append(quint8((i / 7 + f) & 0xFF));
        b += gif::control(4, f % 3) + gif::image(rect, pixels, 256);
    }
    return b + gif::trailer();
}

struct Fixture
{
    Fixture() : bytes(animation()), path(dir.filePath(QStringLiteral("anim.gif")))
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write the animation");
    }
    QTemporaryDir dir;
    QByteArray bytes;
    QString path;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_QImageReaderFrames(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        QFile file(f.path);
        file.open(QIODevice::ReadOnly);
        QImageReader reader(&file, "gif");
        int frames = 0;
        while (true) {
            const QImage image = reader.read();
            if (image.isNull())
                break;
            benchmark::DoNotOptimize(image.constBits());
            ++frames;
        }
        if (frames != kFrames)
            state.SkipWithError("the reader did not give every frame");
    }
}
BENCHMARK(BM_QImageReaderFrames)->Unit(benchmark::kMillisecond);

void BM_AniGifLoadFile(benchmark::State &state)
{
    Fixture &f = fixture();
    AniGif control;
    for (auto _ : state) {
        control.LoadFile(f.path, true);
        if (control.Picture() != kFrames)
            state.SkipWithError("the control did not load every frame");
    }
}
BENCHMARK(BM_AniGifLoadFile)->Unit(benchmark::kMillisecond);

} // namespace
