// The largest pages the program writes, loaded and selected: as many buttons as Add allows of one kind,
// a page of all sixteen kinds of as many objects as a page holds (the argument is the objects of each
// kind), laid out in a grid and piled in one place, and a pile of as many rich text boxes, the
// heaviest kind. Goal: such a page loads, is painted and its objects select on the usual stack within
// 1 GB; the seconds it takes are reported.
//
// The page is written in this process; the load runs in a child process (this program again, running
// only BM_LoadInChild), so its peak memory (maxrss, from wait4) is the load's own and not the
// writer's. The child's time runs from the project's open (which loads page 1) until the page has been
// painted and its first, middle and last objects have been pressed.
#include "app/app.h"
#include "designer/form1.h"
#include "pagefile/pagebound.h"
#include "support/mixedpage.h"
#include "system/services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace plendra;

namespace {

const char *const kProjectVariable = "PLENDRA_MANY_OBJECTS_PROJECT";

// Page 1 of a new project: `buttons` buttons alone, `perKind` objects of each of the sixteen kinds, or
// `richText` rich text boxes piled.
void writePage(const QString &folder, int buttons, int perKind, bench::Placement placement, int richText)
{
    QDir(folder).mkpath(QStringLiteral("Data"));
    App app(makeRealServices());
    Form1 &f = app.form1();
    f.Pat.setText(folder);
    f.page.assign(QStringLiteral("1"));
    for (int i = 1; i <= buttons; ++i) {
        StyleButton *b = f.Command1.load(i).value();
        b->setCaption(QStringLiteral("Button %1").arg(i));
        (void)b->Move(float(600 * ((i - 1) % 100)), float(150 * ((i - 1) / 100)), 600, 150);
        b->show();
    }
    if (perKind > 0)
        bench::buildMixedPage(f, perKind * bench::kObjectKinds, placement);
    for (int i = 1; i <= richText; ++i) {
        RichTextBox *r = f.rt.load(i).value();
        (void)r->Move(0, 0, 2400, 1200);
        r->show();
    }
    (void)f.Save();
}

// The child's part: opens the project, waits for the page to be painted, presses three of its
// objects and writes the seconds it took to the file named after the project.
void BM_LoadInChild(benchmark::State &state)
{
    const QString folder = qEnvironmentVariable(kProjectVariable);
    if (folder.isEmpty()) {
        state.SkipWithError("started by the other benchmarks of this program");
        return;
    }
    for (auto _ : state) {
        App app(makeRealServices());
        Form1 &f = app.form1();
        QElapsedTimer clock;
        clock.start();
        f.openProject(folder);
        f.showDesigner();
        QApplication::processEvents();
        // A press on the object and the release that ends the drag it starts, as the pointer sends them.
        const auto pressAt = [&](Control *c) {
            if (!c)
                return;
            QWidget *w = c->widget();
            const QPoint at = w->rect().center();
            QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &press);
            const QPoint onPage = f.mapFromGlobal(w->mapToGlobal(QPoint()));
            QMouseEvent release(QEvent::MouseButtonRelease, onPage, f.mapToGlobal(onPage), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&f, &release);
        };
        // The first, middle and last of the buttons, or of the rich text boxes on a page of them.
        const auto pressThree = [&](auto &array) {
            const int last = array.UBound();
            pressAt(array.find(1));
            pressAt(array.find(last / 2 + 1));
            pressAt(array.find(last));
        };
        if (f.Command1.UBound() > 0)
            pressThree(f.Command1);
        else
            pressThree(f.rt);
        const double seconds = clock.nsecsElapsed() / 1e9;
        QFile out(folder + QStringLiteral(".time"));
        if (out.open(QIODevice::WriteOnly))
            out.write(QByteArray::number(seconds) + ' ' + f.tagg.text().toLatin1() + ' ' +
                      f.n.text().toLatin1());
    }
}

// Runs BM_LoadInChild in a new process on the project; its seconds, peak memory and objects listed.
struct ChildRun
{
    double seconds = 0;
    double maxrssMegabytes = 0;
    QByteArray report;
};

std::optional<ChildRun> loadInChild(const QString &folder)
{
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return std::nullopt;
    self[n] = '\0';
    const QByteArray variable = QByteArray(kProjectVariable) + '=' + folder.toLocal8Bit();
    std::vector<char *> env;
    for (char **e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(const_cast<char *>(variable.constData()));
    env.push_back(nullptr);
    char filter[] = "--benchmark_filter=^BM_LoadInChild/";
    char quiet[] = "--benchmark_format=json";
    char *argv[] = {self, filter, quiet, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    QFile in(folder + QStringLiteral(".time"));
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    ChildRun run;
    run.report = in.readAll();
    run.seconds = run.report.split(' ').value(0).toDouble();
    run.maxrssMegabytes = usage.ru_maxrss / 1024.0;
    return run;
}

void runPage(benchmark::State &state, int buttons, int perKind,
             bench::Placement placement = bench::Placement::Grid, int richText = 0)
{
    QTemporaryDir project;
    writePage(project.path(), buttons, perKind, placement, richText);
    ChildRun worst;
    for (auto _ : state) {
        const std::optional<ChildRun> run = loadInChild(project.path());
        if (!run) {
            state.SkipWithError("the child process failed");
            return;
        }
        state.SetIterationTime(run->seconds);
        if (run->seconds > worst.seconds)
            worst.seconds = run->seconds;
        if (run->maxrssMegabytes > worst.maxrssMegabytes)
            worst.maxrssMegabytes = run->maxrssMegabytes;
        worst.report = run->report;
    }
    state.counters["seconds_max"] = worst.seconds;
    state.counters["maxrss_MB"] = worst.maxrssMegabytes;
    state.SetLabel(("selected, objects listed: " + worst.report.split(' ').mid(1).join(' ')).toStdString());
}

void BM_PageOfButtons(benchmark::State &state)
{
    constexpr int kMostOfOneKind = 32767;
    runPage(state, std::min(kMostOfOneKind, kMostPageObjects), 0);
}

void BM_PageOf16Kinds(benchmark::State &state)
{
    runPage(state, 0, int(state.range(0)));
}

// The same page with every object in one place: all of them are in view and painted.
void BM_PileOf16Kinds(benchmark::State &state)
{
    runPage(state, 0, int(state.range(0)), bench::Placement::Pile);
}

// The kind that weighs most, piled: the page's bound is set so that it stays within 1 GB.
void BM_PileOfRichTextBoxes(benchmark::State &state)
{
    runPage(state, 0, 0, bench::Placement::Pile, kMostPageObjects);
}

} // namespace

BENCHMARK(BM_LoadInChild)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageOfButtons)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageOf16Kinds)
    ->Arg(kMostPageObjects / bench::kObjectKinds)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PileOf16Kinds)
    ->Arg(kMostPageObjects / bench::kObjectKinds)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PileOfRichTextBoxes)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
