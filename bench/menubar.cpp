// The menu bar editor's Reload and Save of six menus of 2,000 items each, beside what they cannot do
// without in the same run: the field reader over the same file, 12,000 bare menu actions made and
// dropped, and a raw write of the same bytes. The goal is at most twice the sum of the baselines.
// A save waits until its bytes are on the disk before it replaces the file (a crash must never leave
// half a menu file), so its fair baseline is the raw write that waits for the disk as well.
#include "app/app.h"
#include "designer/form1.h"
#include "gallery/form29.h"
#include "gallery/menubarfile.h"
#include "system/fieldreader.h"
#include "support/sharedfixture.h"
#include "system/services.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>

using namespace plendra;

namespace {

constexpr int kItems = 2000;

MenuBar fullBar()
{
    MenuBar bar;
    for (int k = 0; k < MenuBar::kMenus; ++k) {
        for (int i = 0; i < kItems; ++i)
            bar.menus[size_t(k)].items[i + 2] = {QStringLiteral("Item %1 of menu %2").arg(i).arg(k + 1),
                                                 QStringLiteral("EXE***Sepa***setup%1.exe").arg(i)};
    }
    return bar;
}

struct Projects
{
    QTemporaryDir one, two;
    std::unique_ptr<App> app;
    QByteArray bytes = MenuBarFile::write(fullBar());

    Projects()
    {
        for (QTemporaryDir *d : {&one, &two}) {
            QDir(d->path()).mkpath(QStringLiteral("data"));
            QFile f(d->path() + QStringLiteral("/data/Menu.mnu"));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        app = std::make_unique<App>(makeRealServices());
    }
};

Projects &projects()
{
    return bench::sharedFixture<Projects>();
}

// Each round opens the editor on the other project, so it starts afresh and reads 12,000 items.
void BM_Reload(benchmark::State &state)
{
    Projects &p = projects();
    Form29 &editor = p.app->form29();
    bool first = true;
    for (auto _ : state) {
        p.app->form1().Pat.setText((first ? p.one : p.two).path());
        first = !first;
        editor.openForProject();
        benchmark::DoNotOptimize(editor.menuBar().menus[5].items.size());
    }
}

void BM_FieldReader(benchmark::State &state)
{
    Projects &p = projects();
    for (auto _ : state) {
        QFile f(p.one.path() + QStringLiteral("/data/Menu.mnu"));
        f.open(QIODevice::ReadOnly);
        FieldReader reader(f.readAll());
        int records = 0;
        while (reader.readRecord(4))
            ++records;
        benchmark::DoNotOptimize(records);
    }
}

void BM_BareActions(benchmark::State &state)
{
    for (auto _ : state) {
        QMenu menus[MenuBar::kMenus];
        for (QMenu &menu : menus) {
            for (int i = 0; i < kItems; ++i)
                menu.addAction(new QAction(QStringLiteral("Item %1").arg(i), &menu));
        }
    }
}

void BM_Save(benchmark::State &state)
{
    Projects &p = projects();
    p.app->form1().Pat.setText(p.one.path());
    Form29 &editor = p.app->form29();
    editor.openForProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(editor.Command2_Click());
    state.SetBytesProcessed(state.iterations() * p.bytes.size());
}

void BM_RawWrite(benchmark::State &state)
{
    Projects &p = projects();
    for (auto _ : state) {
        QFile f(p.two.path() + QStringLiteral("/data/raw.mnu"));
        f.open(QIODevice::WriteOnly);
        f.write(p.bytes);
    }
    state.SetBytesProcessed(state.iterations() * p.bytes.size());
}

// The same, waiting until the bytes are on the disk as a save does: the least any durable save costs.
void BM_RawWriteSynced(benchmark::State &state)
{
    Projects &p = projects();
    for (auto _ : state) {
        QFile f(p.two.path() + QStringLiteral("/data/raw.mnu"));
        f.open(QIODevice::WriteOnly);
        f.write(p.bytes);
        f.flush();
        benchmark::DoNotOptimize(::fdatasync(f.handle()));
    }
    state.SetBytesProcessed(state.iterations() * p.bytes.size());
}

} // namespace

BENCHMARK(BM_Reload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareActions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWriteSynced)->Unit(benchmark::kMillisecond);
