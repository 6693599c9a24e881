#include "controls/innerlabel.h"

#include "toolkit/twips.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <climits>

namespace plendra {

InnerLabel::InnerLabel(QWidget *parent) : QWidget(parent), Control(this)
{
    setMouseTracking(true);
    setFont(makeFont());
}

void InnerLabel::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    fitToText();
    update();
    emit Change();
}

void InnerLabel::setForeColor(OleColor color)
{
    if (color == m_foreColor)
        return;
    m_foreColor = color;
    update();
}

void InnerLabel::setFont(FontRef font)
{
    if (!font || font == m_font)
        return;
    disconnect(m_fontConnection);
    m_font = std::move(font);
    m_fontConnection = connect(m_font.get(), &SharedFont::changed, this, [this] {
        fitToText();
        update();
    });
    fitToText();
    update();
}

void InnerLabel::setWordWrap(bool on)
{
    if (on == m_wordWrap)
        return;
    m_wordWrap = on;
    fitToText();
    update();
}

void InnerLabel::setAutoSize(bool on)
{
    if (on == m_autoSize)
        return;
    m_autoSize = on;
    fitToText();
    update();
}

int InnerLabel::textFlags() const
{
    const bool wraps = m_wordWrap || !m_autoSize;
    return Qt::AlignLeft | Qt::AlignTop | (wraps ? Qt::TextWordWrap : 0);
}

void InnerLabel::fitToText()
{
    if (!m_autoSize || m_fitting)
        return;
    m_fitting = true;
    const QFontMetrics fm(m_font->toQFont());
    if (m_wordWrap) {
        const int w = std::max(1, twipsToPixelSize(Width()));
        const QRect r = fm.boundingRect(QRect(0, 0, w, INT_MAX / 4), textFlags(), m_caption);
        (void)setHeight(pixelsToTwips(std::max(r.height(), fm.height())));
    } else {
        const QRect r = fm.boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), textFlags(), m_caption);
        (void)Move(Left(), Top(), pixelsToTwips(r.width()), pixelsToTwips(std::max(r.height(), fm.height())));
    }
    m_fitting = false;
}

void InnerLabel::twipsGeometryChanged()
{
    // A wrapped label given a new width fits its height to it.
    fitToText();
}

void InnerLabel::paintEvent(QPaintEvent *)
{
    if (m_caption.isEmpty())
        return;
    QPainter p(this);
    p.setFont(m_font->toQFont());
    p.setPen(toQColor(m_foreColor));
    p.drawText(rect(), textFlags(), m_caption);
}

// The label takes its mouse input itself, so that nothing reaches the control beneath it.
void InnerLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void InnerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void InnerLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void InnerLabel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void InnerLabel::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    emit pointerLeft();
}

} // namespace plendra
