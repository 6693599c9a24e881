/*
 * Keeps a page's widgets in one list in stacking order and carries each change of it over to Qt's
 * order and to the packing. A move finds the widget's place, branches on its kind, then erases it,
 * repacks or restacks it and inserts it again; since an erase shifts the places above it, a place
 * read earlier must be corrected or read anew. Objects are recorded in the packing and the other
 * entries in m_kinds, and the two together tell what belongs to the list. Masks and cut-outs are
 * left to schedule and furnitureMoved, to be made later.
 */
#include "toolkit/objectstack.h"

#include "toolkit/objectlayer.h"

#include <QAccessible>
#include <QEvent>
#include <QFocusFrame>
#include <QMenu>
#include <QWindow>
#include <algorithm>

namespace plendra {

namespace {

// Qt makes a widget's accessible face as the widget is made, from what it is at that moment, and keeps
// it. Let go, the face is made again from what the widget has become.
void remakeAccessibleFace(QObject &object)
{
    if (!QAccessible::isActive())
        return; // none was made
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

} // namespace

bool ObjectStack::standsOnPage(const QObject &child)
{
    if (!child.isWidgetType())
        return false;
    const auto &w = static_cast<const QWidget &>(child);
    return !w.isWindow() && !qobject_cast<const QFocusFrame *>(&w) && !qobject_cast<const QMenu *>(&w) &&
           !qobject_cast<const ObjectLayer *>(&w);
}

namespace {

// Places found by walking the list are kept while inserts and erases happen within this many entries of
// the top, as most do; anything deeper is found again when next asked.
constexpr int kPlacesKeptNearTop = 16;

} // namespace

ObjectStack::ObjectStack(QWidget &page) : QObject(&page), m_page(page), m_packing(*this, page)
{
    // ofPage finds the stack by this name among the page's direct children, so the two strings
    // must stay the same.
    setObjectName(QStringLiteral("objectStack"));
    for (QObject *child : page.children()) {
        // The stack is itself a child of the page by now, so the loop meets it too; it is turned
        // away here as no widget.
        if (!standsOnPage(*child))
            continue;
        auto *w = static_cast<QWidget *>(child);
        m_list.push_back(w);
        m_kinds.insert(w, Kind::Own);
        w->installEventFilter(this);
    }
    page.installEventFilter(this);
    hookWindow();
    // The page's face lists its widgets through the stack from now on.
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
    return layer ? layer->stack() : nullptr;
}

ObjectStack *ObjectStack::ofPage(const QWidget &page)
{
    return page.findChild<ObjectStack *>(QStringLiteral("objectStack"), Qt::FindDirectChildrenOnly);
}

ObjectStack::Kind ObjectStack::kindOf(const QObject *widget) const
{
    // A widget neither record knows reads as Own. Where a stranger must be told from a control,
    // ask isEntry first.
    return m_packing.holds(widget) ? Kind::Object : m_kinds.value(widget, Kind::Own);
}

// ---- the list ------------------------------------------------------------------------------------------

int ObjectStack::find(const QWidget &widget) const
{
    if (m_placesKnown)
        return m_places.value(&widget, -1);
    // Mostly one of the last made or moved: looked for from the top.
    const auto it = std::find(m_list.rbegin(), m_list.rend(), &widget);
    // Turns a reverse position into an index: with five entries and a match at index 3, the
    // distance to rend is 4, less one is 3.
    return it == m_list.rend() ? -1 : int(std::distance(it, m_list.rend())) - 1;
}

void ObjectStack::insertAt(int index, QWidget &widget)
{
    m_list.insert(m_list.begin() + index, &widget);
    // The size already counts the new entry. Inserting at 95 into 100 entries leaves 101 - 95 = 6
    // places to write again, so the map is kept; at 20 it would be 81, and the map is dropped
    // instead.
    if (m_placesKnown && int(m_list.size()) - index <= kPlacesKeptNearTop) {
        for (size_t i = size_t(index); i < m_list.size(); ++i)
            m_places.insert(m_list[i], int(i));
    } else {
        m_placesKnown = false;
    }
    listChanged();
}

void ObjectStack::eraseAt(int index)
{
    // Serves as a key and is not dereferenced, so the entry may already be a deleted widget, as
    // when objectLeft calls this.
    QWidget *gone = m_list[size_t(index)];
    m_list.erase(m_list.begin() + index);
    if (m_placesKnown && int(m_list.size()) - index <= kPlacesKeptNearTop) {
        m_places.remove(gone);
        for (size_t i = size_t(index); i < m_list.size(); ++i)
            m_places.insert(m_list[i], int(i));
    } else {
        m_placesKnown = false;
    }
    listChanged();
}

int ObjectStack::topPlace() const
{
    // Topmost entries are kept together at the end of the list. With a control, an object and the
    // drag outline this gives 2, the index at which a new entry pushes the outline up.
    int at = int(m_list.size());
    while (at > 0 && kindOf(m_list[size_t(at) - 1]) == Kind::Topmost)
        --at;
    return at;
}

QWidget *ObjectStack::packedBeneath(int index) const
{
    for (int i = index - 1; i >= 0; --i) {
        const Kind kind = kindOf(m_list[size_t(i)]);
        if (kind == Kind::Object || kind == Kind::Own)
            return m_list[size_t(i)];
    }
    return nullptr;
}

int ObjectStack::lowestObject() const
{
    for (size_t i = 0; i < m_list.size(); ++i)
        if (m_packing.holds(m_list[i]))
            return int(i);
    return -1;
}

QList<QWidget *> ObjectStack::pageWidgets() const
{
    return QList<QWidget *>(m_list.begin(), m_list.end());
}

QWidget *ObjectStack::pageWidget(int index) const
{
    return index >= 0 && size_t(index) < m_list.size() ? m_list[size_t(index)] : nullptr;
}

int ObjectStack::pageWidgetIndex(const QWidget &widget) const
{
    // One full pass fills the map, after which find answers from it too, until an insert or erase
    // deep in the list drops it. Stale entries stay in the map meanwhile, hence the clear.
    if (!m_placesKnown) {
        m_places.clear();
        m_places.reserve(qsizetype(m_list.size()));
        for (size_t i = 0; i < m_list.size(); ++i)
            m_places.insert(m_list[i], int(i));
        m_placesKnown = true;
    }
    return m_places.value(&widget, -1);
}

// ---- objects -------------------------------------------------------------------------------------------

QWidget &ObjectStack::placeForNew()
{
    const int at = topPlace();
    // add asks the same question again. While nothing changes between the two calls it gets the
    // same layer, so the new object already has the right parent and is not moved.
    if (ObjectLayer *layer = m_packing.layerAbove(packedBeneath(at)))
        return *layer;
    return m_packing.openTop(lowestFurniture());
}

void ObjectStack::add(QWidget &object)
{
    if (m_packing.holds(&object)) {
        bringToFront(object);
        return;
    }
    // Its old entry has to go first, or the widget would stand in the list twice.
    if (const int at = m_kinds.contains(&object) ? find(object) : -1; at >= 0) {
        // A widget of the page becomes one of its objects.
        eraseAt(at);
        m_kinds.remove(&object);
    }
    // placeForNew returns a plain widget reference, but both its branches yield a layer, which
    // makes the cast valid.
    m_packing.put(object, static_cast<ObjectLayer &>(placeForNew()));
    insertAt(topPlace(), object);
    object.installEventFilter(this);
    schedule();
}

void ObjectStack::remove(QWidget &object)
{
    if (!m_packing.holds(&object))
        return;
    eraseAt(find(object));
    // The object remains a child of its layer, merely uncounted. When it is deleted later,
    // objectLeft finds it no longer packed and does nothing.
    m_packing.take(object);
    object.removeEventFilter(this);
    schedule();
}

void ObjectStack::removeAll(const std::vector<QWidget *> &objects)
{
    std::vector<QWidget *> packed;
    packed.reserve(objects.size());
    for (QWidget *object : objects)
        if (m_packing.holds(object))
            packed.push_back(object);
    if (packed.empty())
        return;
    // Must come before the erase below, which drops whatever neither the packing nor m_kinds knows
    // any more. That takes one pass over the list instead of a search and a shift for each object.
    m_packing.takeAll(packed);
    m_list.erase(
        std::remove_if(m_list.begin(), m_list.end(),
                       [this](const QWidget *w) { return !m_packing.holds(w) && !m_kinds.contains(w); }),
        m_list.end());
    for (QWidget *object : packed)
        object->removeEventFilter(this);
    m_placesKnown = false;
    listChanged();
    schedule();
}

void ObjectStack::bringToFront(QWidget &widget)
{
    const int at = find(widget);
    if (at < 0) {
        if (widget.parentWidget() == &m_page)
            widget.raise(); // a window of the page's
        return;
    }
    switch (kindOf(&widget)) {
    case Kind::Object:
        objectToFront(widget, at);
        break;
    case Kind::Own:
        ownToFront(widget, at);
        break;
    case Kind::Furniture:
        furnitureToFront(widget);
        break;
    case Kind::Topmost:
        break;
    }
}

void ObjectStack::sendToBack(QWidget &widget)
{
    const int at = find(widget);
    if (at < 0) {
        if (widget.parentWidget() == &m_page)
            widget.lower();
        return;
    }
    switch (kindOf(&widget)) {
    case Kind::Object:
        objectToBack(widget, at);
        break;
    case Kind::Own:
        ownToBack(widget, at);
        break;
    case Kind::Furniture:
        eraseAt(at);
        // Read after the erase, so the index fits the shortened list. Without objects lowestObject
        // gives -1, and the piece goes to the bottom at 0.
        placeFurniture(widget, std::max(lowestObject(), 0));
        break;
    case Kind::Topmost:
        break;
    }
}

void ObjectStack::objectToFront(QWidget &object, int at)
{
    if (at == topPlace() - 1)
        return;
    eraseAt(at);
    // Uncounted before it is put again: put replaces the object's record and adds to the new
    // layer's count, so the old layer would otherwise keep counting it and never become empty.
    m_packing.take(object);
    const int top = topPlace();
    ObjectLayer *layer = m_packing.layerAbove(packedBeneath(top));
    m_packing.put(object, layer ? *layer : m_packing.openTop(lowestFurniture()));
    insertAt(top, object);
    furnitureMoved(); // what was above it may be covered now
}

void ObjectStack::objectToBack(QWidget &object, int at)
{
    // Past this test another object stands lower, so lowestObject cannot return -1 after the erase
    // and the list access below is within range.
    if (at == lowestObject())
        return;
    eraseAt(at);
    m_packing.take(object);
    const int lowest = lowestObject();
    // The last argument puts it beneath the objects already in that layer, to match its place just
    // under the lowest one in the list.
    m_packing.put(object, m_packing.layerBeneath(*m_list[size_t(lowest)]), true);
    insertAt(lowest, object);
    furnitureMoved();
}

void ObjectStack::ownToFront(QWidget &widget, int at)
{
    if (at == topPlace() - 1)
        return;
    eraseAt(at);
    // After the erase, `at` is the place of what stood just above the control. From object,
    // control, object with the control at 1, two objects remain and the runs meet at 1. Inserting
    // first could shift that place.
    joinAround(at);
    insertAt(topPlace(), widget);
    if (QWidget *ceiling = lowestFurniture())
        widget.stackUnder(ceiling);
    else
        widget.raise();
    // Objects added from now on stand above it.
    m_packing.closeTop();
    furnitureMoved();
}

void ObjectStack::ownToBack(QWidget &widget, int at)
{
    if (at == 0)
        return;
    eraseAt(at);
    joinAround(at);
    insertAt(0, widget);
    widget.lower();
    furnitureMoved();
}

void ObjectStack::joinAround(int at)
{
    QWidget *lower = packedBeneath(at);
    if (!lower || !m_packing.holds(lower))
        return;
    // Furniture does not part two runs, so it is passed over. The first object met is joined,
    // while a control met first means the runs are still apart.
    for (size_t i = size_t(at); i < m_list.size(); ++i) {
        const Kind kind = kindOf(m_list[i]);
        if (kind == Kind::Object)
            m_packing.join(*lower, *m_list[i]);
        if (kind == Kind::Object || kind == Kind::Own)
            return;
    }
}

// The pieces of furniture stand last among the page's widgets in Qt, in their order in the list.
QWidget *ObjectStack::lowestFurniture() const
{
    // Qt keeps child widgets in stacking order with the topmost last, so the walk goes down from
    // the top.
    const QObjectList &children = m_page.children();
    QWidget *lowest = nullptr;
    for (qsizetype i = children.size(); i-- > 0;) {
        QObject *child = children.at(i);
        if (!child->isWidgetType() || static_cast<QWidget *>(child)->isWindow())
            continue;
        if (!isEntry(child) && !qobject_cast<ObjectLayer *>(child))
            continue; // come since the last turn, to be settled on top
        // A layer is in neither record and so reads as Own, which ends the walk just as a control
        // does.
        const Kind kind = kindOf(child);
        if (kind != Kind::Furniture && kind != Kind::Topmost)
            break;
        lowest = static_cast<QWidget *>(child);
    }
    return lowest;
}

void ObjectStack::objectLeft(const QObject &object, const ObjectLayer &from)
{
    // False also for an object moving between layers: put and join record the new layer before the
    // parent changes, so `from` no longer matches and the entry keeps its place.
    if (!m_packing.forget(object, from))
        return;
    // Deleted without being taken off first: only its address is still good.
    const auto it = std::find(m_list.begin(), m_list.end(), &object);
    if (it != m_list.end())
        eraseAt(int(it - m_list.begin()));
    schedule();
}

// ---- the page's controls and furniture -----------------------------------------------------------------

void ObjectStack::addFurniture(QWidget &item, bool alwaysOnTop)
{
    if (const int at = find(item); at >= 0)
        eraseAt(at);
    if (alwaysOnTop) {
        m_kinds.insert(&item, Kind::Topmost);
        item.removeEventFilter(this); // it cuts nothing and is cut by nothing
        insertAt(int(m_list.size()), item);
        item.raise();
    } else {
        m_kinds.insert(&item, Kind::Furniture);
        item.installEventFilter(this);
        // Taken after any old entry was erased. With no object on the page the piece goes on top
        // of the controls, beneath the topmost entries.
        const int lowest = lowestObject();
        placeFurniture(item, lowest >= 0 ? lowest : topPlace());
    }
    furnitureMoved();
}

void ObjectStack::placeFurniture(QWidget &item, int at)
{
    insertAt(at, item);
    // In Qt, beneath the next piece of furniture above it in the list.
    for (size_t i = size_t(at) + 1; i < m_list.size(); ++i) {
        // Objects and controls above it in the list are passed over, because in Qt furniture
        // stands above them whatever the list says. Only its order among furniture is carried over
        // to Qt.
        const Kind kind = kindOf(m_list[i]);
        if (kind == Kind::Furniture || kind == Kind::Topmost) {
            item.stackUnder(m_list[i]);
            return;
        }
    }
    item.raise();
}

void ObjectStack::furnitureToFront(QWidget &item)
{
    const int at = find(item);
    if (at < 0 || kindOf(&item) != Kind::Furniture)
        return;
    // Read before the erase, hence the insert at top - 1. With five entries and the outline at 4,
    // top is 4: the erase moves the outline to 3, the insert at 3 pushes it back to 4, and the
    // item goes under it.
    const int top = topPlace();
    if (at == top - 1)
        return;
    eraseAt(at);
    insertAt(top - 1, item);
    if (size_t(top) < m_list.size())
        item.stackUnder(m_list[size_t(top)]);
    else
        item.raise();
    furnitureMoved();
}

void ObjectStack::welcome(QWidget &widget)
{
    // Held by a guarded pointer, which turns null if the widget is deleted before its turn comes.
    // Until it is settled it is no entry, and lowestFurniture skips it.
    m_newcomers.emplace_back(&widget);
    schedule();
}

void ObjectStack::forget(const QObject *widget)
{
    // Packed objects are not in m_kinds and so end here; they leave through objectLeft. The search
    // below goes by address alone.
    if (!m_kinds.contains(widget))
        return;
    const auto it = std::find(m_list.begin(), m_list.end(), widget);
    if (it != m_list.end())
        eraseAt(int(it - m_list.begin()));
    m_kinds.remove(widget);
    furnitureMoved();
}

void ObjectStack::reshaped(QWidget &widget)
{
    // An object's parent is its layer, so its shape concerns that layer's mask. Any other entry is
    // a child of the page, and its shape matters to the furniture's cut-outs; a widget on a parent
    // without a stack is ignored.
    if (ObjectStack *stack = of(widget)) {
        stack->m_packing.changed(widget);
        stack->schedule();
    } else if (QWidget *page = widget.parentWidget()) {
        if (ObjectStack *pageStack = ofPage(*page); pageStack && pageStack->m_kinds.contains(&widget))
            pageStack->furnitureMoved();
    }
}

} // namespace plendra
