#include "toolkit/objectlayers.h"

#include <QAccessible>
#include <QApplication>
#include <QChildEvent>
#include <QRegion>
#include <QTimer>

namespace plendra {

namespace {

// A mask that holds no point of the layer: an empty region would mean no mask at all.
const QRegion kNothing(-2, -2, 1, 1);

// Qt makes a widget's accessible face as the widget is made, from what it is at that moment (a plain
// widget), and keeps it. Let go, the face is made again from what the widget has become: the page
// lists its objects through its layers, and a layer answers as the page.
void makeAccessibleFaceAgain(QObject &object)
{
    if (!QAccessible::isActive())
        return; // none was made
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

QWidget *topmostWidget(const QWidget &page)
{
    const QObjectList &children = page.children();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if ((*it)->isWidgetType())
            return static_cast<QWidget *>(*it);
    return nullptr;
}

QWidget *bottomWidget(const QWidget &page)
{
    for (QObject *child : page.children())
        if (child->isWidgetType())
            return static_cast<QWidget *>(child);
    return nullptr;
}

} // namespace

ObjectLayer::ObjectLayer(ObjectLayers &layers, QWidget &page) : QWidget(&page), m_layers(&layers)
{
    setObjectName(QStringLiteral("ObjectLayer"));
    setGeometry(page.rect());
    setMask(kNothing);
    makeAccessibleFaceAgain(*this);
}

void ObjectLayer::remask()
{
    // United in pairs, then pairs of pairs: each union then works on regions of like size, where one
    // region grown rectangle by rectangle made the union of many overlapping objects square in their
    // number.
    QList<QRegion> parts;
    parts.reserve(children().size());
    for (QObject *child : children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isHidden() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        // A shaped object takes presses within its shape only; what lies beneath takes the rest.
        const QRegion shape = w->mask();
        parts.append(shape.isEmpty() ? QRegion(w->geometry()) : shape.translated(w->pos()) & w->geometry());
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
    setMask(parts.isEmpty() || parts.constFirst().isEmpty() ? kNothing : parts.constFirst());
}

void ObjectLayer::childEvent(QChildEvent *event)
{
    QObject *child = event->child();
    if (event->type() == QEvent::ChildAdded && child->isWidgetType()) {
        child->installEventFilter(this);
        if (m_layers)
            m_layers->layerChanged(*this);
    } else if (event->type() == QEvent::ChildRemoved) {
        child->removeEventFilter(this);
        if (m_layers) {
            m_layers->layerChanged(*this);
            if (objectCount() == 0)
                m_layers->layerEmptied();
        }
    }
    QWidget::childEvent(event);
}

bool ObjectLayer::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (watched->parent() == this && m_layers)
            m_layers->layerChanged(*this);
        break;
    default:
        break;
    }
    return false;
}

ObjectLayers::ObjectLayers(QWidget &page) : QObject(&page), m_page(page)
{
    page.installEventFilter(this);
    makeAccessibleFaceAgain(page);
}

ObjectLayer *ObjectLayers::layerOf(const QWidget &object)
{
    return qobject_cast<ObjectLayer *>(object.parentWidget());
}

QList<QWidget *> ObjectLayers::stacked(const QWidget &page)
{
    QList<QWidget *> widgets;
    for (QObject *child : page.children()) {
        if (auto *layer = qobject_cast<ObjectLayer *>(child)) {
            for (QObject *object : layer->children())
                if (object->isWidgetType())
                    widgets.append(static_cast<QWidget *>(object));
        } else if (child->isWidgetType()) {
            widgets.append(static_cast<QWidget *>(child));
        }
    }
    return widgets;
}

QWidget *ObjectLayers::front()
{
    auto *top = qobject_cast<ObjectLayer *>(topmostWidget(m_page));
    if (top && top->objectCount() < kObjectsPerLayer)
        return top;
    return newLayer();
}

ObjectLayer *ObjectLayers::newLayer()
{
    // A layer its objects have left is taken again, to the top, before one is made.
    for (QObject *child : m_page.children()) {
        auto *layer = qobject_cast<ObjectLayer *>(child);
        if (layer && layer->objectCount() == 0) {
            layer->raise();
            return layer;
        }
    }
    auto *layer = new ObjectLayer(*this, m_page);
    layer->show();
    return layer;
}

void ObjectLayers::moveInto(QWidget &object, QWidget &layer)
{
    QWidget *focused = QApplication::focusWidget();
    const bool hadFocus = focused && (focused == &object || object.isAncestorOf(focused));
    const bool shown = !object.isHidden();
    // Same place on the page: every layer lies at the page's origin.
    object.setParent(&layer);
    object.setVisible(shown);
    if (hadFocus && focused->isVisible())
        focused->setFocus();
}

void ObjectLayers::bringToFront(QWidget &object)
{
    ObjectLayer *layer = layerOf(object);
    if (layer && layer == topmostWidget(m_page)) {
        // Already in the top layer: raised within it, where Qt's raise looks through one layer only.
        if (layer->children().constLast() != &object)
            object.raise();
        return;
    }
    moveInto(object, *front());
}

void ObjectLayers::sendToBack(QWidget &object)
{
    auto *bottom = qobject_cast<ObjectLayer *>(bottomWidget(m_page));
    if (!bottom || (bottom != layerOf(object) && bottom->objectCount() >= kObjectsPerLayer)) {
        bottom = newLayer();
        bottom->lower();
    }
    if (layerOf(object) != bottom)
        moveInto(object, *bottom);
    object.lower();
}

void ObjectLayers::reshaped(QWidget &object)
{
    ObjectLayer *layer = layerOf(object);
    if (layer && layer->layers())
        layer->layers()->layerChanged(*layer);
}

void ObjectLayers::holdMasks()
{
    m_masksHeld = true;
}

void ObjectLayers::remaskHeld()
{
    if (!m_masksHeld)
        return;
    m_masksHeld = false;
    for (QObject *child : m_page.children())
        if (auto *layer = qobject_cast<ObjectLayer *>(child))
            layer->remask();
}

void ObjectLayers::layerChanged(ObjectLayer &layer)
{
    if (!m_masksHeld)
        layer.remask();
}

void ObjectLayers::layerEmptied()
{
    if (m_sweepPending)
        return;
    m_sweepPending = true;
    QTimer::singleShot(0, this, &ObjectLayers::sweepEmpty);
}

// Layers left empty go once control is back in the event loop: none is then being filled.
void ObjectLayers::sweepEmpty()
{
    m_sweepPending = false;
    const QObjectList children = m_page.children();
    for (QObject *child : children)
        if (auto *layer = qobject_cast<ObjectLayer *>(child); layer && layer->objectCount() == 0)
            delete layer;
}

bool ObjectLayers::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_page && event->type() == QEvent::Resize)
        for (QObject *child : m_page.children())
            if (auto *layer = qobject_cast<ObjectLayer *>(child))
                layer->setGeometry(m_page.rect());
    return false;
}

} // namespace plendra
