// What a page's stack of objects costs where its size could show, each against a baseline of the same
// run:
// - Add and press: 1,200 buttons added through the command box, each pressed as the user would (the
//   press routed by the window) and the posted events taken, with the window painted or not: the last
//   200 against the first 200, each the least of three designers (goal: within 1.5x);
// - the accessible page: every child of the page's face asked for, and its index asked back, at
//   4,000 and 16,000 objects (goal: 16,000 within 5x of 4,000);
// - a drag-outline step: the outline moved by the pointer over a page of 1,000 or 8,000 labels, all in
//   view, until painted, over the same labels at both sizes (goal: 8,000 within 2x of 1,000);
// - emptying an array: 1,000 or 4,000 labels shown on the page, the array emptied at once (`clear`,
//   outside a page's unload: hidden and deleted together) until they are gone and the page is painted,
//   with the labels no longer in the processor's cache (goal: 4,000 within 5x of 1,000).
// The last three are each the least of three pages built alike (see `bench::leastOfThree`).
#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "support/leastofthree.h"
#include "system/services.h"
#include "toolkit/accessiblefactory.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plendra;

namespace {

// An empty project open in the designer, shown in the main window.
struct Designer
{
    QTemporaryDir folder;
    std::unique_ptr<App> app;

    Designer()
    {
        installAccessibleFactory();
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        app = std::make_unique<App>(makeRealServices());
        form().openProject(folder.path());
        app->mdiForm1().resize(1200, 900);
        app->mdiForm1().show();
        form().showDesigner();
        QApplication::processEvents();
    }
    Form1 &form() { return app->form1(); }

    // A mouse event as the platform hands it to the window, which routes it to the widget under it.
    void sendToWindow(QEvent::Type type, QPoint onPage, Qt::MouseButtons buttons)
    {
        QWidget *top = form().window();
        const QPoint inWindow = form().mapTo(top, onPage);
        QMouseEvent e(type, inWindow, top->mapToGlobal(inWindow), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(top->windowHandle(), &e);
    }
    void pressAndRelease(QPoint onPage)
    {
        sendToWindow(QEvent::MouseButtonPress, onPage, Qt::LeftButton);
        sendToWindow(QEvent::MouseButtonRelease, onPage, Qt::NoButton);
    }
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void BM_AddThenPress(benchmark::State &state)
{
    constexpr int kAdds = 1200, kPart = 200, kRuns = 3;
    // What the objects list's rebuild (which every Add runs, as the panel's `ref`) takes on its own.
    const auto refresh = [](Designer &designer) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 10; ++i)
            designer.app->form2().ref();
        return clock.nsecsElapsed() / 1e7;
    };
    // Each window of 200 is the least of three designers taken through the same 1,200 adds: this
    // machine can change speed for seconds at a time, and a change between the first 200 and the last
    // would read as a cost of the page.
    double first = 0, last = 0, refreshFirst = 0, refreshLast = 0;
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            Designer designer;
            Form1 &f = designer.form();
            // Unpainted, the window paints nothing, not even the press's own repaint. The posted events
            // are still taken after each press, as the program's loop takes them: left waiting, Qt's note
            // to update each widget shown would pile up (each selection shows the panel's frames again),
            // and Qt searches that pile on every post it may merge, a cost the program never meets.
            if (state.range(0) == 0)
                designer.app->mdiForm1().setUpdatesEnabled(false);
            double runFirst = 0, runLast = 0;
            QElapsedTimer clock;
            for (int i = 1; i <= kAdds; ++i) {
                clock.start();
                f.t.setText(QStringLiteral("6"));
                StyleButton *added = f.Command1.find(f.Command1.UBound());
                designer.pressAndRelease(added->geometry().center());
                designer.settle();
                const double ms = clock.nsecsElapsed() / 1e6;
                if (i <= kPart)
                    runFirst += ms;
                else if (i > kAdds - kPart)
                    runLast += ms;
                if (run == 0 && i == kPart)
                    refreshFirst = refresh(designer);
                if (run == 0 && i == kAdds)
                    refreshLast = refresh(designer);
            }
            if (f.tagg.text() != QString::number(kAdds))
                state.SkipWithError("the last press did not select the last button");
            first = run == 0 ? runFirst : std::min(first, runFirst);
            last = run == 0 ? runLast : std::min(last, runLast);
        }
    }
    state.counters["first200_ms"] = first;
    state.counters["last200_ms"] = last;
    state.counters["last_over_first"] = last / first;
    state.counters["list_rebuild_at200_ms"] = refreshFirst;
    state.counters["list_rebuild_at1200_ms"] = refreshLast;
}

// Objects of four kinds spread over the page, made as a load makes them.
void fillPage(Form1 &f, int objects)
{
    for (int i = 0; i < objects; ++i) {
        const int index = i / 4 + 1;
        Control *c = nullptr;
        switch (i % 4) {
        case 0:
            c = f.Label1.load(index).value();
            break;
        case 1:
            c = f.Command1.load(index).value();
            break;
        case 2:
            c = f.pic.load(index).value();
            break;
        default:
            c = f.o.load(index).value();
            break;
        }
        (void)c->Move(float(900 * (i % 60)), float(225 * (i / 60)), 900, 225);
        c->widget()->show();
    }
}

void BM_AccessibleChildren(benchmark::State &state)
{
    Designer designer;
    Form1 &f = designer.form();
    fillPage(f, int(state.range(0)));
    designer.settle();
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(&f);
    const auto walk = [page] {
        int found = 0;
        const int count = page->childCount();
        for (int i = 0; i < count; ++i)
            if (QAccessibleInterface *child = page->child(i); child && page->indexOfChild(child) == i)
                ++found;
        return found;
    };
    // The objects' faces are made at the first walk, as a client's first look makes them.
    state.counters["first_walk_ms"] = [&] {
        QElapsedTimer clock;
        clock.start();
        (void)walk();
        return clock.nsecsElapsed() / 1e6;
    }();
    int found = 0;
    for (auto _ : state)
        found = walk();
    if (found < state.range(0))
        state.SkipWithError("the page's face does not list every object");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DragOutlineStep(benchmark::State &state)
{
    Designer designer;
    Form1 &f = designer.form();
    const int labels = int(state.range(0));
    for (int i = 1; i <= labels; ++i) {
        Label *l = f.Label1.load(i).value();
        l->setCaption(QStringLiteral("Label %1").arg(i));
        // Staggered as objects added and moved a little are: every one of them in view.
        (void)l->Move(float(15 * ((i - 1) % 40)), float(30 * ((i - 1) / 40)), 1200, 300);
        l->show();
    }
    designer.settle();
    f.repaint();
    // A press on the first label starts the drag of its outline; the steps move it back and forth. The
    // outline stays in the top 50 pixels, above the rows only the larger page holds, so each step paints
    // the same labels at both sizes: only what the page holds elsewhere differs.
    Label *dragged = f.Label1.find(1);
    const QPoint grab = dragged->geometry().center();
    designer.sendToWindow(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    designer.settle();
    if (f.dragState() != 1) {
        state.SkipWithError("the press did not start a drag");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        const QPoint to = grab + QPoint(10 + (step % 20) * 7, 2 + (step % 13) * 2);
        ++step;
        QMouseEvent move(QEvent::MouseMove, to, f.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&f, &move);
        QCoreApplication::sendPostedEvents();
    }
    designer.sendToWindow(QEvent::MouseButtonRelease, grab, Qt::NoButton);
    designer.settle();
}

void BM_EmptyArray(benchmark::State &state)
{
    Designer designer;
    Form1 &f = designer.form();
    const int labels = int(state.range(0));
    // An array is emptied long after it was made. Made just before, 1,000 labels (some 5 MB) would still
    // be in the processor's cache and 4,000 would not: the written-over cache leaves both to memory.
    std::vector<char> overCache(size_t(256) << 20);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 1; i <= labels; ++i) {
            Label *l = f.Label1.load(i).value();
            l->setCaption(QStringLiteral("Label %1").arg(i));
            (void)l->Move(float(900 * ((i - 1) % 60)), float(225 * ((i - 1) / 60)), 900, 225);
            l->show();
        }
        designer.settle();
        f.repaint();
        std::fill(overCache.begin(), overCache.end(), char(state.iterations()));
        benchmark::DoNotOptimize(overCache.data());
        state.ResumeTiming();
        f.Label1.clear();
        designer.settle();
        f.repaint();
    }
    if (f.Label1.Count() != 1)
        state.SkipWithError("the array was not emptied");
    state.SetItemsProcessed(state.iterations() * labels);
}

} // namespace

BENCHMARK(BM_AddThenPress)->ArgName("painted")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccessibleChildren)->Arg(4000)->Arg(16000)->Apply(bench::leastOfThree);
BENCHMARK(BM_DragOutlineStep)->Arg(1000)->Arg(8000)->Apply(bench::leastOfThree);
BENCHMARK(BM_EmptyArray)->Arg(1000)->Arg(4000)->Apply(bench::leastOfThree);
