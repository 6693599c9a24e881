#include "controls/buttonpainter.h"

#include "controls/buttonprimitives.h"
#include "controls/stylebutton.h"

#include <QPainter>

namespace plendra {

ButtonPainter::ButtonPainter(StyleButton &button) : m_b(button) {}

void ButtonPainter::paint(int state)
{
    QImage &image = m_b.image();
    if (image.size() != QSize(m_b.m_faceWidth, m_b.m_faceHeight))
        image = QImage(qMax(m_b.m_faceWidth, 1), qMax(m_b.m_faceHeight, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    const bool hoverColours = m_b.m_mouseIsOver && m_b.m_colorScheme == 2;
    const OleColor remembered = m_b.m_backColor;
    if (hoverColours) {
        m_b.m_backColor = m_b.m_backOver;
        m_b.recompute();
    }
    DrawContext dc(image);
    ButtonPrimitives prim(dc, m_b.m_faceWidth, m_b.m_faceHeight);
    const SchemeColours &c = m_b.m_colours;
    prim.FillRectColour(0, 0, m_b.m_faceWidth, m_b.m_faceHeight, c.face);
    {
        QPainter p(&image);
        p.setFont(m_b.m_font->toQFont());
        p.setPen(toQColor(m_b.m_mouseIsOver || state == 2 ? c.hoverText : c.text));
        const EdgeRect r = state == 2 ? m_b.m_layout.PressedCaptionRect : m_b.m_layout.CaptionRect;
        p.drawText(QRect(r.left, r.top, r.width(), r.height()),
                   Qt::AlignHCenter | Qt::TextDontClip | captionTextFlags(), m_b.m_caption);
    }
    if (hoverColours) {
        m_b.m_backColor = remembered;
        m_b.recompute();
    }
}

QRegion ButtonPainter::BuildButtonRegion(int, int w, int h)
{
    return QRegion(0, 0, w, h);
}

} // namespace plendra
