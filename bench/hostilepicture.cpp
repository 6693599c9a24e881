// Picture files of a few bytes whose own structure claims far more (tests/system/pictures/claims-*):
// each refused by Picture::load, beside loading a small good picture of the same run. Goal: each refusal
// within a second, about as fast as the good picture's load, with the process's peak memory grown by
// under 50 MB ("peak_MB": the growth of the system's own peak record during the load). Before the
// structure check, a PNG's text chunk claiming a gigabyte took 5 to 25 seconds and a gigabyte.
//
// BM_OneColour*: a 4,000 x 4,000 picture of one colour (a few kilobytes) through Picture::fromData and
// through Qt's reader alone: the check's share of a large picture's load.
//
// The files are found through PLENDRA_SOURCE_DIR, else beside the build folder.
#include "processmemory.h"
#include "system/picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace plendra;

namespace {

QString picturesFolder()
{
    const QString source = qEnvironmentVariable("PLENDRA_SOURCE_DIR");
    const QString root =
        source.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../..") : source;
    return QDir::cleanPath(root + QStringLiteral("/tests/system/pictures"));
}

const char *const kClaiming[] = {
    "claims-text.png",  "claims-itxt.png",    "claims-ztxt.png",   "claims-scal.png", "claims-pcal.png",
    "claims-splt.png",  "claims-palette.bmp", "claims-pixels.bmp", "claims-data.gif", "claims-image.ico",
    "claims-image.cur", "claims-segment.jpg", "past-limit.png"};

void loadMeasured(benchmark::State &state, const QString &path, bool expectLoaded)
{
    qint64 peakGrowth = 0;
    bool asExpected = true;
    for (auto _ : state) {
        state.PauseTiming();
        (void)memory::restartPeak();
        const qint64 before = memory::statusKiB("VmRSS");
        state.ResumeTiming();
        const Result<Picture> picture = Picture::load(path);
        benchmark::DoNotOptimize(picture);
        state.PauseTiming();
        peakGrowth = std::max(peakGrowth, memory::statusKiB("VmHWM") - before);
        asExpected = asExpected && picture.ok() == expectLoaded;
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = double(peakGrowth) / 1024;
    if (!asExpected)
        state.SkipWithError(expectLoaded ? "the picture did not load" : "the picture loaded");
}

void BM_RefuseClaimingFile(benchmark::State &state)
{
    const char *file = kClaiming[state.range(0)];
    state.SetLabel(file);
    loadMeasured(state, picturesFolder() + QLatin1Char('/') + QLatin1String(file), false);
}
BENCHMARK(BM_RefuseClaimingFile)->DenseRange(0, std::size(kClaiming) - 1)->Unit(benchmark::kMillisecond);

void BM_LoadSmallGoodPicture(benchmark::State &state)
{
    QTemporaryDir folder;
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = folder.filePath(QStringLiteral("good.png"));
    image.save(path, "PNG");
    state.SetLabel("16 x 16 png, baseline");
    loadMeasured(state, path, true);
}
BENCHMARK(BM_LoadSmallGoodPicture)->Unit(benchmark::kMillisecond);

QByteArray oneColour(const char *format)
{
    QImage grey(4000, 4000, QImage::Format_Grayscale8);
    grey.fill(200);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    grey.save(&buffer, format);
    return bytes;
}

const char *const kFormats[] = {"PNG", "JPEG"};

void BM_OneColourPicture(benchmark::State &state)
{
    const QByteArray bytes = oneColour(kFormats[state.range(0)]);
    state.SetLabel(kFormats[state.range(0)]);
    for (auto _ : state) {
        const Result<Picture> picture = Picture::fromData(bytes);
        if (!picture.ok())
            state.SkipWithError("did not load");
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_OneColourPicture)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_OneColourQtReaderAlone(benchmark::State &state)
{
    const QByteArray bytes = oneColour(kFormats[state.range(0)]);
    state.SetLabel(kFormats[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage::fromData(bytes));
}
BENCHMARK(BM_OneColourQtReaderAlone)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace
