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
    show();
}

void DragOverlay::toggle(const QRect &screenRect)
{
    if (!m_outlines.removeOne(screenRect))
        m_outlines.append(screenRect);
    // Only the band the outline covers is painted again: the rest of the page is as it was.
    const QRect outline = QRect(mapFromGlobal(screenRect.topLeft()), screenRect.size()).normalized();
    update(QRegion(outline.adjusted(-kReach, -kReach, kReach, kReach)) -
           QRegion(outline.adjusted(kReach, kReach, -kReach, -kReach)));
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
    p.setPen(QPen(Qt::white, kPenWidth));
    p.setBrush(Qt::NoBrush);
    for (const QRect &r : m_outlines) {
        const QPoint topLeft = mapFromGlobal(r.topLeft());
        p.drawRect(QRect(topLeft, r.size()).normalized());
    }
}

} // namespace plendra
