#include "designer/dragoverlay.h"

#include <QEvent>
#include <QPainter>

namespace plendra {

DragOverlay::DragOverlay(QWidget *page) : QWidget(page)
{
    setObjectName(QStringLiteral("dragOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(page->rect());
    page->installEventFilter(this);
    raise();
    show();
}

void DragOverlay::toggle(const QRect &screenRect)
{
    if (!m_outlines.removeOne(screenRect))
        m_outlines.append(screenRect);
    raise();
    update();
}

bool DragOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return false;
}

void DragOverlay::paintEvent(QPaintEvent *)
{
    if (m_outlines.isEmpty())
        return;
    QPainter p(this);
    // White under difference inverts the page below the pen, like the classic inverting outline.
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    for (const QRect &r : m_outlines) {
        const QPoint topLeft = mapFromGlobal(r.topLeft());
        p.drawRect(QRect(topLeft, r.size()).normalized());
    }
}

} // namespace plendra
