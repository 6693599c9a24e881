// A page's objects held in layers of a bounded number: plain widgets as large as the page, stacked on
// it, each holding the next objects up. Qt looks through every widget stacked above one it repaints,
// within its parent; with thousands of objects all children of the page, the first paint after a page
// is shown took square time in their number, and a page of 16,000 took seconds. In layers, each look
// goes through one layer's objects and the layers above.
//
// The stacking is the page's as if the objects were its own children: a new object goes above every
// widget of the page, bring-to-front and send-to-back move an object across layers, and a layer lets
// presses through where it holds no object (its mask is the union of its objects' shapes).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace plendra {

class ObjectLayers;

class ObjectLayer : public QWidget
{
    Q_OBJECT
public:
    ObjectLayer(ObjectLayers &layers, QWidget &page);

    ObjectLayers *layers() const { return m_layers; }
    // The objects it holds, shown or not.
    int objectCount() const { return int(children().size()); }
    // The mask again, from where its objects stand now.
    void remask();

protected:
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<ObjectLayers> m_layers; // gone first when the page is deleted
};

class ObjectLayers : public QObject
{
    Q_OBJECT
public:
    static constexpr int kObjectsPerLayer = 128;

    explicit ObjectLayers(QWidget &page);

    QWidget &page() const { return m_page; }
    // Where a new object goes: the top layer if it is the topmost widget of the page and has room, else
    // a new layer on top.
    QWidget *front();
    // The object above, or beneath, every other widget of the page.
    void bringToFront(QWidget &object);
    void sendToBack(QWidget &object);

    // While a page is read, masks are made once at the end rather than at each object's move.
    void holdMasks();
    void remaskHeld();
    bool masksHeld() const { return m_masksHeld; }
    void layerChanged(ObjectLayer &layer);
    void layerEmptied();

    // Told by an object that changed its shape (its mask) or whether it takes presses at all: Qt sends
    // no event for either.
    static void reshaped(QWidget &object);
    // The layer an object is in, if it is in one.
    static ObjectLayer *layerOf(const QWidget &object);
    // The page's widgets in stacking order, bottom first, with the layers' objects in their place.
    static QList<QWidget *> stacked(const QWidget &page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ObjectLayer *newLayer();
    void moveInto(QWidget &object, QWidget &layer);
    void sweepEmpty();

    QWidget &m_page;
    bool m_masksHeld = false;
    bool m_sweepPending = false;
};

} // namespace plendra
