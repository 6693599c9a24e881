// A page file of one button followed by empty fields (commas): millions of records of nothing, the page
// file that costs its reader most for its size. Each case writes the page once and loads it into the
// designer; counters give the file's size, the rise of the process's peak resident memory above what it
// held before the load (rise_MB), and that rise for each megabyte of the file (rise_per_file_MB, the
// figure to compare between sizes). Goal: the rise within four times the file's size at 1, 16 and 63 MB.
//
// The peak is reset before each load (/proc/self/clear_refs), so one run gives every size's own figure.
#include "app/app.h"
#include "designer/form1.h"
#include "processmemory.h"
#include "system/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

using namespace plendra;

namespace {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void BM_EmptyFieldsPage(benchmark::State &state)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Data"));
    auto app = std::make_unique<App>(makeRealServices());
    Form1 &form = app->form1();
    form.openProject(folder.path());
    form.show();
    settle();
    StyleButton *placed = form.Command1.load(1).value();
    (void)placed->Move(600, 600, 1545, 495);
    placed->setCaption(QStringLiteral("Install"));
    if (!form.Save().ok())
        std::abort();
    // The one-time costs of a first load are not the page's: the button's page alone first.
    form.LoadOpen();
    settle();
    const QString page = folder.path() + QStringLiteral("/Data/sys1 .esr");
    {
        QFile file(page);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            std::abort();
        const QByteArray chunk(1 << 20, ',');
        const qint64 total = (state.range(0) << 20) - file.size();
        for (qint64 written = 0; written < total; written += chunk.size())
            file.write(chunk.left(qsizetype(std::min<qint64>(chunk.size(), total - written))));
    }
    const double fileMegabytes = double(QFileInfo(page).size()) / (1 << 20);
    double rise = 0;
    for (auto _ : state) {
        const double before = memory::statusMiB("VmRSS");
        if (!memory::restartPeak())
            std::abort();
        form.LoadOpen();
        settle();
        rise = memory::statusMiB("VmHWM") - before;
        if (!form.Command1.find(1) || form.Command1.find(1)->Caption() != QLatin1String("Install"))
            std::abort();
    }
    state.counters["file_MB"] = fileMegabytes;
    state.counters["rise_MB"] = rise;
    state.counters["rise_per_file_MB"] = rise / fileMegabytes;
}

} // namespace

BENCHMARK(BM_EmptyFieldsPage)->Arg(1)->Arg(16)->Arg(63)->Iterations(1)->Unit(benchmark::kMillisecond);
