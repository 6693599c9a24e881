/*
 * Draws a picture in a widget and keeps the widget as large as the picture plus its border, unless
 * stretching is on; the setters store, refit and repaint.
 */
#include "toolkit/image.h"

#include "toolkit/twips.h"

#include <QPainter>

namespace plendra {

Image::Image(QWidget *parent) : QWidget(parent), Control(this) {}

void Image::setPicture(const plendra::Picture &picture)
{
    m_picture = picture;
    fitToPicture();
    update();
}

void Image::setStretch(bool on)
{
    m_stretch = on;
    fitToPicture();
    update();
}

void Image::setBorderStyle(int style)
{
    m_borderStyle = style;
    fitToPicture();
    update();
}

void Image::fitToPicture()
{
    // With no picture or with stretching on, the control keeps the size it has.
    if (m_stretch || m_picture.isNull())
        return;
    // One pixel for each side: a bordered picture 32 wide needs 34, and paintEvent takes the same
    // pixel off each edge.
    const int border = m_borderStyle != 0 ? 2 : 0;
    (void)Move(Left(), Top(), pixelsToTwips(m_picture.width() + border),
               pixelsToTwips(m_picture.height() + border));
}

void Image::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int border = m_borderStyle != 0 ? 1 : 0;
    const QRect inner = rect().adjusted(border, border, -border, -border);
    if (!m_picture.isNull()) {
        if (m_stretch)
            p.drawImage(inner, m_picture.image());
        else
            p.drawImage(inner.topLeft(), m_picture.image());
    }
    if (border) {
        p.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it
        // is drawn one smaller.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Image::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const Image *>(&other);
    if (!o)
        return;
    m_picture = o->m_picture;
    m_stretch = o->m_stretch;
    m_borderStyle = o->m_borderStyle;
    update();
}

} // namespace plendra
