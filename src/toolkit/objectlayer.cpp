#include "toolkit/objectlayer.h"

#include "toolkit/objectstack.h"

#include <QChildEvent>
#include <QRegion>

namespace plendra {

const QRegion &maskOfNoPoint()
{
    static const QRegion nothing(-2, -2, 1, 1);
    return nothing;
}

QRegion pressShapeOf(const QWidget &w)
{
    if (w.isHidden() || w.testAttribute(Qt::WA_TransparentForMouseEvents))
        return {};
    const QRegion shape = w.mask();
    return shape.isEmpty() ? QRegion(w.geometry()) : shape.translated(w.pos()) & w.geometry();
}

ObjectLayer::ObjectLayer(ObjectStack &stack, QWidget &page) : QWidget(&page), m_stack(&stack)
{
    setObjectName(QStringLiteral("ObjectLayer"));
    setGeometry(page.rect());
    setMask(maskOfNoPoint());
    show();
}

void ObjectLayer::remask()
{
    if (!m_stack)
        return;
    ObjectPacking &packing = m_stack->m_packing;
    // United in pairs, then pairs of pairs: each union then works on regions of like size, where one
    // region grown rectangle by rectangle made the union of many overlapping objects square in their
    // number.
    QList<QRegion> parts;
    parts.reserve(members);
    for (QObject *child : children()) {
        const auto packed = packing.m_packed.find(child);
        if (packed == packing.m_packed.end() || packed->layer != this)
            continue; // on its way out
        packed->masked = static_cast<QWidget *>(child)->geometry();
        if (QRegion shape = pressShapeOf(*static_cast<QWidget *>(child)); !shape.isEmpty())
            parts.append(std::move(shape));
    }
    while (parts.size() > 1) {
        QList<QRegion> united;
        united.reserve((parts.size() + 1) / 2);
        for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
            united.append(parts.at(i).united(parts.at(i + 1)));
        if (parts.size() % 2 != 0)
            united.append(parts.constLast());
        parts.swap(united);
    }
    setMask(parts.isEmpty() ? maskOfNoPoint() : parts.constFirst());
}

void ObjectLayer::maskAway()
{
    if (mask() != maskOfNoPoint())
        setMask(maskOfNoPoint());
}

void ObjectLayer::childEvent(QChildEvent *event)
{
    if (event->type() == QEvent::ChildRemoved && m_stack) {
        m_stack->objectLeft(*event->child(), *this);
        if (members == 0 && children().isEmpty())
            m_stack->objectsChanged(*this); // to be swept
    }
    QWidget::childEvent(event);
}

} // namespace plendra
