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
// In the last three the two sizes take their turns in rounds, and the figure is the median over the
// rounds of the ratio within a round (see `bench::inTurns`).
#include "app/app.h"
#include "designer/form1.h"
#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "support/inturns.h"
#include "system/services.h"
#include "toolkit/accessiblefactory.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QRectF>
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

// Labels 1 to `labels` of the page's array loaded, captioned and shown, each where `place(i)` puts it
// (in twips).
template <typename Place> void showLabels(Form1 &f, int labels, Place place)
{
    for (int i = 1; i <= labels; ++i) {
        Label *l = f.Label1.load(i).value();
        l->setCaption(QStringLiteral("Label %1").arg(i));
        const QRectF at = place(i);
        (void)l->Move(float(at.x()), float(at.y()), float(at.width()), float(at.height()));
        l->show();
    }
}

// The page's face, walked as a screen reader walks it: every child asked for, and its index asked back.
struct FaceWalk
{
    Designer designer;
    const int objects;
    QAccessibleInterface *page = nullptr;
    double firstWalkMs = 0;

    explicit FaceWalk(int count) : objects(count)
    {
        fillPage(designer.form(), objects);
        designer.settle();
        page = QAccessible::queryAccessibleInterface(&designer.form());
        // The objects' faces are made at the first walk, as a client's first look makes them.
        QElapsedTimer clock;
        clock.start();
        (void)walk();
        firstWalkMs = clock.nsecsElapsed() / 1e6;
    }
    int walk() const
    {
        int found = 0;
        const int count = page->childCount();
        for (int i = 0; i < count; ++i)
            if (QAccessibleInterface *child = page->child(i); child && page->indexOfChild(child) == i)
                ++found;
        return found;
    }
    // Milliseconds per walk, over a turn of `walks`.
    double turn(int walks) const
    {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < walks; ++i)
            benchmark::DoNotOptimize(walk());
        return clock.nsecsElapsed() / 1e6 / walks;
    }
};

void BM_AccessibleChildren(benchmark::State &state)
{
    constexpr int kWalks = 500;
    const FaceWalk smaller(4000), larger(16000);
    const FaceWalk *pages[] = {&smaller, &larger};
    bench::inTurns(state, {smaller.objects, larger.objects},
                   [&](size_t i) { return pages[i]->turn(kWalks); });
    if (smaller.walk() < smaller.objects || larger.walk() < larger.objects)
        state.SkipWithError("the page's face does not list every object");
    state.counters["first_walk_4000_ms"] = smaller.firstWalkMs;
    state.counters["first_walk_16000_ms"] = larger.firstWalkMs;
}

// A page of labels whose first is dragged by its outline, a turn at a time.
struct OutlineDrag
{
    Designer designer;
    const int labels;
    QPoint grab;
    int step = 0;
    bool dragged = true;

    explicit OutlineDrag(int count) : labels(count)
    {
        Form1 &f = designer.form();
        // Staggered as objects added and moved a little are: every one of them in view.
        showLabels(f, labels,
                   [](int i) { return QRectF(15 * ((i - 1) % 40), 30 * ((i - 1) / 40), 1200, 300); });
        designer.settle();
        f.repaint();
        grab = f.Label1.find(1)->geometry().center();
    }
    // Milliseconds per step, over a turn of `steps`. A press on the first label starts the drag of its
    // outline, the steps move it back and forth, and the release where it was pressed leaves the label
    // in place. The outline stays in the top 50 pixels, above the rows only the larger page holds, so
    // each step paints the same labels at both sizes: only what the page holds elsewhere differs.
    double turn(int steps)
    {
        Form1 &f = designer.form();
        designer.sendToWindow(QEvent::MouseButtonPress, grab, Qt::LeftButton);
        designer.settle();
        dragged = f.dragState() == 1 && dragged;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < steps; ++i, ++step) {
            const QPoint to = grab + QPoint(10 + (step % 20) * 7, 2 + (step % 13) * 2);
            QMouseEvent move(QEvent::MouseMove, to, f.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&f, &move);
            QCoreApplication::sendPostedEvents();
        }
        const double ms = clock.nsecsElapsed() / 1e6 / steps;
        designer.sendToWindow(QEvent::MouseButtonRelease, grab, Qt::NoButton);
        designer.settle();
        return ms;
    }
};

void BM_DragOutlineStep(benchmark::State &state)
{
    constexpr int kSteps = 40;
    OutlineDrag smaller(1000), larger(8000);
    OutlineDrag *pages[] = {&smaller, &larger};
    bench::inTurns(state, {smaller.labels, larger.labels}, [&](size_t i) { return pages[i]->turn(kSteps); });
    if (!smaller.dragged || !larger.dragged)
        state.SkipWithError("a press did not start a drag");
}

void BM_EmptyArray(benchmark::State &state)
{
    Designer designer;
    Form1 &f = designer.form();
    // An array is emptied long after it was made: every line of this is read and written before each
    // emptying, so neither size finds its labels in the processor's cache.
    std::vector<char> overCache(size_t(256) << 20);
    const auto emptyOnce = [&](int labels) {
        showLabels(f, labels,
                   [](int i) { return QRectF(900 * ((i - 1) % 60), 225 * ((i - 1) / 60), 900, 225); });
        designer.settle();
        f.repaint();
        unsigned sum = 0;
        for (size_t i = 0; i < overCache.size(); i += 64)
            overCache[i] = char(sum += unsigned(overCache[i]) + 1);
        benchmark::DoNotOptimize(sum);
        QElapsedTimer clock;
        clock.start();
        f.Label1.clear();
        designer.settle();
        f.repaint();
        return clock.nsecsElapsed() / 1e6;
    };
    // Taking turns also gives both sizes the same history in the heap: the C library merges the small
    // blocks freed by an emptying either during it or at a later allocation, as what the heap held
    // before decides, and the array emptied just before the other size's turn leaves the same to both.
    const std::vector<int> sizes = {1000, 4000};
    bench::inTurns(state, sizes, [&](size_t i) { return emptyOnce(sizes[i]); });
    if (f.Label1.Count() != 1)
        state.SkipWithError("the array was not emptied");
}

} // namespace

BENCHMARK(BM_AddThenPress)->ArgName("painted")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AccessibleChildren)->Apply(bench::rounds<40>);
BENCHMARK(BM_DragOutlineStep)->Apply(bench::rounds<30>);
BENCHMARK(BM_EmptyArray)->Apply(bench::rounds<30>);
