// Pages whose one field is as long as a page the reader accepts may make it: a page title, a button
// caption, a label caption, a scrolling text's, a picture button's and a gradient label's caption, and a
// button's action list of a million entries. Each case writes the page once,
// then loads it into the shown designer, selects the object (and opens "All Actions" on the list) and lets
// the windows paint. Goal: every case within 5 s and 1 GB.
//
// Besides the time, each case reports the process's peak resident memory (getrusage maxrss) before and
// after it. The peak is the whole process's, so run one case per process for its own figure:
//   bench_longfields --benchmark_filter=BM_LongTitle/60
#include "actions/actionlist.h"
#include "actions/form24.h"
#include "app/app.h"
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "panel/form2.h"
#include "shell/mdiform1.h"
#include "system/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

using namespace plendra;

namespace {

const QByteArray kMarker = "@@long@@";

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

struct Project
{
    QTemporaryDir folder;
    std::unique_ptr<App> app;

    Project()
    {
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        app = std::make_unique<App>(makeRealServices());
        Form1 &f = app->form1();
        f.openProject(folder.path());
        app->mdiForm1().resize(1200, 900);
        app->mdiForm1().show();
        settle();
    }
    Form1 &form() { return app->form1(); }
    QString pageFile() const { return folder.path() + QStringLiteral("/Data/sys1 .esr"); }

    // Saves the page with the marker where the long field goes, then writes the file again with the
    // marker replaced by `count` copies of `unit` (joined by `joint`), a megabyte at a time, so the
    // long text is never held whole before the load.
    void writeLongPage(const QByteArray &unit, qint64 count, const QByteArray &joint = {})
    {
        if (!form().Save().ok())
            std::abort();
        QFile small(pageFile());
        if (!small.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray bytes = small.readAll();
        small.close();
        const qsizetype at = bytes.indexOf(kMarker);
        if (at < 0)
            std::abort();
        QFile out(pageFile());
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(bytes.left(at));
        QByteArray chunk;
        for (qint64 i = 0; i < count; ++i) {
            if (i > 0)
                chunk += joint;
            chunk += unit;
            if (chunk.size() >= (1 << 20)) {
                out.write(chunk);
                chunk.clear();
            }
        }
        out.write(chunk);
        out.write(bytes.mid(at + kMarker.size()));
    }

    void load()
    {
        form().LoadOpen();
        settle();
    }

    // A press and release at the middle of the widget, where the user's click lands.
    static void click(QWidget *widget)
    {
        const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
        const QPointF global = widget->mapToGlobal(middle);
        QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, {}, {});
        QApplication::sendEvent(widget, &release);
        settle();
    }

    StyleButton *placeButton()
    {
        StyleButton *b = form().Command1.load(1).value();
        (void)b->Move(600, 600, 1545, 495);
        b->show();
        return b;
    }
};

void report(benchmark::State &state, double before)
{
    state.counters["peak_MB_before"] = before;
    state.counters["peak_MB"] = peakMegabytes();
}

// A title of n megabytes (the page file holds the title once); the page is then selected.
void BM_LongTitle(benchmark::State &state)
{
    Project p;
    p.form().setCaption(QString::fromLatin1(kMarker));
    p.writeLongPage(QByteArray(1 << 20, 'T'), state.range(0));
    const double before = peakMegabytes();
    for (auto _ : state) {
        p.load();
        if (p.form().Caption().size() != state.range(0) << 20)
            std::abort();
        // A press on the bare page selects the page: the panel shows its settings, the title among them.
        Project::click(&p.form());
        if (p.app->form2().Text7->Text().size() != p.form().Caption().size())
            std::abort();
    }
    report(state, before);
}

// A button caption of n megabytes; the button is loaded and then selected.
void BM_LongCaption(benchmark::State &state)
{
    Project p;
    p.placeButton()->setCaption(QString::fromLatin1(kMarker));
    p.writeLongPage(QByteArray(1 << 20, 'c'), state.range(0));
    const double before = peakMegabytes();
    for (auto _ : state) {
        p.load();
        StyleButton *b = p.form().Command1.find(1);
        if (!b || b->Caption().size() != state.range(0) << 20)
            std::abort();
        Project::click(b);
        if (p.app->form2().Text1->Text().size() != b->Caption().size())
            std::abort();
    }
    report(state, before);
}

// A label caption of n megabytes; the label is loaded and then selected.
void BM_LongLabelCaption(benchmark::State &state)
{
    Project p;
    Label *placed = p.form().Label1.load(1).value();
    (void)placed->Move(600, 600, 2400, 900);
    placed->setCaption(QString::fromLatin1(kMarker));
    p.writeLongPage(QByteArray(1 << 20, 'l'), state.range(0));
    const double before = peakMegabytes();
    for (auto _ : state) {
        p.load();
        Label *l = p.form().Label1.find(1);
        if (!l || l->Caption().size() != state.range(0) << 20)
            std::abort();
        Project::click(l);
    }
    report(state, before);
}

// A caption of n megabytes on an object of the array's kind; the object is loaded and then selected.
template <class T>
void longCaptionOf(benchmark::State &state, ControlArray<T> Form1::*array, char fill)
{
    Project p;
    T *placed = (p.form().*array).load(1).value();
    (void)placed->Move(600, 600, 2400, 900);
    placed->show();
    placed->setCaption(QString::fromLatin1(kMarker));
    p.writeLongPage(QByteArray(1 << 20, fill), state.range(0));
    const double before = peakMegabytes();
    for (auto _ : state) {
        p.load();
        T *o = (p.form().*array).find(1);
        if (!o || o->Caption().size() != state.range(0) << 20)
            std::abort();
        Project::click(o);
    }
    report(state, before);
}

void BM_LongScrollCaption(benchmark::State &state)
{
    longCaptionOf(state, &Form1::Scroll1, 's');
}

void BM_LongPictureButtonCaption(benchmark::State &state)
{
    longCaptionOf(state, &Form1::imageover, 'p');
}

void BM_LongGradientCaption(benchmark::State &state)
{
    longCaptionOf(state, &Form1::GradientLabel1, 'g');
}

// A button whose action list holds n entries; the button is loaded and selected, and "All Actions" is
// opened on its list.
void BM_LongActionList(benchmark::State &state)
{
    Project p;
    p.placeButton()->setTag(QString::fromLatin1(kMarker));
    p.writeLongPage("URL***Sepa***www.example.org", state.range(0), kActionSeparator.toLatin1());
    const double before = peakMegabytes();
    Form24 &window = p.app->form24();
    for (auto _ : state) {
        p.load();
        StyleButton *b = p.form().Command1.find(1);
        if (!b)
            std::abort();
        Project::click(b);
        window.tool.setText(owner::Button);
        window.id.setText(QStringLiteral("1"));
        window.show();
        settle();
        // The lines are drawn as the list is scrolled; the working copy holds every entry.
        if (window.List1.ListCount() != state.range(0) || window.l->ListCount() == 0)
            std::abort();
        window.hide();
    }
    report(state, before);
}

} // namespace

BENCHMARK(BM_LongTitle)->Arg(1)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongCaption)->Arg(4)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongLabelCaption)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongScrollCaption)->Arg(5)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongPictureButtonCaption)->Arg(5)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongGradientCaption)->Arg(5)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongActionList)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
