// The work that follows a change of a page's stack, done once per turn of the event loop (or before a
// press is routed), never while a page is read or emptied: widgets that came to the page settled on top,
// the layers' masks, the layers left empty swept, the furniture's cut-outs.
#include "toolkit/objectlayer.h"
#include "toolkit/objectstack.h"

#include <QChildEvent>
#include <QEvent>
#include <QRegion>
#include <QWindow>

namespace plendra {

namespace {

bool isPointerEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

void ObjectStack::holdMasks()
{
    m_held = true;
}

void ObjectStack::releaseMasks()
{
    m_held = false;
    makePending();
}

void ObjectStack::objectsChanged(ObjectLayer &layer)
{
    m_packing.changed(layer);
    schedule();
}

void ObjectStack::furnitureMoved()
{
    schedule();
}

void ObjectStack::schedule()
{
    m_pending = true;
    if (m_held || m_posted)
        return;
    m_posted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_posted = false;
            makePending();
        },
        Qt::QueuedConnection);
}

void ObjectStack::makePending()
{
    if (m_held || !m_pending)
        return;
    m_pending = false;
    settleNewcomers();
    m_packing.remask(m_masksEnabled);
    cutFurniture();
}

void ObjectStack::settleNewcomers()
{
    std::vector<QPointer<QWidget>> newcomers;
    newcomers.swap(m_newcomers);
    for (const QPointer<QWidget> &widget : newcomers) {
        if (!widget || widget->parentWidget() != &m_page || isEntry(widget) || !standsOnPage(*widget))
            continue;
        m_kinds.insert(widget, Kind::Own);
        widget->installEventFilter(this);
        insertAt(topPlace(), *widget);
        if (QWidget *ceiling = lowestFurniture())
            widget->stackUnder(ceiling);
        m_packing.closeTop();
    }
}

// Where an entry stacked above a piece of furniture covers it, the furniture shows nothing and takes no
// press. Only the entries above it are looked at: after a press brings the handles to the front, none.
void ObjectStack::cutFurniture()
{
    for (auto kind = m_kinds.cbegin(); kind != m_kinds.cend(); ++kind) {
        if (kind.value() != Kind::Furniture)
            continue;
        auto &item = *static_cast<QWidget *>(const_cast<QObject *>(kind.key()));
        if (item.isHidden())
            continue;
        const QRect place = item.geometry();
        QRegion covered;
        for (auto it = m_list.rbegin(); it != m_list.rend() && *it != &item; ++it) {
            const Kind above = kindOf(*it);
            if ((above == Kind::Object || above == Kind::Own) && (*it)->geometry().intersects(place))
                covered += pressShapeOf(**it) & place;
        }
        if (covered.isEmpty()) {
            if (!item.mask().isEmpty())
                item.clearMask();
            continue;
        }
        const QRegion shown = (QRegion(place) - covered).translated(-place.topLeft());
        const QRegion &mask = shown.isEmpty() ? maskOfNoPoint() : shown;
        if (item.mask() != mask)
            item.setMask(mask);
    }
}

void ObjectStack::hookWindow()
{
    QWindow *window = m_page.window()->windowHandle();
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool ObjectStack::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window) {
        // The window is about to find the widget under the pointer: the masks must be as the page is.
        if (m_pending && isPointerEvent(type))
            makePending();
        return false;
    }
    if (watched == &m_page) {
        switch (type) {
        case QEvent::Resize:
            m_packing.resized();
            break;
        case QEvent::ChildAdded:
            if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
                welcome(*static_cast<QWidget *>(child));
            break;
        case QEvent::ChildRemoved:
            forget(static_cast<QChildEvent *>(event)->child());
            break;
        case QEvent::Show:
        case QEvent::ParentChange:
            hookWindow();
            break;
        default:
            break;
        }
        return false;
    }
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (m_packing.holds(watched)) {
            const bool moved = type == QEvent::Move || type == QEvent::Resize;
            if (!moved || m_packing.movedSinceMasked(*static_cast<QWidget *>(watched)))
                objectsChanged(*m_packing.layerOf(*watched));
        } else {
            // A control of the page or a piece of furniture: the cut-outs follow it.
            furnitureMoved();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace plendra
