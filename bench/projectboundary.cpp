// Saving the page shown and opening the project, on a project of one page of 1,000 and of 16,000 objects
// of all sixteen kinds, each picture object with its picture file in Data: every read and write of the
// project goes through its folder, held open since the project opened. Beside them, the baseline of the
// same run: the page's bytes written to a file beside it and waited for on the disk, as a save waits.
// Goal: the save and the open cost no more than they did when the project was reached by its path
// (within 1.1 times the figures before, measured on the same machine).
#include "app/app.h"
#include "designer/form1.h"
#include "support/mixedpage.h"
#include "support/rawwrite.h"
#include "system/services.h"
#include "toolkit/image.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plendra;

namespace {

struct Project
{
    QTemporaryDir folder;
    std::unique_ptr<App> app;

    explicit Project(int objects)
    {
        QDir(folder.path()).mkpath(QStringLiteral("Data/sound"));
        app = std::make_unique<App>(makeRealServices());
        Form1 &f = app->form1();
        f.openProject(folder.path());
        bench::buildMixedPage(f, objects);
        // Each picture object's picture, as the page keeps it in Data.
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        for (int index = 1; index <= f.pic.UBound(); ++index)
            image.save(folder.filePath(QStringLiteral("Data/1P%1.pic").arg(index)), "BMP");
        (void)f.Save();
    }
    Form1 &form() { return app->form1(); }
};

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_SaveInOpenProject(benchmark::State &state)
{
    Project project(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(project.form().Save());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The project opened again: its folder held, what killed saves left swept, its pages listed, page 1 read
// with the pictures of its objects.
void BM_OpenProject(benchmark::State &state)
{
    Project project(int(state.range(0)));
    for (auto _ : state) {
        project.form().openProject(project.folder.path());
        state.PauseTiming();
        settle();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The baseline: the page's bytes written beside it and waited for on the disk.
void BM_RawWriteSynced(benchmark::State &state)
{
    Project project(int(state.range(0)));
    QFile page(project.folder.filePath(QStringLiteral("Data/sys1 .esr")));
    page.open(QIODevice::ReadOnly);
    const QByteArray bytes = page.readAll();
    const QString path = project.folder.filePath(QStringLiteral("Data/raw.esr"));
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::writeSynced(path, bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

BENCHMARK(BM_RawWriteSynced)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveInOpenProject)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace
