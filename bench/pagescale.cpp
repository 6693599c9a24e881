// Loading, unloading and switching pages of 1,000, 4,000 and 16,000 objects of all sixteen kinds, on
// the designer shown in the main window. Each should cost about the same per object whatever the
// page's size: the 16,000-object page at most 20 times the 1,000-object one (linear, with room for
// caches). The objects stand side by side, so the window shows a part of the page of the same size
// whatever the page holds.
//
// - load: the page's number written into `page` while an empty page is shown, until the page has
//   been painted and the events its objects posted are handled;
// - unload: an empty page's number written while the big page is shown, until its objects are gone
//   (their deferred deletes handled, as the event loop does once the switch returns to it);
// - switch: the page manager's list between two pages of that size (the page saved, unloaded, the
//   other loaded, painted and the unloaded objects dropped).
//
// - switch away at the bound: from a page of as many objects as a page holds to an empty one, with the
//   layers' masks made as usual and with masks turned off (the baseline: what the masks add).
//
// Beside them, the baseline of the same run: plain Qt widgets of the objects' kinds, placed as the
// objects are, made on a hidden page in a window of the same size and shown once, until painted and
// their posted events handled. Qt itself is not linear there: each widget shown posts itself a repaint,
// and for each one Qt looks through every sibling stacked above it, so a page of many widgets off the
// window's area costs square time in their number. The same widgets in groups of 128 (one plain widget
// as large as the page holding each group) are how a page's stack packs its objects.
//
// Load, unload and switch take their turns by size in rounds, and each figure is the median over the
// rounds (see `bench::inTurns`); the plain widgets' are each the least of three runs (see
// `bench::leastOfThree`).
#include "app/app.h"
#include "designer/form1.h"
#include "pagefile/pagebound.h"
#include "shell/form12.h"
#include "shell/mdiform1.h"
#include "support/inturns.h"
#include "support/leastofthree.h"
#include "support/mixedpage.h"
#include "system/services.h"
#include "toolkit/objectstack.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QScrollArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace plendra;

namespace {

// Page k holds the objects counted at k - 1 in `pages`; the page after the last has no file and so
// loads empty.
struct Project
{
    QTemporaryDir folder;
    std::unique_ptr<App> app;
    QString empty;

    explicit Project(const std::vector<int> &pages)
    {
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        app = std::make_unique<App>(makeRealServices());
        Form1 &f = app->form1();
        f.Pat.setText(folder.path());
        for (size_t k = 0; k < pages.size(); ++k) {
            f.page.assign(QString::number(k + 1));
            f.LoadOpen();
            bench::buildMixedPage(f, pages[k], bench::Placement::Grid);
            (void)f.Save();
        }
        empty = QString::number(pages.size() + 1);
        f.openProject(folder.path());
        app->mdiForm1().resize(1200, 900);
        app->mdiForm1().show();
        QApplication::processEvents();
        settle();
    }
    Form1 &form() { return app->form1(); }

    // What the event loop does once a page switch has returned to it.
    void settle()
    {
        form().repaint();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void show(const QString &page)
    {
        form().page.setText(page);
        settle();
    }
    void show(int page) { show(QString::number(page)); }
    void showEmpty() { show(empty); }
};

// Two pages of each size in one project, the sizes taking turns (see `bench::inTurns`): pages 2i + 1
// and 2i + 2 hold kSizes[i] objects.
const std::vector<int> kSizes = {1000, 4000, 16000};

struct PagesOfEachSize : Project
{
    PagesOfEachSize() : Project(twoOfEach()) {}
    static std::vector<int> twoOfEach()
    {
        std::vector<int> pages;
        for (int objects : kSizes)
            pages.insert(pages.end(), 2, objects);
        return pages;
    }
    static int firstPage(size_t size) { return int(2 * size + 1); }
    // The objects of one kind, and the hidden template, on a page of kSizes[size] as saved.
    static int perKind(size_t size)
    {
        return (kSizes[size] + bench::kObjectKinds - 1) / bench::kObjectKinds + 1;
    }
};

template <typename Step> double timed(Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.nsecsElapsed() / 1e6;
}

void BM_PageLoad(benchmark::State &state)
{
    PagesOfEachSize project;
    bool loaded = true;
    bench::inTurns(state, kSizes, [&](size_t i) {
        project.showEmpty();
        const double ms = timed([&] { project.show(PagesOfEachSize::firstPage(i)); });
        loaded = project.form().Command1.Count() == PagesOfEachSize::perKind(i) && loaded;
        return ms;
    });
    if (!loaded)
        state.SkipWithError("a page did not load");
}

void BM_PageUnload(benchmark::State &state)
{
    PagesOfEachSize project;
    bool unloaded = true;
    bench::inTurns(state, kSizes, [&](size_t i) {
        project.show(PagesOfEachSize::firstPage(i));
        const double ms = timed([&] { project.showEmpty(); });
        unloaded = project.form().Command1.Count() == 1 && unloaded;
        return ms;
    });
    if (!unloaded)
        state.SkipWithError("a page did not unload");
}

void BM_PageSwitch(benchmark::State &state)
{
    PagesOfEachSize project;
    ListBox &list = *project.app->form12().l;
    bool cameBack = true;
    // The page manager lists the pages in order: page k at k - 1.
    bench::inTurns(state, kSizes, [&](size_t i) {
        const int first = PagesOfEachSize::firstPage(i) - 1;
        (void)list.setListIndex(first);
        project.settle();
        const double ms = timed([&] {
            (void)list.setListIndex(first + 1);
            project.settle();
        });
        cameBack = project.form().page.text() == QString::number(first + 2) &&
                   project.form().Command1.Count() == PagesOfEachSize::perKind(i) && cameBack;
        return ms;
    });
    if (!cameBack)
        state.SkipWithError("the pages did not come back as saved");
}

void BM_SwitchAwayAtTheBound(benchmark::State &state)
{
    Project project({kMostPageObjects});
    project.form().objectStack().setMasksEnabled(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        project.show(1);
        state.ResumeTiming();
        project.showEmpty();
    }
    if (project.form().Command1.Count() != 1)
        state.SkipWithError("the page did not unload");
    state.SetLabel(state.range(0) ? "masks made" : "masks off");
}

// Plain widgets of the page's kinds in the grid the pages above use, shown once on a page in view.
void showPlainWidgetsOnce(benchmark::State &state, int group)
{
    const int objects = int(state.range(0));
    QMainWindow window;
    auto *area = new QScrollArea;
    window.setCentralWidget(area);
    auto *holder = new QWidget;
    holder->resize(40 * 80, 20 * (objects / 40 + 1));
    area->setWidget(holder);
    window.resize(1200, 900);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        auto *page = new QWidget(holder);
        page->resize(holder->size());
        page->hide();
        QWidget *parent = page;
        for (int i = 0; i < objects; ++i) {
            if (group && i % group == 0) {
                parent = new QWidget(page);
                parent->resize(page->size());
            }
            QWidget *w = bench::createPlainWidget(parent, i % bench::kObjectKinds);
            w->setGeometry(80 * (i % 40), 20 * (i / 40), 80, 20);
            w->show();
        }
        page->show();
        window.repaint();
        QCoreApplication::sendPostedEvents();
        window.repaint();
        state.PauseTiming();
        delete page;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}

void BM_PlainWidgetsShownOnce(benchmark::State &state)
{
    showPlainWidgetsOnce(state, 0);
}

void BM_PlainWidgetsInGroupsShownOnce(benchmark::State &state)
{
    showPlainWidgetsOnce(state, 128);
}

} // namespace

BENCHMARK(BM_PlainWidgetsShownOnce)->Arg(1000)->Arg(4000)->Arg(16000)->Apply(bench::leastOfThree);
BENCHMARK(BM_PlainWidgetsInGroupsShownOnce)->Arg(1000)->Arg(4000)->Arg(16000)->Apply(bench::leastOfThree);
BENCHMARK(BM_PageLoad)->Apply(bench::rounds<11>);
BENCHMARK(BM_PageUnload)->Apply(bench::rounds<11>);
BENCHMARK(BM_PageSwitch)->Apply(bench::rounds<11>);
BENCHMARK(BM_SwitchAwayAtTheBound)
    ->ArgName("masks")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
