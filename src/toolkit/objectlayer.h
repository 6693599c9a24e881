// The packing of an object stack (see ObjectStack), known to it alone: a plain widget as large as the
// page, on it at its origin, holding up to a fixed number of the stack's objects in their order. Its mask
// is the union of its objects' shapes, so presses pass through where it holds none.
#pragma once

#include <QPointer>
#include <QWidget>

namespace plendra {

class ObjectStack;

class ObjectLayer : public QWidget
{
    Q_OBJECT
public:
    ObjectLayer(ObjectStack &stack, QWidget &page);

    ObjectStack *stack() const { return m_stack; }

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

} // namespace plendra
