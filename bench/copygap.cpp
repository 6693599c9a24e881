// The window's thread during a folder copy of 2 GB (one file of 2 GB, written sparse, and a few small
// ones): the longest time between two of its events, measured by a timer asked every 10 ms (one that
// fired at every turn would keep the thread busy itself, and a busy machine would then hold it back
// for its share of time). Goal: under 100 ms throughout, the progress window up and its bar moving.
#include "system/desktopshell.h"
#include "system/modalloops.h"
#include "system/quietservices.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using namespace plendra;

class SilentPrompts final : public Prompts
{
public:
    MsgResult message(const QString &, MsgButtons, MsgIcon, const QString &) override
    {
        return MsgResult::OK;
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};

void BM_CopyTwoGigabytes(benchmark::State &state)
{
    const QTemporaryDir source(QDir::currentPath() + QStringLiteral("/copygap-XXXXXX"));
    const QString folder = source.filePath(QStringLiteral("Menu"));
    QDir().mkpath(folder + QStringLiteral("/Data"));
    {
        QFile film(folder + QStringLiteral("/Data/film.avi"));
        if (!film.open(QIODevice::WriteOnly) || !film.resize(qint64(2) << 30))
            state.SkipWithError("cannot write the film");
        for (int n = 0; n < 50; ++n) {
            QFile page(folder + QStringLiteral("/Data/page%1.esr").arg(n));
            if (page.open(QIODevice::WriteOnly))
                page.write(QByteArray(3000, 'p'));
        }
    }
    SilentPrompts prompts;
    quiet::NoDialogs dialogs;
    ModalLoops loops(prompts, dialogs);
    DesktopShell shell(loops);
    qint64 longest = 0;
    for (auto _ : state) {
        const QTemporaryDir target(QDir::currentPath() + QStringLiteral("/copygap-XXXXXX"));
        QElapsedTimer sinceTurn;
        QTimer everyTurn;
        everyTurn.setInterval(10);
        everyTurn.setTimerType(Qt::PreciseTimer);
        QObject::connect(&everyTurn, &QTimer::timeout, [&] {
            if (sinceTurn.isValid())
                longest = std::max(longest, sinceTurn.nsecsElapsed());
            sinceTurn.start();
        });
        everyTurn.start();
        if (!shell.copyFolder(folder, target.path()))
            state.SkipWithError("the copy failed");
        everyTurn.stop();
    }
    state.counters["longest_gap_ms"] = double(longest) / 1e6;
    state.SetBytesProcessed(state.iterations() * (qint64(2) << 30));
}
BENCHMARK(BM_CopyTwoGigabytes)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
