// Pages of objects as large as the page, and grids of the kinds that paint every pixel of their shape.
//
// - BM_HostilePile: a page of 4,096 x 4,096 pixels with 700 each of buttons, picture buttons, gradient
//   labels and shapes, all as large as the page and piled on its top-left corner, as in a file made to
//   hang the designer; from the page's number written while an empty page is shown until the page has
//   been painted and a press on it has selected its top object. Goal: within 5 seconds.
// - BM_OpaqueGrid and BM_OtherGrid: pages of N objects side by side, loaded and painted, the opaque
//   kinds (buttons, picture buttons, gradient labels) apart from kinds Qt must paint beneath (labels,
//   shapes, option buttons); each size against the others of its row.
#include "app/app.h"
#include "designer/form1.h"
#include "shell/mdiform1.h"
#include "system/services.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace plendra;

namespace {

constexpr int kPileEach = 700;
constexpr float kPileSide = 15.f * 4096;

// Page 1 holds what `build` makes; page 2 has no file and so loads empty.
struct Project
{
    QTemporaryDir folder;
    std::unique_ptr<App> app;

    explicit Project(const std::function<void(Form1 &)> &build)
    {
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        app = std::make_unique<App>(makeRealServices());
        Form1 &f = app->form1();
        f.Pat.setText(folder.path());
        f.page.assign(QStringLiteral("1"));
        f.LoadOpen();
        build(f);
        (void)f.Save();
        f.openProject(folder.path());
        app->mdiForm1().resize(1200, 900);
        app->mdiForm1().show();
        show("2");
    }
    Form1 &form() { return app->form1(); }

    // The page switched to, painted, and the events its objects posted handled.
    void show(const char *page)
    {
        form().page.setText(QString::fromLatin1(page));
        form().repaint();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A press in the page's middle and its release, to the widget under the pointer.
    void pressMiddle()
    {
        const QPoint at(300, 300);
        QWidget *w = form().childAt(at);
        if (!w)
            w = &form();
        const QPoint local = w->mapFrom(&form(), at);
        QMouseEvent press(QEvent::MouseButtonPress, local, w->mapToGlobal(local), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QWidget *grabber = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : w;
        const QPoint there = grabber->mapFromGlobal(w->mapToGlobal(local));
        QMouseEvent release(QEvent::MouseButtonRelease, there, w->mapToGlobal(local), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grabber, &release);
    }
};

void buildPile(Form1 &f)
{
    (void)f.setWidth(kPileSide);
    (void)f.setHeight(kPileSide);
    for (int i = 1; i <= kPileEach; ++i) {
        Control *const made[] = {f.Command1.load(i).value(), f.Shaper1.load(i).value(),
                                 f.imageover.load(i).value(), f.GradientLabel1.load(i).value()};
        for (Control *c : made)
            (void)c->Move(0, 0, kPileSide, kPileSide);
    }
}

void BM_HostilePile(benchmark::State &state)
{
    Project project(buildPile);
    for (auto _ : state) {
        state.PauseTiming();
        project.show("2");
        state.ResumeTiming();
        project.show("1");
        project.pressMiddle();
    }
    if (project.form().gin.text() != QString::number(kPileEach))
        state.SkipWithError("the top object was not selected");
}

// `objects` objects of the kinds `make` makes in turn, each in a cell of its own, 40 to a row.
void buildGrid(Form1 &f, int objects, const std::function<Control *(Form1 &, int kind, int index)> &make,
               int kinds)
{
    (void)f.setWidth(15.f * 40 * 80);
    (void)f.setHeight(15.f * float((objects + 39) / 40) * 20);
    for (int i = 0; i < objects; ++i) {
        Control *c = make(f, i % kinds, i / kinds + 1);
        (void)c->Move(float(1200 * (i % 40)), float(300 * (i / 40)), 1200, 300);
    }
}

Control *opaqueKind(Form1 &f, int kind, int index)
{
    if (kind == 0)
        return f.Command1.load(index).value();
    if (kind == 1)
        return f.imageover.load(index).value();
    return f.GradientLabel1.load(index).value();
}

Control *otherKind(Form1 &f, int kind, int index)
{
    if (kind == 0)
        return f.Label1.load(index).value();
    if (kind == 1)
        return f.Shaper1.load(index).value();
    return f.o.load(index).value();
}

void gridLoad(benchmark::State &state, Control *(*make)(Form1 &, int, int))
{
    const int objects = int(state.range(0));
    Project project([&](Form1 &f) { buildGrid(f, objects, make, 3); });
    for (auto _ : state) {
        state.PauseTiming();
        project.show("2");
        state.ResumeTiming();
        project.show("1");
    }
    state.SetItemsProcessed(state.iterations() * objects);
}

void BM_OpaqueGrid(benchmark::State &state)
{
    gridLoad(state, opaqueKind);
}

void BM_OtherGrid(benchmark::State &state)
{
    gridLoad(state, otherKind);
}

} // namespace

BENCHMARK(BM_HostilePile)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpaqueGrid)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtherGrid)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
