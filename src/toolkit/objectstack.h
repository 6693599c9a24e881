// A page's objects as one stack, in stacking order (bottom first): add on top, remove, bring to front,
// send to back, the object at a point, Tab order and the accessible children all come from here, and no
// caller knows how the objects are packed.
//
// The packing: Qt looks through every widget stacked above one it repaints within its parent, and paints
// each child in a call nested in its parent's, so thousands of objects that were all children of the
// page made the first paint after a load square in their number and a pile of them ran past the stack.
// The objects are held in layers of a bounded number instead (plain widgets as large as the page, each
// masked to its objects' shapes), made, filled, reused and swept here alone.
//
// The page's furniture (sizing handles, the drag outline) stands above every layer. It keeps its place
// in the stacking all the same: an object added or brought to the front after a piece of furniture came
// to the front covers it, and the furniture then takes no press and shows nothing where that object is.
//
// Work that follows a change (a layer's mask, the furniture's cut-outs) is done once per turn of the
// event loop, not at each object's move; anything that asks where a press goes makes it first.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

class QWindow;

namespace plendra {

class ObjectLayer;

class ObjectStack : public QObject
{
    Q_OBJECT
public:
    explicit ObjectStack(QWidget &page);
    ~ObjectStack() override;

    // The stack `object` is one of the objects of; null for any other widget.
    static ObjectStack *of(const QWidget &object);
    // The stack of `page`; null for a widget that holds none.
    static ObjectStack *ofPage(const QWidget &page);

    QWidget &page() const { return m_page; }

    // The widget a new object is to be made in: adding it then moves nothing.
    QWidget &placeForNew();
    // On top of every object and every piece of furniture. A widget of the page that is not one of its
    // objects (a single control of the page brought to the front) becomes one.
    void add(QWidget &object);
    // Off the stack; the caller hides or deletes it.
    void remove(QWidget &object);
    void removeAll(const std::vector<QWidget *> &objects);
    // Above every object and piece of furniture; beneath every object. Sending a widget of the page
    // that is not one of its objects to the back lowers it beneath everything on the page.
    void bringToFront(QWidget &object);
    void sendToBack(QWidget &object);

    bool contains(const QWidget &object) const { return m_entries.contains(&object); }
    int count() const { return int(m_order.size()); }
    // Bottom first.
    QWidget *at(int index) const;
    int indexOf(const QWidget &object) const;
    QList<QWidget *> objects() const;
    // The objects in the order Tab goes through them: the order they were made in, whatever their
    // stacking since.
    QList<QWidget *> tabOrder() const;
    // The topmost shown object that takes a press at this point of the page (the furniture aside).
    QWidget *objectAt(QPoint onPage);
    // Every widget of the page in stacking order, bottom first: its own controls beneath the objects, the
    // objects in their places, the furniture above.
    QList<QWidget *> pageWidgets() const;
    // The same one at a time, as the page's accessible face lists them.
    int pageWidgetCount() const;
    QWidget *pageWidget(int index) const;
    int pageWidgetIndex(const QWidget &widget) const;
    // Changes whenever the page's widgets or their order may have: what was read by place before it
    // changed may stand elsewhere now.
    quint64 changes() const { return m_changes; }

    // A piece of the page's furniture, a child of the page; `alwaysOnTop` for one that stays above
    // everything (the drag outline). Any other starts beneath every object.
    void addFurniture(QWidget &item, bool alwaysOnTop = false);
    void furnitureToFront(QWidget &item);

    // Told by an object that changed its shape or whether presses pass through it (Qt sends no event
    // for either); `Control` tells it for every control.
    static void reshaped(QWidget &object);

    // While a page is read or emptied, nothing that follows a change is done; letting go does what is
    // pending at once.
    void holdMasks();
    void releaseMasks();
    // Does whatever is pending now rather than when control is back in the event loop.
    void makePending();

    // For tests: the layers it packs its objects in.
    int layerCount() const { return int(m_layers.size()); }
    // For benchmarks only: no layer is masked, as the baseline of what masks cost.
    void setMasksEnabled(bool on) { m_masksEnabled = on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ObjectLayer;
    struct Entry
    {
        ObjectLayer *layer = nullptr;
        qint64 stamp = 0; // higher is above; furniture has stamps too
        quint64 made = 0; // the order objects came in, for Tab
        // Where it stood when its layer's mask was last made: a page shown sends each object the moves
        // and sizes it had while hidden, most of them no change at all.
        QRect masked;
    };
    struct Furniture
    {
        QPointer<QWidget> item;
        qint64 stamp = 0;
        bool alwaysOnTop = false;
    };

    ObjectLayer *topLayerWithRoom();
    ObjectLayer *newLayer(bool onTop);
    void stackAboveLayers(ObjectLayer &layer);
    bool isFurniture(const QObject *object) const;
    void moveInto(QWidget &object, ObjectLayer &layer);
    void takeOut(QWidget &object, bool keepInLayer);
    // An object deleted without being removed first.
    void forget(const QObject *object);
    void layerChanged(ObjectLayer &layer);
    void schedule();
    void sweepEmptyLayers();
    void cutFurniture();
    void restacked()
    {
        m_pageWidgetsKnown = false;
        ++m_changes;
    }
    void knowPageWidgets() const;
    void hookWindow();
    int positionOf(const QWidget &object) const;

    QWidget &m_page;
    std::vector<QWidget *> m_order;
    QHash<const QObject *, Entry> m_entries;
    mutable QHash<const QWidget *, int> m_positions;
    mutable bool m_positionsKnown = true;
    std::vector<ObjectLayer *> m_layers; // bottom first, one run in the page's children
    std::vector<Furniture> m_furniture;
    qint64 m_top = 0, m_bottom = 0;
    quint64 m_made = 0;
    // The page's own widgets beneath the layers and above them.
    mutable QList<QWidget *> m_beneath, m_above;
    mutable bool m_pageWidgetsKnown = false;
    quint64 m_changes = 0;
    bool m_held = false;
    bool m_pending = false; // a mask or a cut-out to make, or layers to sweep
    bool m_posted = false;
    bool m_masksEnabled = true;
    QPointer<QWindow> m_window; // where presses come in, watched to make what is pending first
};

} // namespace plendra
