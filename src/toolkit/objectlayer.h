// A layer of a page's packing (see ObjectPacking), known to the stack alone: a plain widget as large as
// the page, on it at its origin, holding up to a fixed number of the stack's objects in their order. Its
// mask is the union of its objects' shapes, so presses pass through where it holds none.
#pragma once

#include <QPointer>
#include <QWidget>

namespace plendra {

class ObjectStack;

class ObjectLayer : public QWidget
{
    Q_OBJECT
public:
    // The objects a layer holds at most: Qt's looks through the widgets above one it repaints stay
    // within a layer.
    static constexpr int kRoom = 128;

    ObjectLayer(ObjectStack &stack, QWidget &page);

    ObjectStack *stack() const { return m_stack; }
    bool hasRoom() const { return members < kRoom; }

    // The stack's objects it holds; children it still holds while they wait to be deleted are not
    // counted.
    int members = 0;
    // Its objects moved, changed their shape or came or went since its mask was made.
    bool maskPending = false;

    // The mask again, from where its objects stand now.
    void remask();
    // The mask that lets every press through.
    void maskAway();

protected:
    void childEvent(QChildEvent *event) override;

private:
    QPointer<ObjectStack> m_stack; // gone first when the page is deleted
};

// Where on its parent a widget takes presses and covers what lies beneath: within its shape, if it has
// one; nowhere while hidden or letting presses through.
QRegion pressShapeOf(const QWidget &w);
// A mask that holds no point of the widget: an empty region would mean no mask at all.
const QRegion &maskOfNoPoint();

} // namespace plendra
