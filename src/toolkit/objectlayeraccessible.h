// What an assistive client finds when it asks for an object's parent and the object lies in one of
// the page's layers: the page itself, answered in the page's words, so the layers take no part.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace plendra {

class ObjectLayer;

class ObjectLayerAccessible : public QAccessibleInterface
{
public:
    explicit ObjectLayerAccessible(ObjectLayer *layer);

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

private:
    QAccessibleInterface *page() const;

    QPointer<ObjectLayer> m_layer;
};

} // namespace plendra
