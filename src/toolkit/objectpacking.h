// How a page's stack packs its objects, derived from the stack's list and known to it alone: each run of
// objects the list holds with no control of the page between them is held in layers (ObjectLayer) of up
// to a fixed number, the run's objects in its order. Layers stand among the page's controls where their
// runs stand in the list.
#pragma once

#include <QHash>
#include <QRect>
#include <vector>

class QObject;
class QWidget;

namespace plendra {

class ObjectLayer;
class ObjectStack;

class ObjectPacking
{
public:
    ObjectPacking(ObjectStack &stack, QWidget &page);
    ~ObjectPacking();
    ObjectPacking(const ObjectPacking &) = delete;
    ObjectPacking &operator=(const ObjectPacking &) = delete;

    // The layer an object goes into that stands above `beneath` (the object or control just beneath it,
    // furniture passed over; null for none); null when a layer on top is to be opened for it.
    ObjectLayer *layerAbove(const QWidget *beneath) const;
    // A layer above every other layer and control of the page, beneath `ceiling` (the lowest piece of
    // furniture; null for none): objects added go into it while nothing stands above it.
    ObjectLayer &openTop(QWidget *ceiling);
    // The layer an object goes into that stands beneath `above`, the lowest object.
    ObjectLayer &layerBeneath(const QWidget &above);
    // Counts `object` in `layer`, moved into it on top of its objects (or beneath them).
    void put(QWidget &object, ObjectLayer &layer, bool beneath = false);
    // No longer counted: an object going away, or about to be put elsewhere.
    void take(QWidget &object);
    void takeAll(const std::vector<QWidget *> &objects);
    // An object deleted without being taken first (only its address is still good); false when it was
    // not packed or is moving between layers.
    bool forget(const QObject &object, const ObjectLayer &from);

    bool holds(const QObject *object) const { return m_packed.contains(object); }
    ObjectLayer *layerOf(const QObject &object) const;
    int layerCount() const { return int(m_layers.size()); }

    // Something other than a layer now stands on top: the next object starts a layer above it.
    void closeTop() { m_openTop = nullptr; }
    // The runs of `lower` and `upper` are one now: upper's objects join lower's layer where they fit.
    void join(const QWidget &lower, const QWidget &upper);

    // An object moved, changed its shape or came or went: its layer's mask is made again, later.
    void changed(ObjectLayer &layer);
    void changed(const QObject &object);
    // Whether the object stands elsewhere than its layer's mask has it.
    bool movedSinceMasked(const QWidget &object) const;
    // Masks made again where asked, from where the objects stand now; layers left empty swept (or, while
    // their last objects wait to be deleted, letting every press through). True when a layer went.
    bool remask(bool masksEnabled);
    void resized();

private:
    friend class ObjectLayer;
    struct Packed
    {
        ObjectLayer *layer = nullptr;
        // Where it stood when its layer's mask was last made: a page shown sends each object the moves
        // and sizes it had while hidden, most of them no change at all.
        QRect masked;
    };

    ObjectLayer *emptyLayer();
    ObjectLayer *newLayer();
    void moveInto(QWidget &object, ObjectLayer &layer);

    ObjectStack &m_stack;
    QWidget &m_page;
    QHash<const QObject *, Packed> m_packed;
    std::vector<ObjectLayer *> m_layers; // in no order: their order is the page's
    ObjectLayer *m_openTop = nullptr;    // the layer nothing stands above yet, where objects added go
    bool m_pending = false;
};

} // namespace plendra
