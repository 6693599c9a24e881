#include "toolkit/objectstack.h"

#include "toolkit/objectlayer.h"

#include <QAccessible>
#include <QApplication>
#include <QChildEvent>
#include <QFocusFrame>
#include <QMenu>
#include <QRegion>
#include <QSet>
#include <QWindow>
#include <algorithm>

namespace plendra {

namespace {

// Objects per layer: Qt's looks through the widgets above one it repaints stay within a layer.
constexpr int kStackLayerRoom = 128;

// A mask that holds no point of the widget: an empty region would mean no mask at all.
const QRegion &maskOfNoPoint()
{
    static const QRegion nothing(-2, -2, 1, 1);
    return nothing;
}

// Where on its parent a widget takes presses: within its shape, if it has one; nowhere while hidden or
// letting presses through.
QRegion pressShapeOf(const QWidget &w)
{
    if (w.isHidden() || w.testAttribute(Qt::WA_TransparentForMouseEvents))
        return {};
    const QRegion shape = w.mask();
    return shape.isEmpty() ? QRegion(w.geometry()) : shape.translated(w.pos()) & w.geometry();
}

bool takesPressAt(const QWidget &w, QPoint onParent)
{
    if (w.isHidden() || w.testAttribute(Qt::WA_TransparentForMouseEvents) || !w.geometry().contains(onParent))
        return false;
    const QRegion shape = w.mask();
    return shape.isEmpty() || shape.contains(onParent - w.pos());
}

// Qt makes a widget's accessible face as the widget is made, from what it is at that moment, and keeps
// it. Let go, the face is made again from what the widget has become.
void remakeAccessibleFace(QObject &object)
{
    if (!QAccessible::isActive())
        return; // none was made
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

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
    // United in pairs, then pairs of pairs: each union then works on regions of like size, where one
    // region grown rectangle by rectangle made the union of many overlapping objects square in their
    // number.
    QList<QRegion> parts;
    parts.reserve(members);
    for (QObject *child : children()) {
        const auto entry = m_stack->m_entries.find(child);
        if (entry == m_stack->m_entries.end() || entry->layer != this)
            continue; // on its way out
        entry->masked = static_cast<QWidget *>(child)->geometry();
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
        m_stack->forget(event->child());
        if (members == 0 && children().isEmpty())
            m_stack->layerChanged(*this); // to be swept
    }
    QWidget::childEvent(event);
}

ObjectStack::ObjectStack(QWidget &page) : QObject(&page), m_page(page)
{
    setObjectName(QStringLiteral("objectStack"));
    page.installEventFilter(this);
    hookWindow();
    // The page's face lists its objects through the stack from now on.
    remakeAccessibleFace(page);
}

ObjectStack::~ObjectStack()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

ObjectStack *ObjectStack::of(const QWidget &object)
{
    auto *layer = qobject_cast<ObjectLayer *>(object.parentWidget());
    ObjectStack *stack = layer ? layer->stack() : nullptr;
    return stack && stack->contains(object) ? stack : nullptr;
}

ObjectStack *ObjectStack::ofPage(const QWidget &page)
{
    return page.findChild<ObjectStack *>(QStringLiteral("objectStack"), Qt::FindDirectChildrenOnly);
}

QWidget &ObjectStack::placeForNew()
{
    return *topLayerWithRoom();
}

ObjectLayer *ObjectStack::topLayerWithRoom()
{
    if (!m_layers.empty() && m_layers.back()->members < kStackLayerRoom)
        return m_layers.back();
    // A layer its objects have left is taken again, to the top, before one is made.
    const auto empty =
        std::find_if(m_layers.begin(), m_layers.end(), [](const ObjectLayer *l) { return l->members == 0; });
    if (empty == m_layers.end())
        return newLayer(true);
    ObjectLayer *layer = *empty;
    m_layers.erase(empty);
    stackAboveLayers(*layer);
    m_layers.push_back(layer);
    return layer;
}

ObjectLayer *ObjectStack::newLayer(bool onTop)
{
    auto *layer = new ObjectLayer(*this, m_page);
    if (onTop) {
        stackAboveLayers(*layer);
        m_layers.push_back(layer);
    } else {
        if (!m_layers.empty())
            layer->stackUnder(m_layers.front());
        m_layers.insert(m_layers.begin(), layer);
        restacked();
    }
    return layer;
}

// Just above the top layer: the layers stay one run among the page's children, beneath the furniture.
void ObjectStack::stackAboveLayers(ObjectLayer &layer)
{
    const QObjectList &children = m_page.children();
    QWidget *above = nullptr;
    if (!m_layers.empty()) {
        for (qsizetype i = children.indexOf(m_layers.back()) + 1; i < children.size() && !above; ++i)
            if (children.at(i) != &layer && children.at(i)->isWidgetType())
                above = static_cast<QWidget *>(children.at(i));
    } else {
        for (QObject *child : children)
            if (isFurniture(child)) {
                above = static_cast<QWidget *>(child);
                break;
            }
    }
    if (above)
        layer.stackUnder(above);
    else
        layer.raise();
    restacked();
}

bool ObjectStack::isFurniture(const QObject *object) const
{
    return std::any_of(m_furniture.begin(), m_furniture.end(),
                       [&](const Furniture &f) { return f.item == object; });
}

void ObjectStack::moveInto(QWidget &object, ObjectLayer &layer)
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

void ObjectStack::add(QWidget &object)
{
    if (contains(object)) {
        bringToFront(object);
        return;
    }
    ObjectLayer *layer = topLayerWithRoom();
    m_entries.insert(&object, Entry{layer, ++m_top, ++m_made});
    ++layer->members;
    if (object.parentWidget() != layer) {
        // A control of the page itself: its place in the Tab order is from when the page was made.
        m_entries[&object].made = 0;
        moveInto(object, *layer);
        restacked();
    } else if (layer->children().constLast() != &object) {
        object.raise();
    }
    m_order.push_back(&object);
    ++m_changes;
    if (m_positionsKnown)
        m_positions.insert(&object, int(m_order.size()) - 1);
    object.installEventFilter(this);
    layerChanged(*layer);
}

int ObjectStack::positionOf(const QWidget &object) const
{
    if (!m_positionsKnown) {
        m_positions.clear();
        m_positions.reserve(qsizetype(m_order.size()));
        for (size_t i = 0; i < m_order.size(); ++i)
            m_positions.insert(m_order[i], int(i));
        m_positionsKnown = true;
    }
    return m_positions.value(&object, -1);
}

void ObjectStack::takeOut(QWidget &object, bool keepInLayer)
{
    // Mostly the last one made: looked for from the top.
    const auto it = std::find(m_order.rbegin(), m_order.rend(), &object);
    if (it != m_order.rend()) {
        const bool wasTop = it == m_order.rbegin();
        m_order.erase(std::next(it).base());
        ++m_changes;
        if (wasTop)
            m_positions.remove(&object);
        else
            m_positionsKnown = false;
    }
    if (keepInLayer)
        return;
    const Entry entry = m_entries.take(&object);
    object.removeEventFilter(this);
    if (entry.layer) {
        --entry.layer->members;
        layerChanged(*entry.layer);
    }
}

void ObjectStack::remove(QWidget &object)
{
    if (contains(object))
        takeOut(object, false);
}

void ObjectStack::removeAll(const std::vector<QWidget *> &objects)
{
    QSet<const QWidget *> gone;
    gone.reserve(qsizetype(objects.size()));
    for (QWidget *object : objects) {
        const auto entry = m_entries.constFind(object);
        if (entry == m_entries.cend())
            continue;
        gone.insert(object);
        if (ObjectLayer *layer = entry->layer) {
            --layer->members;
            layer->maskPending = true;
        }
        m_entries.erase(entry);
        object->removeEventFilter(this);
    }
    if (gone.isEmpty())
        return;
    m_order.erase(
        std::remove_if(m_order.begin(), m_order.end(), [&](QWidget *w) { return gone.contains(w); }),
        m_order.end());
    ++m_changes;
    m_positionsKnown = false;
    m_pending = true;
    schedule();
}

void ObjectStack::forget(const QObject *object)
{
    const auto entry = m_entries.constFind(object);
    if (entry == m_entries.cend() || !entry->layer || entry->layer != object->parent())
        return; // not one of the objects, or moving between layers
    // Deleted without being taken off first: only its address is still good.
    const auto it = std::find(m_order.begin(), m_order.end(), object);
    if (it != m_order.end())
        m_order.erase(it);
    ++m_changes;
    m_positionsKnown = false;
    ObjectLayer *layer = entry->layer;
    m_entries.erase(entry);
    --layer->members;
    layerChanged(*layer);
}

void ObjectStack::bringToFront(QWidget &object)
{
    if (!contains(object)) {
        add(object);
        return;
    }
    Entry &entry = m_entries[&object];
    entry.stamp = ++m_top; // above the furniture too
    if (m_order.back() != &object) {
        takeOut(object, true);
        ObjectLayer *from = entry.layer;
        if (from == m_layers.back()) {
            // Raised within the top layer, where Qt's raise looks through one layer only.
            object.raise();
        } else {
            --from->members;
            layerChanged(*from);
            ObjectLayer *to = topLayerWithRoom();
            ++to->members;
            m_entries[&object].layer = to;
            moveInto(object, *to);
        }
        m_order.push_back(&object);
        ++m_changes;
        m_positionsKnown = false;
    }
    layerChanged(*m_entries[&object].layer);
}

void ObjectStack::sendToBack(QWidget &object)
{
    if (!contains(object)) {
        object.lower();
        restacked();
        return;
    }
    m_entries[&object].stamp = --m_bottom;
    if (m_order.front() == &object)
        return;
    takeOut(object, true);
    ObjectLayer *from = m_entries[&object].layer;
    ObjectLayer *bottom = m_layers.front();
    if (from != bottom) {
        if (bottom->members >= kStackLayerRoom)
            bottom = newLayer(false);
        --from->members;
        layerChanged(*from);
        ++bottom->members;
        m_entries[&object].layer = bottom;
        moveInto(object, *bottom);
    }
    object.lower();
    m_order.insert(m_order.begin(), &object);
    ++m_changes;
    m_positionsKnown = false;
    layerChanged(*bottom);
}

QWidget *ObjectStack::at(int index) const
{
    return index >= 0 && index < count() ? m_order[size_t(index)] : nullptr;
}

int ObjectStack::indexOf(const QWidget &object) const
{
    return contains(object) ? positionOf(object) : -1;
}

QList<QWidget *> ObjectStack::objects() const
{
    return QList<QWidget *>(m_order.begin(), m_order.end());
}

QList<QWidget *> ObjectStack::tabOrder() const
{
    QList<QWidget *> order = objects();
    std::stable_sort(order.begin(), order.end(), [this](const QWidget *a, const QWidget *b) {
        return m_entries.value(a).made < m_entries.value(b).made;
    });
    return order;
}

QWidget *ObjectStack::objectAt(QPoint onPage)
{
    makePending();
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
        if (takesPressAt(**it, onPage))
            return *it;
    return nullptr;
}

void ObjectStack::knowPageWidgets() const
{
    if (m_pageWidgetsKnown)
        return;
    m_beneath.clear();
    m_above.clear();
    bool pastLayers = false;
    for (QObject *child : m_page.children()) {
        if (qobject_cast<ObjectLayer *>(child)) {
            pastLayers = true;
            continue;
        }
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || qobject_cast<QFocusFrame *>(w) || qobject_cast<QMenu *>(w))
            continue;
        (pastLayers ? m_above : m_beneath).append(w);
    }
    m_pageWidgetsKnown = true;
}

QList<QWidget *> ObjectStack::pageWidgets() const
{
    knowPageWidgets();
    QList<QWidget *> all;
    all.reserve(m_beneath.size() + qsizetype(m_order.size()) + m_above.size());
    all << m_beneath;
    all.append(QList<QWidget *>(m_order.begin(), m_order.end()));
    all << m_above;
    return all;
}

int ObjectStack::pageWidgetCount() const
{
    knowPageWidgets();
    return int(m_beneath.size() + qsizetype(m_order.size()) + m_above.size());
}

QWidget *ObjectStack::pageWidget(int index) const
{
    knowPageWidgets();
    if (index < 0)
        return nullptr;
    if (index < m_beneath.size())
        return m_beneath.at(index);
    index -= int(m_beneath.size());
    if (index < count())
        return m_order[size_t(index)];
    index -= count();
    return index < m_above.size() ? m_above.at(index) : nullptr;
}

int ObjectStack::pageWidgetIndex(const QWidget &widget) const
{
    knowPageWidgets();
    if (const int position = positionOf(widget); position >= 0)
        return int(m_beneath.size()) + position;
    if (const qsizetype i = m_beneath.indexOf(&widget); i >= 0)
        return int(i);
    if (const qsizetype i = m_above.indexOf(&widget); i >= 0)
        return int(m_beneath.size()) + count() + int(i);
    return -1;
}

void ObjectStack::addFurniture(QWidget &item, bool alwaysOnTop)
{
    m_furniture.push_back({&item, alwaysOnTop ? 0 : --m_bottom, alwaysOnTop});
    // Above every layer, the drag outline above the rest.
    item.raise();
    for (const Furniture &f : m_furniture)
        if (f.alwaysOnTop && f.item && f.item != &item)
            f.item->raise();
    if (!alwaysOnTop)
        item.installEventFilter(this);
    restacked();
}

void ObjectStack::furnitureToFront(QWidget &item)
{
    for (Furniture &f : m_furniture)
        if (f.item == &item && !f.alwaysOnTop) {
            f.stamp = ++m_top;
            m_pending = true;
            schedule();
        }
}

void ObjectStack::reshaped(QWidget &object)
{
    if (ObjectStack *stack = of(object))
        stack->layerChanged(*stack->m_entries.value(&object).layer);
}

void ObjectStack::holdMasks()
{
    m_held = true;
}

void ObjectStack::releaseMasks()
{
    m_held = false;
    makePending();
}

void ObjectStack::layerChanged(ObjectLayer &layer)
{
    layer.maskPending = true;
    m_pending = true;
    schedule();
}

void ObjectStack::schedule()
{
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
    for (ObjectLayer *layer : m_layers) {
        if (!layer->maskPending)
            continue;
        layer->maskPending = false;
        if (m_masksEnabled)
            layer->remask();
    }
    cutFurniture();
    sweepEmptyLayers();
}

// A layer left empty goes once its last object is deleted; one still holding objects on their way out
// lets every press through meanwhile.
void ObjectStack::sweepEmptyLayers()
{
    std::vector<ObjectLayer *> swept;
    for (auto it = m_layers.begin(); it != m_layers.end();) {
        ObjectLayer *layer = *it;
        if (layer->members == 0 && layer->children().isEmpty()) {
            swept.push_back(layer);
            it = m_layers.erase(it);
            continue;
        }
        if (layer->members == 0 && m_masksEnabled)
            layer->maskAway();
        ++it;
    }
    for (ObjectLayer *layer : swept)
        delete layer;
    if (!swept.empty())
        restacked();
}

// Where an object stacked above a piece of furniture covers it, the furniture shows nothing and takes no
// press. Only the objects above it are looked at: after a press brings the handles to the front, none.
void ObjectStack::cutFurniture()
{
    for (const Furniture &f : m_furniture) {
        if (!f.item || f.alwaysOnTop || f.item->isHidden())
            continue;
        QWidget &item = *f.item;
        const QRect place = item.geometry();
        QRegion covered;
        for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
            if (m_entries.value(*it).stamp <= f.stamp)
                break;
            if ((*it)->geometry().intersects(place))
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
            for (ObjectLayer *layer : m_layers)
                layer->setGeometry(m_page.rect());
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildRemoved:
            restacked();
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
        if (const auto entry = m_entries.constFind(watched); entry != m_entries.cend() && entry->layer) {
            const bool moved = type == QEvent::Move || type == QEvent::Resize;
            if (!moved || entry->masked != static_cast<QWidget *>(watched)->geometry())
                layerChanged(*entry->layer);
        } else {
            // A piece of furniture: its cut-outs follow it.
            m_pending = true;
            schedule();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace plendra
