// Painting 1,000 program push buttons of mixed looks, beside filling and framing 1,000 rectangles of the
// same sizes with plain QPainter calls, in one run.
#include "controls/stylebutton.h"
#include "support/sharedfixture.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace plendra;

constexpr int kButtons = 1000;

QSize buttonSize(int i)
{
    return {80 + i % 40, 24 + i % 12};
}

Picture smallPicture()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&image);
    p.fillRect(3, 3, 10, 10, Qt::red);
    return Picture::fromImage(image);
}

// A shown window of 1,000 buttons cycling through the fourteen looks and three colour schemes; every
// fifth has a picture.
struct ButtonPage
{
    ButtonPage()
    {
        window.resize(4000, 1200);
        const Picture picture = smallPicture();
        for (int i = 0; i < kButtons; ++i) {
            auto *b = new StyleButton(&window);
            b->setGeometry((i % 40) * 100, (i / 40) * 40, buttonSize(i).width(), buttonSize(i).height());
            b->setButtonType(1 + i % 14);
            b->setColorScheme(1 + i % 3);
            b->setCaption(QStringLiteral("Button %1").arg(i));
            if (i % 5 == 0)
                b->setPictureNormal(picture);
            buttons.push_back(b);
        }
        window.show();
        QApplication::processEvents();
    }
    QWidget window;
    std::vector<StyleButton *> buttons;
};

ButtonPage &page()
{
    return bench::sharedFixture<ButtonPage>();
}

void BM_PaintStyleButtons(benchmark::State &state)
{
    ButtonPage &p = page();
    int round = 0;
    for (auto _ : state) {
        const int pressed = round++ % 2 == 0 ? 0 : 2;
        for (StyleButton *b : p.buttons)
            b->PaintButton(pressed, true);
        benchmark::DoNotOptimize(p.buttons.back()->image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * kButtons);
}
BENCHMARK(BM_PaintStyleButtons)->Unit(benchmark::kMillisecond);

// The unforced repaint of an unchanged button, as mouse moves over a held button ask for it.
void BM_SkippedRepaints(benchmark::State &state)
{
    ButtonPage &p = page();
    for (StyleButton *b : p.buttons)
        b->PaintButton(0, true);
    for (auto _ : state) {
        for (StyleButton *b : p.buttons)
            b->PaintButton(0, false);
    }
    state.SetItemsProcessed(state.iterations() * kButtons);
}
BENCHMARK(BM_SkippedRepaints)->Unit(benchmark::kMillisecond);

// The baseline: a fill and a frame per rectangle of the same sizes, each on its own image.
void BM_QPainterFillAndFrame(benchmark::State &state)
{
    std::vector<QImage> images;
    for (int i = 0; i < kButtons; ++i)
        images.emplace_back(buttonSize(i), QImage::Format_RGB32);
    for (auto _ : state) {
        for (QImage &image : images) {
            QPainter p(&image);
            p.fillRect(image.rect(), QColor(0xC0, 0xC0, 0xC0));
            p.setPen(Qt::black);
            p.drawRect(0, 0, image.width() - 1, image.height() - 1);
        }
        benchmark::DoNotOptimize(images.back().constBits());
    }
    state.SetItemsProcessed(state.iterations() * kButtons);
}
BENCHMARK(BM_QPainterFillAndFrame)->Unit(benchmark::kMillisecond);

} // namespace
