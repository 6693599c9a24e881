/*
 * Setters store a value and schedule a repaint with update(), so several sets in a row usually end
 * in one paintEvent, which fills the background first so that the picture lies over it.
 */
#include "controls/picturearea.h"

#include <QPainter>

namespace plendra {

PictureArea::PictureArea(QWidget *parent) : QWidget(parent), Control(this) {}

void PictureArea::setBackColor(OleColor color)
{
    m_backColor = color;
    update();
}

void PictureArea::setOpaque(bool on)
{
    m_opaque = on;
    update();
}

void PictureArea::setPicture(const plendra::Picture &picture)
{
    m_picture = picture;
    update();
}

void PictureArea::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_opaque)
        p.fillRect(rect(), toQColor(m_backColor));
    if (!m_picture.isNull())
        p.drawImage(0, 0, m_picture.image());
}

} // namespace plendra
