// Saving and loading a page of 1,000 objects of mixed kinds, beside the baselines of the same run:
// the page file's bytes written and read as raw bytes, and the same 1,000 page objects created bare
// (array elements without a record applied) beside 1,000 plain widgets and 1,000 plain Qt widgets of
// the objects' kinds (a push button for a button, a list for a file list...), each with the heap bytes
// an object holds. Goals: load at most 1.5 times creating the objects bare, save at most 3 times the
// raw write, a bare object at most 5 times a plain widget of its kind in time and memory.
//
// The raw write puts the same bytes into a file in the page's own folder and stops there, as a plain
// write does: the bytes may still be only in memory. A save must not stop there: a crash or a power
// cut must never leave a truncated page, so it writes a temporary file, waits until its bytes are on
// the disk (fdatasync) and only then renames it over the page file. That wait is most of a save's
// cost. So the save is also measured in its two steps, making the bytes and replacing the file, and
// beside a raw write that waits for the disk as well: compare the save with both raw writes.
#include "app/app.h"
#include "designer/form1.h"
#include "pagefile/pagewriter.h"
#include "support/mixedpage.h"
#include "support/rawwrite.h"
#include "system/fileops.h"
#include "system/services.h"
#include "toolkit/accessiblefactory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <unistd.h>

using namespace plendra;

namespace {

constexpr int kObjects = 1000;

struct Page
{
    QTemporaryDir project;
    std::unique_ptr<App> app;
    QString file;

    Page()
    {
        QDir(project.path()).mkpath(QStringLiteral("Data"));
        app = std::make_unique<App>(makeRealServices());
        app->form1().Pat.setText(project.path());
        app->form1().page.setText(QStringLiteral("1"));
        file = project.path() + QStringLiteral("/Data/sys1 .esr");
    }
    Form1 &form() { return app->form1(); }
};

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void createBarePage(Form1 &f)
{
    for (int i = 0; i < kObjects; ++i)
        benchmark::DoNotOptimize(
            bench::createBareObject(f, i % bench::kObjectKinds, i / bench::kObjectKinds + 1));
}

// The mixed page: every object placed, tagged and shown, so its record carries real values.
void buildPage(Page &page)
{
    bench::buildMixedPage(page.form(), kObjects);
    (void)page.app->form1().Save();
}

void clearPage(Form1 &f)
{
    f.Command1.clear();
    f.Label1.clear();
    f.txt.clear();
    f.Picture2.clear();
    f.pic.clear();
    f.File.clear();
    f.lnk.clear();
    f.rt.clear();
    f.web.clear();
    f.Picture3.clear();
    f.gif.clear();
    f.o.clear();
    f.Scroll1.clear();
    f.Shaper1.clear();
    f.imageover.clear();
    f.GradientLabel1.clear();
    settle();
}

QByteArray pageBytes(const Page &page)
{
    QFile f(page.file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The page's own folder, so the baselines write to the same file system as the save.
QString besidePage(const Page &page)
{
    return QFileInfo(page.file).dir().filePath(QStringLiteral("raw.esr"));
}

void BM_RawWrite(benchmark::State &state)
{
    Page page;
    buildPage(page);
    const QByteArray bytes = pageBytes(page);
    const QString path = besidePage(page);
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The same, waiting until the bytes are on the disk as a save does: the least any durable save costs.
void BM_RawWriteSynced(benchmark::State &state)
{
    Page page;
    buildPage(page);
    const QByteArray bytes = pageBytes(page);
    const QString path = besidePage(page);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::writeSynced(path, bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_RawRead(benchmark::State &state)
{
    Page page;
    buildPage(page);
    const QByteArray bytes = pageBytes(page);
    const QString path = besidePage(page);
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_SavePage(benchmark::State &state)
{
    Page page;
    buildPage(page);
    for (auto _ : state)
        benchmark::DoNotOptimize(page.form().Save());
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// The save's first step: the page's records as the file's bytes.
void BM_SavePageBytes(benchmark::State &state)
{
    Page page;
    buildPage(page);
    for (auto _ : state)
        benchmark::DoNotOptimize(PageWriter::pageBytes(page.form()));
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// The save's second step: the bytes through a temporary file, on the disk, renamed over the page.
void BM_SavePageReplace(benchmark::State &state)
{
    Page page;
    buildPage(page);
    const QByteArray bytes = pageBytes(page);
    for (auto _ : state)
        benchmark::DoNotOptimize(replaceFileContent(page.file, bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The heap the process holds, for the bytes an object costs.
std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

void setBytesPerObject(benchmark::State &state, std::size_t before, std::size_t after)
{
    state.counters["bytes_per_object"] = after > before ? double(after - before) / kObjects : 0.0;
}

// Times making kObjects widgets with `make(parent, i)` under a holder on the page, and counts the heap
// they take; the holder and its widgets go between iterations, untimed.
template <typename Make> void measurePlainWidgets(benchmark::State &state, Make make)
{
    Page page;
    std::size_t before = 0, after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto holder = std::make_unique<QWidget>(&page.form());
        before = heapInUse();
        state.ResumeTiming();
        for (int i = 0; i < kObjects; ++i)
            benchmark::DoNotOptimize(make(holder.get(), i));
        state.PauseTiming();
        after = heapInUse();
        holder.reset();
        state.ResumeTiming();
    }
    setBytesPerObject(state, before, after);
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_BarePlainWidgets(benchmark::State &state)
{
    measurePlainWidgets(state, [](QWidget *parent, int) {
        auto *w = new QWidget(parent);
        w->hide();
        return w;
    });
}

// The plain Qt widget of each object's kind, as many of each as the page objects below.
void BM_BarePlainWidgetsOfTheSameKinds(benchmark::State &state)
{
    measurePlainWidgets(state, [](QWidget *parent, int i) {
        return bench::createPlainWidget(parent, i % bench::kObjectKinds);
    });
}

void BM_BarePageObjects(benchmark::State &state)
{
    Page page;
    std::size_t before = 0, after = 0;
    for (auto _ : state) {
        state.PauseTiming();
        before = heapInUse();
        state.ResumeTiming();
        createBarePage(page.form());
        state.PauseTiming();
        after = heapInUse();
        clearPage(page.form());
        state.ResumeTiming();
    }
    setBytesPerObject(state, before, after);
    state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_LoadPage(benchmark::State &state)
{
    Page page;
    buildPage(page);
    for (auto _ : state) {
        state.PauseTiming();
        clearPage(page.form());
        state.ResumeTiming();
        page.form().LoadOpen();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// The same load with the program's accessibility factory installed, as main installs it: with no
// assistive client asking, the page's controls make no accessible faces, so it costs nothing.
void BM_LoadPageWithAccessibleFactory(benchmark::State &state)
{
    installAccessibleFactory();
    BM_LoadPage(state);
}

BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWriteSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePageBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePageReplace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePlainWidgets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePlainWidgetsOfTheSameKinds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarePageObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPage)->Unit(benchmark::kMillisecond);
// Last: the factory stays installed for the rest of the run.
BENCHMARK(BM_LoadPageWithAccessibleFactory)->Unit(benchmark::kMillisecond);

} // namespace
