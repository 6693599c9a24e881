// "Clone" in the page manager of a project of 1,000 pages (the save before it, the copy of the page's
// files, the folder read again and the three page lists refilled), beside the baseline of the same
// run: the page file copied bare, the folder listed with a plain directory read and three bare lists
// filled with 1,001 items. Goal: at most 2 times the baseline.
#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/form12.h"
#include "shell/mdiform1.h"
#include "system/services.h"
#include "toolkit/controlevents.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace plendra;

namespace {

constexpr int kPages = 1000;

struct Project
{
    QTemporaryDir dir;
    QString data;
    Project()
    {
        data = dir.path() + QStringLiteral("/Data");
        QDir().mkpath(data);
        for (int k = 1; k <= kPages; ++k) {
            QFile f(data + QStringLiteral("/sys%1 .esr").arg(k));
            if (f.open(QIODevice::WriteOnly))
                f.write(QByteArray(2048, 'p'));
        }
    }
    void removeClone() const { QFile::remove(data + QStringLiteral("/sys%1 .esr").arg(kPages + 1)); }
};

void BM_CloneInThePageManager(benchmark::State &state)
{
    Project project;
    App app(makeRealServices());
    Form1 &page = app.form1();
    page.Pat.setText(project.dir.path());
    Form12 &pages = app.form12();
    for (int k = 1; k <= kPages; ++k)
        (void)pages.l->AddItem(QStringLiteral("Page%1").arg(k));
    for (auto _ : state) {
        state.PauseTiming();
        project.removeClone();
        pages.l->events()->setRaising(false);
        (void)pages.l->setListIndex(1);
        pages.l->events()->setRaising(true);
        state.ResumeTiming();
        pages.StyleButton4_Click();
    }
    if (pages.l->ListCount() != kPages + 1 || app.form2().page->count() != kPages + 1)
        state.SkipWithError("the lists do not show the clone");
}

void BM_BareCopyListingAndLists(benchmark::State &state)
{
    Project project;
    QComboBox main;
    QComboBox action;
    QListWidget manager;
    for (auto _ : state) {
        state.PauseTiming();
        project.removeClone();
        state.ResumeTiming();
        QFile::copy(project.data + QStringLiteral("/sys2 .esr"),
                    project.data + QStringLiteral("/sys%1 .esr").arg(kPages + 1));
        const QStringList files = QDir(project.data).entryList({QStringLiteral("*.esr")}, QDir::Files);
        main.clear();
        action.clear();
        manager.clear();
        for (int k = 1; k <= int(files.size()); ++k) {
            main.addItem(QString::number(k));
            action.addItem(QStringLiteral("Page%1").arg(k));
            manager.addItem(QStringLiteral("Page%1").arg(k));
        }
    }
}

} // namespace

BENCHMARK(BM_BareCopyListingAndLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CloneInThePageManager)->Unit(benchmark::kMillisecond);
