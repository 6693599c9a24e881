// AniGif: the animated picture control. It splits a GIF file into its frames and draws them in turn
// on its display surface with a timer, each at its own place on the logical screen, leaving the
// frame's transparent pixels showing what was there. No window places it.
#pragma once

#include "controls/gifframes.h"
#include "toolkit/colors.h"
#include "toolkit/picturebox.h"
#include "toolkit/timer.h"
#include "toolkit/usercontrol.h"

namespace plendra {

class AniGif : public UserControl
{
    Q_OBJECT
public:
    explicit AniGif(QWidget *parent = nullptr);

    // Draws the current frame on the display surface; its transparent pixels keep what was shown.
    void CopyTransImage();
    // Loads the frames of the file and starts playing them, unless told not to or there is only one.
    void LoadFile(const QString &FileName, bool DoNotStart);
    // Acts only while playing: stops at once, at the next showing of frame 1, or shows frame 1 and stops.
    void StopAnimate(bool StopAtFirstFrame, bool StopAtOnce);
    void RestartAnimate();
    // Shows the next frame once, as a tick of the timer does.
    void NextFrame();
    // The display surface's background colour (write only).
    void setBackColor(OleColor vNewValue);
    bool TimerStatus() const { return m_timer->Enabled(); }
    // While playing: the rest of the cycle runs at 1 ms a frame and play stops on frame 1.
    void FinishCycleFast();
    // The number of frames loaded.
    qint16 Picture() const { return qint16(m_frames.size()); }

    // One frame step; the timer runs it at every tick.
    void Timer1_Timer();

    // Inner parts and state, for the host and tests.
    PictureBox *Picture5() const { return m_surface; }
    Timer *Timer1() const { return m_timer; }
    const QList<GifFrame> &frames() const { return m_frames; }
    const QSize &logicalScreen() const { return m_screen; }
    int currentFrame() const { return m_current; }
    const QString &fileName() const { return m_fileName; }

    void ReadProperties(const PropertyBag &) override {}
    void WriteProperties(PropertyBag &) const override {}

signals:
    void MouseUp(int &Button, int &Shift, float &x, float &y);

protected:
    void twipsGeometryChanged() override;

private:
    void clearSurface();
    void fillRect(const QRect &rect);

    PictureBox *m_surface;
    Timer *m_timer;
    QList<GifFrame> m_frames;
    QSize m_screen;
    int m_current = 0;
    bool m_stopAtFirst = false;
    bool m_finishFast = false;
    QString m_fileName;
    // What the surface showed under a frame of disposal 3 before that frame was drawn.
    QImage m_underRestoreFrame;
    int m_restoreFrame = 0;
};

} // namespace plendra
