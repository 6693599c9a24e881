// Action lists of 1,000 and 10,000 entries: split, describe every entry, and fill the "All Actions"
// window (reload and description step) from a button's list. The goal is linear time: ten times the
// entries in at most twelve times the time. The baseline, in the same run, fills a bare QListWidget
// with the same lines.
#include "actions/actionlist.h"
#include "actions/actiondescriptions.h"
#include "actions/form24.h"
#include "app/app.h"
#include "designer/form1.h"
#include "designer/kindcodes.h"
#include "system/services.h"

#include <QListWidget>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plendra;

namespace {

// Takes the six kinds in turn, so 1,000 entries are 166 full rounds and the first four kinds
// again. One kind carries a line break inside its text, and some end right after the marker.
// joinActionList builds the list, so splitActionList reads back what its own counterpart wrote.
QString longList(int entries)
{
    const QStringList kinds = {QStringLiteral("URL***Sepa***www.example.org"),
                               QStringLiteral("PNT***Sepa***"),
                               QStringLiteral("MessageBox***Sepa***line one\r\nline two"),
                               QStringLiteral("size***Sepa***08000600"),
                               QStringLiteral("wav***Sepa***"),
                               QStringLiteral("EXE***Sepa***data\\setup.exe")};
    QStringList all;
    for (int i = 0; i < entries; ++i)
        all << kinds.at(i % kinds.size());
    return joinActionList(all);
}

void BM_Split(benchmark::State &state)
{
    const QString list = longList(int(state.range(0)));
    // The list is built before this loop, so only the splitting is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(splitActionList(list));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Describe(benchmark::State &state)
{
    const QStringList entries = splitActionList(longList(int(state.range(0))));
    for (auto _ : state) {
        // Numbering starts again at 1 on each pass, so every pass formats the same lines.
        int n = 0;
        for (const QString &e : entries)
            benchmark::DoNotOptimize(actionListLine(++n, e));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FillWindow(benchmark::State &state)
{
    auto app = std::make_unique<App>(makeRealServices());
    Form1 &page = app->form1();
    // The list goes into the tag of button 1 first; the window's tool and id fields then name that
    // button, and the clicks come last.
    page.Command1.load(1).value()->setTag(longList(int(state.range(0))));
    Form24 &window = app->form24();
    window.tool.setText(owner::Button);
    window.id.setText(QStringLiteral("1"));
    for (auto _ : state) {
        window.Command2_Click();
        window.Command1_Click();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BareListBaseline(benchmark::State &state)
{
    QStringList lines;
    int n = 0;
    // Splitting and describing are finished before the timed loop, which leaves only the list
    // widget's own work in the baseline.
    for (const QString &e : splitActionList(longList(int(state.range(0)))))
        lines << actionListLine(++n, e);
    QListWidget list;
    for (auto _ : state) {
        // Without the clear, each pass would add to the lines of the one before and the list would
        // keep growing.
        list.clear();
        list.addItems(lines);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// The sizes are ten times apart to check the goal: if 1,000 entries take 100 µs, 10,000 may take
// up to 1,200 µs.
BENCHMARK(BM_Split)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Describe)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareListBaseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillWindow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
