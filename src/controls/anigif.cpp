/*
 * Plays an animated picture by drawing its frames over one another into a single surface image.
 * Loading resets the playback state, splits the file into frames and resizes the control to the
 * picture's logical screen. From then on a timer tick undoes the previous frame as its disposal
 * code asks, saves what the new frame may have to give back, and draws the new one. Manual
 * stepping and stopping on frame 1 use the same tick handler, so disposal is handled in one place.
 * Frame numbers count from 1; 0 means nothing has been drawn since the last clear.
 */
#include "controls/anigif.h"

#include "system/userfile.h"
#include "toolkit/controlevents.h"
#include "toolkit/twips.h"

#include <QPainter>

namespace plendra {

namespace {
constexpr OleColor kWhite = 0xFFFFFF;
constexpr int kStartInterval = 10;
constexpr int kFastInterval = 1;
// Larger files are not read: their frames could not be kept within the budget anyway.
constexpr qint64 kLargestFile = kGifFrameBudget;
} // namespace

AniGif::AniGif(QWidget *parent)
    : UserControl(parent), m_surface(new PictureBox(this)), m_timer(new Timer(this, kStartInterval))
{
    m_surface->setObjectName(QStringLiteral("Picture5"));
    m_surface->setBorderStyle(0);
    m_surface->setAutoRedraw(true);
    m_surface->setScaleMode(3);
    m_surface->setBackColor(kWhite);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    // The toolkit's timer starts enabled; this one waits for a load.
    m_timer->setEnabled(false);
    connect(m_timer, &Timer::Tick, this, &AniGif::Timer1_Timer);

    // Mouse arguments go to handlers by reference, as with every control of the program's own.
    connect(m_surface->events(), &ControlEvents::MouseUp, this,
            [this](int button, int shift, float x, float y) { emit MouseUp(button, shift, x, y); });
    twipsGeometryChanged();
}

void AniGif::twipsGeometryChanged()
{
    (void)m_surface->Move(0, 0, Width(), Height());
}

// Drops the saved piece along with the picture, so a later step cannot paint pixels from before
// the clear back onto the surface.
void AniGif::clearSurface()
{
    m_surface->Cls();
    m_restoreFrame = 0;
    m_underRestoreFrame = QImage();
}

void AniGif::fillRect(const QRect &rect)
{
    QPainter p(&m_surface->image());
    p.fillRect(rect, toQColor(m_surface->BackColor()));
}

void AniGif::CopyTransImage()
{
    // The current frame is 0 until the first step after a load, and the list may be empty, so a
    // call from outside can arrive with nothing to draw.
    if (m_current < 1 || m_current > m_frames.size())
        return;
    const GifFrame &frame = m_frames.at(m_current - 1);
    QPainter p(&m_surface->image());
    p.drawImage(frame.rect.topLeft(), frame.image);
}

void AniGif::LoadFile(const QString &FileName, bool DoNotStart)
{
    m_stopAtFirst = false;
    m_finishFast = false;
    clearSurface();
    m_timer->setEnabled(false);
    m_fileName = FileName.trimmed();
    m_frames.clear();
    m_current = 0;
    if (m_fileName.isEmpty())
        return;

    // A file that cannot be read, or is too large to be read, gives no frames like one that is no GIF.
    const Result<QByteArray> bytes = readUserFile(m_fileName, kLargestFile);
    if (!bytes.ok() || bytes.value().size() > kLargestFile)
        return;
    GifFrames split = splitGifFrames(bytes.value());
    if (split.frames.isEmpty())
        return;
    m_frames = std::move(split.frames);
    m_screen = split.screen;

    (void)Move(Left(), Top(), pixelsToTwips(m_screen.width()), pixelsToTwips(m_screen.height()));
    m_current = 0;
    // A single frame, or a load told not to start, is drawn here at once; otherwise frame 1
    // appears with the first tick.
    if (m_frames.size() < 2 || DoNotStart)
        Timer1_Timer();
    else
        m_timer->setEnabled(true);
}

void AniGif::Timer1_Timer()
{
    if (m_frames.isEmpty())
        return;
    const int count = int(m_frames.size());
    // With 3 frames, a current frame of 3 wraps to 1 and the previous one is 3. The first step
    // after a load also takes the last frame as previous, which does no harm on a surface just
    // cleared.
    m_current = m_current + 1 > count ? 1 : m_current + 1;
    const int previous = m_current == 1 ? count : m_current - 1;
    const GifFrame &before = m_frames.at(previous - 1);
    // Reserved codes (4 and up) leave the frame in place, as code 0 does.
    if (before.disposal == 2) {
        fillRect(before.rect);
    } else if (before.disposal == 3 && m_restoreFrame == previous) {
        QPainter p(&m_surface->image());
        // Source mode replaces the pixels, alpha included, where the default mode would blend the
        // saved piece over the old frame.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(before.rect.topLeft(), m_underRestoreFrame);
    }
    const GifFrame &frame = m_frames.at(m_current - 1);
    if (frame.disposal == 3) {
        // The copy must come after the previous frame is undone and before this one is drawn, or
        // the wrong pixels would be put back on the next step.
        m_underRestoreFrame = m_surface->image().copy(frame.rect);
        m_restoreFrame = m_current;
    } else {
        m_restoreFrame = 0;
        m_underRestoreFrame = QImage();
    }
    CopyTransImage();
    m_surface->Refresh();

    // Set anew at each step because frames carry their own delays; this one holds until the next
    // frame replaces it.
    m_timer->setInterval(m_finishFast ? kFastInterval : frame.delay);
    if (m_stopAtFirst && m_current == 1) {
        m_timer->setEnabled(false);
        m_stopAtFirst = false;
        m_finishFast = false;
    }
    if (count == 1) {
        m_timer->setInterval(kFastInterval);
        m_timer->setEnabled(false);
    }
}

void AniGif::StopAnimate(bool StopAtFirstFrame, bool StopAtOnce)
{
    m_stopAtFirst = false;
    m_finishFast = false;
    if (!m_timer->Enabled())
        return;
    if (!StopAtFirstFrame) {
        m_timer->setEnabled(false);
    } else if (!StopAtOnce) {
        m_stopAtFirst = true;
    } else {
        m_timer->setEnabled(false);
        // Going back to 0 on a cleared surface makes the step below draw frame 1 with nothing left
        // of the frame that was showing.
        m_current = 0;
        clearSurface();
        Timer1_Timer();
    }
}

// Play goes on from the current frame, not from frame 1. With a single frame the first tick
// switches the timer off again.
void AniGif::RestartAnimate()
{
    if (m_frames.isEmpty())
        return;
    m_stopAtFirst = false;
    m_finishFast = false;
    m_timer->setEnabled(true);
}

void AniGif::NextFrame()
{
    if (m_frames.isEmpty())
        return;
    m_stopAtFirst = false;
    m_finishFast = false;
    Timer1_Timer();
}

void AniGif::setBackColor(OleColor vNewValue)
{
    m_surface->setBackColor(vNewValue);
}

void AniGif::FinishCycleFast()
{
    if (!m_timer->Enabled())
        return;
    // Both flags are needed: one shortens the interval from the next tick on, the other ends play
    // at frame 1, where the tick handler clears them.
    m_stopAtFirst = true;
    m_finishFast = true;
}

} // namespace plendra
