// fuzz-libs: plendra_controls
// Any bytes split into animated-picture frames give whole frames or none, never a crash or a read past
// the end; every frame's picture has its rectangle's size and its delay and disposal are in range.
#include "controls/gifframes.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The image plugins are found through the application object.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Smaller budgets than the control's keep each run short; the limits are the same code, and small
    // budgets are reached by more inputs. Frames are decoded whole, so a budget of many megabytes let
    // the inputs that fill it (the corpus gathers them) slow the run to a few dozen a second; and each
    // frame is decoded on its own, so an input of a few kilobytes holding a hundred tiny frames took
    // twenty milliseconds. Sixteen frames are reached by many inputs, where a thousand never were.
    constexpr qint64 budget = qint64(2) << 20;
    constexpr int maxFrames = 16;
    const plendra::GifFrames split = plendra::splitGifFrames(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), budget, maxFrames);
    if (split.frames.size() > maxFrames)
        __builtin_trap();
    qint64 used = 0;
    for (const plendra::GifFrame &frame : split.frames) {
        if (frame.image.size() != frame.rect.size() || frame.delay < 1 || frame.delay > 65535 ||
            frame.disposal < 0 || frame.disposal > 6)
            __builtin_trap();
        used += qint64(frame.rect.width()) * frame.rect.height() * 4;
    }
    if (used > budget)
        __builtin_trap();
    return 0;
}
