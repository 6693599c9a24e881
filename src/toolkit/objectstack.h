// Everything a page shows, as one list in stacking order (bottom first): the page's own controls, its
// objects and its furniture (sizing handles, drag outline), each an entry of its own. Add on top, remove,
// bring to front, send to back and the page's accessible children are read from or made on this list,
// and everything else is derived from it: the order of the page's widgets in Qt, the layers the objects
// are packed in (ObjectPacking), the furniture's cut-outs.
//
// The packing: Qt looks through every widget stacked above one it repaints within its parent, and paints
// each child in a call nested in its parent's, so thousands of objects that were all children of the
// page made the first paint after a load square in their number and a pile of them ran past the stack.
// Each run of objects with no control of the page between them is held in layers of a bounded number
// instead (plain widgets as large as the page, each masked to its objects' shapes). The page's own
// controls stay children of the page in their place between the layers, never packed.
//
// The furniture stands above every layer and every control of the page in Qt, in its order in the list,
// the drag outline topmost. It keeps its place in the list all the same: an entry above it in the list
// covers it, and the furniture then takes no press and shows nothing where that entry is.
//
// Work that follows a change (a layer's mask, the furniture's cut-outs, layers left empty) is done once
// per turn of the event loop, not at each object's move; anything that asks where a press goes makes it
// first.
#pragma once

#include "toolkit/objectpacking.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QWindow;

namespace plendra {

class ObjectStack : public QObject
{
    Q_OBJECT
public:
    // Takes the page's widgets as they stand, in Qt's order, as the page's own controls.
    explicit ObjectStack(QWidget &page);
    ~ObjectStack() override;

    // The stack `object` is one of the objects of, from the moment it is made in the place the stack gave
    // it (Qt may make its accessible face before it is added) until it is deleted; null for any other
    // widget.
    static ObjectStack *of(const QWidget &object);
    // The stack of `page`; null for a widget that holds none.
    static ObjectStack *ofPage(const QWidget &page);

    QWidget &page() const { return m_page; }

    // The widget a new object is to be made in: adding it then moves nothing.
    QWidget &placeForNew();
    // On top of every entry but the drag outline.
    void add(QWidget &object);
    // Off the stack; the caller hides or deletes it.
    void remove(QWidget &object);
    void removeAll(const std::vector<QWidget *> &objects);
    // What `ZOrder` does on a page. An object goes above every entry but the drag outline, or beneath
    // every object; a control of the page above every entry but the drag outline, or beneath everything;
    // a piece of furniture as `furnitureToFront`.
    void bringToFront(QWidget &widget);
    void sendToBack(QWidget &widget);

    // Every widget of the page in stacking order, bottom first, as its accessible face lists them.
    QList<QWidget *> pageWidgets() const;
    int pageWidgetCount() const { return int(m_list.size()); }
    QWidget *pageWidget(int index) const;
    int pageWidgetIndex(const QWidget &widget) const;
    // How many of them, bottom first, a reader meets: all but the drag outline, which only draws.
    int readableCount() const { return topPlace(); }
    // Changes whenever the page's widgets or their order may have: what was read by place before it
    // changed may stand elsewhere now.
    quint64 changes() const { return m_changes; }

    // Makes a widget of the page a piece of its furniture: `alwaysOnTop` for one that stays above
    // everything (the drag outline); any other goes beneath every object.
    void addFurniture(QWidget &item, bool alwaysOnTop = false);
    // Above every entry but the drag outline.
    void furnitureToFront(QWidget &item);

    // Told by a widget of the page that changed its shape or whether presses pass through it (Qt sends
    // no event for either); `Control` tells it for every control.
    static void reshaped(QWidget &widget);

    // While a page is read or emptied, nothing that follows a change is done; letting go does what is
    // pending at once.
    void holdMasks();
    void releaseMasks();

    // What a reader calls a widget of the page that has no name of its own: the page says, as it knows
    // what each of its widgets is.
    void setReaderNames(std::function<QString(const QWidget &)> names) { m_readerNames = std::move(names); }
    QString readerNameOf(const QWidget &widget) const
    {
        return m_readerNames ? m_readerNames(widget) : QString();
    }

    // The layers it packs its objects in: what the benchmarks' figures and the tests of the packing
    // rest on.
    int layerCount() const { return m_packing.layerCount(); }
    // For benchmarks only: no layer is masked, as the baseline of what masks cost.
    void setMasksEnabled(bool on) { m_masksEnabled = on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ObjectLayer;
    friend class ObjectPacking;

    enum class Kind : quint8 {
        Own,       // a control of the page itself
        Object,    // packed in a layer
        Furniture, // above every layer and control in Qt, cut where entries above it in the list lie
        Topmost,   // the drag outline: above everything, in the list and in Qt
    };
    Kind kindOf(const QObject *widget) const;
    // A widget the page shows among its controls: not a window of its own, nor a layer, nor what Qt puts
    // on a page for a while (a focus frame, a menu).
    static bool standsOnPage(const QObject &child);
    bool isEntry(const QObject *widget) const { return m_packing.holds(widget) || m_kinds.contains(widget); }

    // The list, with each place known on demand.
    int find(const QWidget &widget) const;
    void insertAt(int index, QWidget &widget);
    void eraseAt(int index);
    // Where an entry on top goes: beneath the topmost entries.
    int topPlace() const;
    // The topmost object or control of the page beneath `index`, furniture passed over; null for none.
    QWidget *packedBeneath(int index) const;
    // The lowest object of the list and its place; -1 for none.
    int lowestObject() const;
    void listChanged() { ++m_changes; }

    void objectToFront(QWidget &object, int at);
    void objectToBack(QWidget &object, int at);
    void ownToFront(QWidget &widget, int at);
    void ownToBack(QWidget &widget, int at);
    // Two runs of objects a control of the page no longer stands between share a layer where they fit.
    void joinAround(int at);
    // The lowest piece of furniture in Qt's order: what a layer or control on top of the others stands
    // beneath; null for none.
    QWidget *lowestFurniture() const;
    void placeFurniture(QWidget &item, int at);
    // A widget that came to the page after the stack: one of its controls, on top, from the next turn.
    void welcome(QWidget &widget);
    // A control or piece of furniture that left the page.
    void forget(const QObject *widget);
    // An object that left its layer: deleted without being taken off first, or moving to another.
    void objectLeft(const QObject &object, const ObjectLayer &from);

    // The work that follows a change (objectstackpending.cpp).
    void objectsChanged(ObjectLayer &layer);
    void furnitureMoved();
    void schedule();
    void makePending();
    void settleNewcomers();
    void cutFurniture();
    void hookWindow();

    QWidget &m_page;
    std::vector<QWidget *> m_list;
    QHash<const QObject *, Kind> m_kinds; // every entry but the objects, which the packing knows
    ObjectPacking m_packing;
    mutable QHash<const QWidget *, int> m_places;
    mutable bool m_placesKnown = false;
    std::vector<QPointer<QWidget>> m_newcomers;
    quint64 m_changes = 0;
    bool m_held = false;
    bool m_pending = false; // a mask, a cut-out or a newcomer to settle, or layers to sweep
    bool m_posted = false;
    bool m_masksEnabled = true;
    QPointer<QWindow> m_window; // where presses come in, watched to make what is pending first
    std::function<QString(const QWidget &)> m_readerNames;
};

} // namespace plendra
