// The frames of a GIF file as the animated picture control plays them: each image with the graphic
// control extension before it becomes one frame of its own (picture, delay, disposal, rectangle on
// the logical screen). The file is outside input: every length is checked against the file, and a
// damaged or cut-off file gives the whole frames before the damage.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

namespace plendra {

struct GifFrame
{
    QImage image;     // the frame's own pixels, transparent where the frame is
    int delay = 10;   // milliseconds, 1 to 65535
    int disposal = 0; // the extension's code, 0 to 6 (7 is kept as 0)
    QRect rect;       // where the image lies on the logical screen, in pixels
};

struct GifFrames
{
    QSize screen; // the logical screen; empty for a file that is no GIF
    QList<GifFrame> frames;
};

// Decoded frames are kept within this many bytes; a logical screen needing more gives no frames.
constexpr qint64 kGifFrameBudget = qint64(256) << 20;
// The most frames a control can report.
constexpr int kGifMaxFrames = 32767;

GifFrames splitGifFrames(const QByteArray &bytes, qint64 budget = kGifFrameBudget,
                         int maxFrames = kGifMaxFrames);

} // namespace plendra
