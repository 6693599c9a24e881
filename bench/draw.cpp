// The drawing helpers beside plain QPainter doing the same work on the same image, in one run.
#include "toolkit/drawcontext.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

using namespace plendra;

constexpr int kShapes = 1000;

// Spreads the shapes by fixed arithmetic, so both sides of a pair draw the same ones. Shape 20
// lies at 740 % 560 = 180 and 1060 % 420 = 220, and is 60 wide and 45 high. The far edges reach at
// most 559 + 79 = 638 and 419 + 54 = 473, within the 640 x 480 image.
QRect shapeRect(int i)
{
    return QRect((i * 37) % 560, (i * 53) % 420, 60 + i % 20, 40 + i % 15);
}

// 1,000 outlined and filled rectangles.
void rectangleDrawContext(benchmark::State &state)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The context, pen and brush are set up once, outside the timing, while the QPainter
    // counterpart opens a painter in each pass and spreads that cost over 1,000 shapes.
    DrawContext dc(image);
    dc.setPen(Pen::solid(0x000000));
    dc.setBrush(Brush::solid(0xC0C0C0));
    for (auto _ : state) {
        for (int i = 0; i < kShapes; ++i) {
            const QRect r = shapeRect(i);
            // The far corner is left plus width, not QRect::right(), which is one less: shape 0
            // passes 0, 0, 60, 40.
            dc.rectangle(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kShapes);
}
BENCHMARK(rectangleDrawContext);

void rectangleQPainter(benchmark::State &state)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
        for (int i = 0; i < kShapes; ++i) {
            const QRect r = shapeRect(i);
            // A one-pixel outline makes drawRect cover one pixel more than the rectangle's size
            // each way, so a 60 x 40 shape is passed as 59 x 39 to fill 60 x 40 pixels.
            painter.drawRect(r.adjusted(0, 0, -1, -1));
        }
        // Ending the painter inside the pass counts its finishing work and lets go of the image
        // before the bits are read.
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kShapes);
}
BENCHMARK(rectangleQPainter);

// 1,000 plain fills.
void fillRectDrawContext(benchmark::State &state)
{
    QImage image(640, 480, QImage::Format_RGB32);
    DrawContext dc(image);
    for (auto _ : state) {
        for (int i = 0; i < kShapes; ++i) {
            const QRect r = shapeRect(i);
            dc.fillRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height(),
                        OleColor(i * 0x010101));
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kShapes);
}
BENCHMARK(fillRectDrawContext);

void fillRectQPainter(benchmark::State &state)
{
    QImage image(640, 480, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        // From i = 256 on the product carries into the top byte (256 gives 0x01010100).
        // QColor::fromRgb ignores that byte and makes each colour opaque, so no fill here is
        // blended.
        for (int i = 0; i < kShapes; ++i)
            painter.fillRect(shapeRect(i), QColor::fromRgb(QRgb(i * 0x010101)));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kShapes);
}
BENCHMARK(fillRectQPainter);

// 1,000 one-pixel lines in every direction.
void lineDrawContext(benchmark::State &state)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    DrawContext dc(image);
    for (auto _ : state) {
        for (int i = 0; i < kShapes; ++i) {
            const QRect r = shapeRect(i);
            dc.moveTo(r.left(), r.top());
            // Even shapes run down and odd ones slightly up: shape 0 goes from (0, 0) to (99, 99),
            // shape 1 from (37, 53) to (137, 33). Some ends lie past the right edge of the image,
            // so lines that leave it are part of the load.
            dc.lineTo(r.right() + 40, r.bottom() + (i % 2 ? -60 : 60));
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kShapes);
}
BENCHMARK(lineDrawContext);

void lineQPainter(benchmark::State &state)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        // Width 0 is Qt's cosmetic pen, one pixel wide under any transformation.
        painter.setPen(QPen(Qt::black, 0));
        for (int i = 0; i < kShapes; ++i) {
            const QRect r = shapeRect(i);
            painter.drawLine(r.topLeft(), QPoint(r.right() + 40, r.bottom() + (i % 2 ? -60 : 60)));
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kShapes);
}
BENCHMARK(lineQPainter);

// A 64 x 64 picture copied 1,000 times.
void bitBltDrawContext(benchmark::State &state)
{
    QImage image(640, 480, QImage::Format_RGB32);
    QImage sprite(64, 64, QImage::Format_RGB32);
    sprite.fill(Qt::red);
    DrawContext dc(image);
    for (auto _ : state) {
        for (int i = 0; i < kShapes; ++i) {
            // Only the corner of the shape is used, as the copy is always 64 x 64. Corners reach y
            // = 419, so the lowest copies run up to three rows past the bottom of the image.
            const QRect r = shapeRect(i);
            dc.bitBlt(r.left(), r.top(), 64, 64, sprite, 0, 0, Rop::SrcCopy);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kShapes);
}
BENCHMARK(bitBltDrawContext);

void drawImageQPainter(benchmark::State &state)
{
    QImage image(640, 480, QImage::Format_RGB32);
    // The sprite has the same format as the target, so drawing it needs no conversion of pixels.
    QImage sprite(64, 64, QImage::Format_RGB32);
    sprite.fill(Qt::red);
    for (auto _ : state) {
        QPainter painter(&image);
        for (int i = 0; i < kShapes; ++i)
            painter.drawImage(shapeRect(i).topLeft(), sprite);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * kShapes);
}
BENCHMARK(drawImageQPainter);

// A 300 x 60 four-colour gradient label, as a triangle mesh and as a QPainter linear gradient.
void gradientMeshDrawContext(benchmark::State &state)
{
    QImage image(300, 60, QImage::Format_RGB32);
    const TriVertex vertices[] = {
        TriVertex::fromColor(0, 0, 0x0000FF), TriVertex::fromColor(300, 0, 0x00FF00),
        TriVertex::fromColor(300, 60, 0xFF0000), TriVertex::fromColor(0, 60, 0x00FFFF)};
    // The two triangles share the diagonal from vertex 0 (top left) to vertex 2 (bottom right) and
    // together cover the whole rectangle. Each number is an index into the vertices above, so
    // their order must not change on its own.
    const GradientTriangle mesh[] = {{0, 1, 2}, {0, 2, 3}};
    DrawContext dc(image);
    for (auto _ : state) {
        dc.gradientFill(vertices, mesh);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(gradientMeshDrawContext);

void gradientQPainter(benchmark::State &state)
{
    QImage image(300, 60, QImage::Format_RGB32);
    // The gradient runs along the diagonal with two colours, so its picture differs from the
    // mesh's four corner colours; what the pair compares is the time to shade the same 300 x 60
    // pixels. It is built once, outside the timing.
    QLinearGradient gradient(0, 0, 300, 60);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), gradient);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(gradientQPainter);

} // namespace
