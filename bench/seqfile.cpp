// Writing and reading 10,000 page-file records of 14 mixed fields, beside plain copies of the same
// bytes to and from a file, as the baseline of the same run.
#include "system/fieldreader.h"
#include "system/seqwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace plendra;

namespace {

// Builds one fixed set of records in memory and times four ways of moving it through a file in a
// temporary folder. The two raw benchmarks build the bytes before their timed loop, so they
// measure the file alone; the writer's builds them again on every pass, and the reader's splits
// what it has read into records. Each pair's difference is therefore the cost of the record
// format.
constexpr int kRecords = 10000;

// The same bytes come out on every call, since the fields depend on nothing but the record's
// number; that keeps the four figures comparable. The calls up to endRecord make 14 fields, the
// width BM_FieldReaderRead asks for, so the two must change together.
QByteArray writeRecords()
{
    SeqWriter w;
    for (int i = 1; i <= kRecords; ++i) {
        w.writeText(QStringLiteral("obj1"))
            .writeInteger(i)
            .writeText(QStringLiteral("Button caption\r\nsecond line"))
            .writeNumber(120.5f + float(i))
            .writeNumber(4350)
            .writeNumber(495)
            .writeNumber(1545.25f)
            .writeText(QStringLiteral("EXE***Sepa***setup.exe"))
            .writeColor(0x8000000Fu)
            .writeInteger(14)
            .writeText(QStringLiteral("9.75**wa**Arial"))
            .writeFlag(true)
            .writeEmpty()
            .writeInteger(0)
            .endRecord();
    }
    return w.toBytes();
}

QString tempFile(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("sys1 .esr"));
}

void BM_RawWrite(benchmark::State &state)
{
    const QByteArray bytes = writeRecords();
    QTemporaryDir dir;
    for (auto _ : state) {
        // Opening for writing truncates the file, so every pass writes it whole. The QFile closes
        // at the end of the pass, which keeps its flush inside the timing.
        QFile f(tempFile(dir));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_SeqWriterWrite(benchmark::State &state)
{
    QTemporaryDir dir;
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray bytes = writeRecords();
        QFile f(tempFile(dir));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        size = bytes.size();
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_RawRead(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray bytes = writeRecords();
    {
        // The inner block closes the file, and so flushes it, before the first timed read.
        QFile f(tempFile(dir));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    for (auto _ : state) {
        QFile f(tempFile(dir));
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_FieldReaderRead(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray bytes = writeRecords();
    {
        QFile f(tempFile(dir));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    for (auto _ : state) {
        QFile f(tempFile(dir));
        f.open(QIODevice::ReadOnly);
        FieldReader reader(f.readAll());
        int records = 0;
        // The caption holds a line break, so one record spans two lines and records are counted by
        // fields, not by lines.
        while (const auto record = reader.readRecord(14)) {
            benchmark::DoNotOptimize(record->size());
            ++records;
        }
        if (records != kRecords)
            state.SkipWithError("wrong record count");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeqWriterWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldReaderRead)->Unit(benchmark::kMillisecond);
