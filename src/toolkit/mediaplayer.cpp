/*
 * Draws a still picture of a player: a dark screen with a play triangle, an optional control bar
 * and the file name as text; nothing here opens the file. The setters store a value and ask for a
 * repaint, and paintEvent works the whole picture out from those values and the current size.
 */
#include "toolkit/mediaplayer.h"

#include <QPainter>
#include <QPainterPath>

namespace plendra {

MediaPlayer::MediaPlayer(QWidget *parent) : QWidget(parent), Control(this) {}

void MediaPlayer::setFileName(const QString &name)
{
    m_fileName = name;
    update();
}

void MediaPlayer::setShowControls(bool on)
{
    m_showControls = on;
    update();
}

void MediaPlayer::setBarColor(OleColor color)
{
    m_barColor = color;
    update();
}

void MediaPlayer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x10, 0x10, 0x10));
    // At most a third of the height: 60 pixels give a bar of 20, 90 give 24, and under 3 give
    // none.
    const int bar = m_showControls ? qMin(24, height() / 3) : 0;
    const QRect screen = rect().adjusted(0, 0, 0, -bar);
    const int side = qMin(screen.width(), screen.height()) / 3;
    if (side > 2) {
        const QPointF c = QRectF(screen).center();
        QPainterPath play;
        play.moveTo(c.x() - side / 2.0, c.y() - side / 2.0);
        play.lineTo(c.x() + side / 2.0, c.y());
        play.lineTo(c.x() - side / 2.0, c.y() + side / 2.0);
        play.closeSubpath();
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(play, QColor(0xE0, 0xE0, 0xE0));
        // Off again, so that the bar's one-pixel lines stay sharp.
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    if (bar > 0) {
        const QRect strip(0, height() - bar, width(), bar);
        p.fillRect(strip, toQColor(m_barColor));
        p.setPen(QColor(0xA0, 0xA0, 0xA0));
        p.drawLine(strip.topLeft(), strip.topRight());
        // A seek line across the bar.
        const int y = strip.center().y();
        p.drawLine(strip.left() + bar, y, strip.right() - 4, y);
    }
    // Drawn last, so a long name runs over the triangle.
    if (!m_fileName.isEmpty()) {
        p.setPen(QColor(0xC0, 0xC0, 0xC0));
        p.drawText(screen.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   m_fileName);
    }
}

void MediaPlayer::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const MediaPlayer *>(&other);
    // A control of another kind passes on only what the base class copies.
    if (!o)
        return;
    m_fileName = o->m_fileName;
    m_showControls = o->m_showControls;
    m_autoStart = o->m_autoStart;
    m_barColor = o->m_barColor;
    update();
}

} // namespace plendra
