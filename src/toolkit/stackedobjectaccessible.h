// The accessible face of one of a page's objects: the face Qt or the control gives it, but with the page
// as its parent, whatever widget the page's stack packs it in.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace plendra {

class StackedObjectAccessible : public QAccessibleInterface
{
public:
    // `face` is the object's own face; it is kept in Qt's list of faces under an id of its own, and let
    // go with this one.
    StackedObjectAccessible(QWidget *object, QAccessibleInterface *face);
    ~StackedObjectAccessible() override;

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QColor foregroundColor() const override;
    QColor backgroundColor() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
    void virtual_hook(int id, void *data) override;

private:
    QPointer<QWidget> m_object;
    QAccessibleInterface *m_face;
    QAccessible::Id m_faceId;
};

} // namespace plendra
