// The processor time the program takes while the pointer rests on a button: the button's hover is on
// and its leave watch runs every 3 ms until the pointer leaves (goal: under 1% of a core over 20 s).
// Meaningful on a real display server, where asking for the pointer and the window under it goes to
// the server: run under Xvfb with QT_QPA_PLATFORM=xcb. The argument is the seconds of rest.
#include "controls/stylebutton.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace plendra;

namespace {

double processSeconds()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

void BM_PointerRestingOnAButton(benchmark::State &state)
{
    QWidget window;
    window.resize(400, 300);
    auto *button = new StyleButton(&window);
    button->setGeometry(100, 100, 160, 40);
    window.show();
    QElapsedTimer waited;
    waited.start();
    while ((!window.windowHandle() || !window.windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    // The pointer comes to rest in the middle of the button, as the platform reports it.
    const QPoint middle = button->rect().center();
    QCursor::setPos(button->mapToGlobal(middle));
    QMouseEvent move(QEvent::MouseMove, QPointF(middle), QPointF(button->mapToGlobal(middle)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
    QApplication::processEvents();
    if (!button->hoverPollActive()) {
        state.SkipWithError("the hover did not start");
        return;
    }
    double share = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double before = processSeconds();
        QEventLoop rest;
        QTimer::singleShot(int(state.range(0) * 1000), &rest, &QEventLoop::quit);
        rest.exec();
        share = (processSeconds() - before) / (wall.nsecsElapsed() / 1e9);
    }
    if (!button->hoverPollActive())
        state.SkipWithError("the hover ended while the pointer rested on the button");
    state.counters["cpu_percent_of_a_core"] = 100 * share;
    state.SetLabel(QGuiApplication::platformName().toStdString());
}

} // namespace

BENCHMARK(BM_PointerRestingOnAButton)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);
