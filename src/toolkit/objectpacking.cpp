#include "toolkit/objectpacking.h"

#include "toolkit/objectlayer.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace plendra {

ObjectPacking::ObjectPacking(ObjectStack &stack, QWidget &page) : m_stack(stack), m_page(page) {}

// The layers are the page's children and go with it.
ObjectPacking::~ObjectPacking() = default;

ObjectLayer *ObjectPacking::layerOf(const QObject &object) const
{
    const auto packed = m_packed.constFind(&object);
    return packed == m_packed.cend() ? nullptr : packed->layer;
}

ObjectLayer *ObjectPacking::layerAbove(const QWidget *beneath) const
{
    if (ObjectLayer *layer = beneath ? layerOf(*beneath) : nullptr; layer && layer->hasRoom())
        return layer;
    // Nothing stands above the open layer: whatever lies beneath the new object lies beneath it.
    if (m_openTop && m_openTop->hasRoom())
        return m_openTop;
    return nullptr;
}

ObjectLayer &ObjectPacking::openTop(QWidget *ceiling)
{
    ObjectLayer *layer = emptyLayer();
    if (!layer)
        layer = newLayer();
    if (ceiling)
        layer->stackUnder(ceiling);
    else
        layer->raise();
    m_openTop = layer;
    return *layer;
}

ObjectLayer &ObjectPacking::layerBeneath(const QWidget &above)
{
    ObjectLayer *lowest = layerOf(above);
    if (lowest->hasRoom())
        return *lowest;
    ObjectLayer *layer = emptyLayer();
    if (!layer)
        layer = newLayer();
    layer->stackUnder(lowest);
    if (layer == m_openTop)
        m_openTop = nullptr;
    return *layer;
}

// A layer its objects have left is taken again before one is made.
ObjectLayer *ObjectPacking::emptyLayer()
{
    const auto empty =
        std::find_if(m_layers.begin(), m_layers.end(), [](const ObjectLayer *l) { return l->members == 0; });
    return empty == m_layers.end() ? nullptr : *empty;
}

ObjectLayer *ObjectPacking::newLayer()
{
    auto *layer = new ObjectLayer(m_stack, m_page);
    m_layers.push_back(layer);
    return layer;
}

void ObjectPacking::moveInto(QWidget &object, ObjectLayer &layer)
{
    QWidget *focused = QApplication::focusWidget();
    const bool hadFocus = focused && (focused == &object || object.isAncestorOf(focused));
    const bool shown = !object.isHidden();
    // Same place on the page: every layer lies at the page's origin. The focus chain stays as it was.
    object.setParent(&layer);
    object.setVisible(shown);
    if (hadFocus && focused->isVisible())
        focused->setFocus();
}

void ObjectPacking::put(QWidget &object, ObjectLayer &layer, bool beneath)
{
    // Known in its new layer before it leaves the old one, whose child event then sees it moving.
    m_packed.insert(&object, Packed{&layer, {}});
    ++layer.members;
    if (object.parentWidget() != &layer)
        moveInto(object, layer);
    else if (!beneath && layer.children().constLast() != &object)
        object.raise(); // Qt's raise looks through one layer only
    if (beneath)
        object.lower();
    changed(layer);
}

void ObjectPacking::take(QWidget &object)
{
    const auto packed = m_packed.constFind(&object);
    if (packed == m_packed.cend())
        return;
    ObjectLayer *layer = packed->layer;
    m_packed.erase(packed);
    --layer->members;
    changed(*layer);
}

void ObjectPacking::takeAll(const std::vector<QWidget *> &objects)
{
    for (QWidget *object : objects) {
        const auto packed = m_packed.constFind(object);
        if (packed == m_packed.cend())
            continue;
        --packed->layer->members;
        packed->layer->maskPending = true;
        m_packed.erase(packed);
    }
    m_pending = true;
}

bool ObjectPacking::forget(const QObject &object, const ObjectLayer &from)
{
    const auto packed = m_packed.constFind(&object);
    if (packed == m_packed.cend() || packed->layer != &from)
        return false;
    ObjectLayer *layer = packed->layer;
    m_packed.erase(packed);
    --layer->members;
    changed(*layer);
    return true;
}

void ObjectPacking::join(const QWidget &lower, const QWidget &upper)
{
    ObjectLayer *into = layerOf(lower);
    ObjectLayer *from = layerOf(upper);
    if (!into || !from || into == from || into->members + from->members > ObjectLayer::kRoom)
        return;
    // In the upper layer's order, each on top of the lower's: the run's order is kept.
    const QObjectList children = from->children();
    for (QObject *child : children) {
        const auto packed = m_packed.find(child);
        if (packed == m_packed.end() || packed->layer != from)
            continue; // on its way out
        packed->layer = into;
        --from->members;
        ++into->members;
        moveInto(*static_cast<QWidget *>(child), *into);
    }
    changed(*into);
    changed(*from);
}

void ObjectPacking::changed(ObjectLayer &layer)
{
    layer.maskPending = true;
    m_pending = true;
}

void ObjectPacking::changed(const QObject &object)
{
    if (ObjectLayer *layer = layerOf(object))
        changed(*layer);
}

bool ObjectPacking::movedSinceMasked(const QWidget &object) const
{
    const auto packed = m_packed.constFind(&object);
    return packed != m_packed.cend() && packed->masked != object.geometry();
}

bool ObjectPacking::remask(bool masksEnabled)
{
    if (!m_pending)
        return false;
    m_pending = false;
    std::vector<ObjectLayer *> swept;
    for (auto it = m_layers.begin(); it != m_layers.end();) {
        ObjectLayer *layer = *it;
        // A layer left empty goes once its last object is deleted; one still holding objects on their way
        // out lets every press through meanwhile.
        if (layer->members == 0 && layer->children().isEmpty()) {
            swept.push_back(layer);
            it = m_layers.erase(it);
            continue;
        }
        if (layer->maskPending) {
            layer->maskPending = false;
            if (masksEnabled) {
                if (layer->members == 0)
                    layer->maskAway();
                else
                    layer->remask();
            }
        }
        ++it;
    }
    for (ObjectLayer *layer : swept) {
        if (layer == m_openTop)
            m_openTop = nullptr;
        delete layer;
    }
    return !swept.empty();
}

void ObjectPacking::resized()
{
    for (ObjectLayer *layer : m_layers)
        layer->setGeometry(m_page.rect());
}

} // namespace plendra
