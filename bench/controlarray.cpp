// Loading 1,000 elements into a control array of labels on a visible window, beside creating 1,000 bare
// Qt labels on the same kind of window; the goal is at most 1.5 times the bare labels' time. A new element
// starts hidden and takes its colours and font when it is first shown, so the second pair shows every
// element (and every bare label) as well. Bare labels shown with no colours and no font of their own skip
// Qt's palette and font resolution, which every shown element must go through; the styled bare labels
// pay for those too and are the like-for-like baseline of the shown elements.
#include "toolkit/controlarray.h"
#include "toolkit/colors.h"
#include "toolkit/label.h"
#include "toolkit/sharedfont.h"

#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kElements = 1000;

std::unique_ptr<QWidget> visibleWindow()
{
    auto window = std::make_unique<QWidget>();
    window->resize(640, 480);
    window->show();
    QApplication::processEvents();
    return window;
}

void BM_BareQLabels(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = visibleWindow();
        state.ResumeTiming();
        for (int i = 1; i <= kElements; ++i) {
            auto *label = new QLabel(window.get());
            label->setText(QStringLiteral("Text1"));
            label->setGeometry(0, 0, 81, 26);
            label->hide();
        }
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}

void BM_BareQLabelsShown(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = visibleWindow();
        state.ResumeTiming();
        for (int i = 1; i <= kElements; ++i) {
            auto *label = new QLabel(window.get());
            label->setText(QStringLiteral("Text1"));
            label->setGeometry(0, 0, 81, 26);
            label->show();
        }
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}

// Bare labels shown with the template's colours and the program's default font, as an element shows.
void BM_BareQLabelsStyledShown(benchmark::State &state)
{
    QPalette palette;
    const QColor back = plendra::toQColor(0x80000005u);
    const QColor fore = plendra::toQColor(0);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, back);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, fore);
    const QFont font = plendra::SharedFont().toQFont();
    for (auto _ : state) {
        state.PauseTiming();
        auto window = visibleWindow();
        state.ResumeTiming();
        for (int i = 1; i <= kElements; ++i) {
            auto *label = new QLabel(window.get());
            label->setText(QStringLiteral("Text1"));
            label->setGeometry(0, 0, 81, 26);
            label->setPalette(palette);
            label->setFont(font);
            label->show();
        }
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}

std::unique_ptr<plendra::ControlArray<plendra::Label>> labelArray(QWidget *window)
{
    auto array = std::make_unique<plendra::ControlArray<plendra::Label>>(window, QStringLiteral("Label1"));
    plendra::Label &t = array->base();
    t.setCaption(QStringLiteral("Text1"));
    t.setBackStyle(0);
    t.setBackColor(0x80000005u);
    t.setForeColor(0);
    (void)t.Move(0, 0, 1215, 400);
    return array;
}

void BM_LabelArrayLoadShown(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = visibleWindow();
        auto array = labelArray(window.get());
        state.ResumeTiming();
        for (int i = 1; i <= kElements; ++i) {
            auto loaded = array->load(i);
            loaded.value()->show();
        }
        state.PauseTiming();
        array.reset();
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}

void BM_LabelArrayLoad(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto window = visibleWindow();
        auto array =
            std::make_unique<plendra::ControlArray<plendra::Label>>(window.get(), QStringLiteral("Label1"));
        plendra::Label &t = array->base();
        t.setCaption(QStringLiteral("Text1"));
        t.setBackStyle(0);
        t.setBackColor(0x80000005u);
        t.setForeColor(0);
        (void)t.Move(0, 0, 1215, 400);
        state.ResumeTiming();
        for (int i = 1; i <= kElements; ++i)
            benchmark::DoNotOptimize(array->load(i));
        state.PauseTiming();
        array.reset();
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}

BENCHMARK(BM_BareQLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelArrayLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQLabelsShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQLabelsStyledShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LabelArrayLoadShown)->Unit(benchmark::kMillisecond);

} // namespace
