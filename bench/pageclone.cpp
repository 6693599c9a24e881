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

// A real page file of a few buttons, as the designer saves it: opening the project loads page 1, and a
// file that is no page would stop the run at the designer's message.
QByteArray pageFile()
{
    static const QByteArray bytes = [] {
        QTemporaryDir folder;
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        App app(makeRealServices());
        Form1 &f = app.form1();
        f.Pat.setText(folder.path());
        for (int i = 1; i <= 8; ++i) {
            StyleButton *b = f.Command1.load(i).value();
            b->setCaption(QStringLiteral("Button %1").arg(i));
            (void)b->Move(i * 600, i * 300, 1200, 400);
        }
        (void)f.Save();
        QFile file(folder.path() + QStringLiteral("/Data/sys1 .esr"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

struct Project
{
    QTemporaryDir dir;
    QString data;
    Project()
    {
        data = dir.path() + QStringLiteral("/Data");
        QDir().mkpath(data);
        const QByteArray page = pageFile();
        for (int k = 1; k <= kPages; ++k) {
            QFile f(data + QStringLiteral("/sys%1 .esr").arg(k));
            if (f.open(QIODevice::WriteOnly))
                f.write(page);
        }
    }
    void removeClone() const { QFile::remove(data + QStringLiteral("/sys%1 .esr").arg(kPages + 1)); }
};

void BM_CloneInThePageManager(benchmark::State &state)
{
    Project project;
    if (pageFile().isEmpty()) {
        state.SkipWithError("no page file could be made");
        return;
    }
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
