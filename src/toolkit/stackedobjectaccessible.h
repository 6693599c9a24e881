// The accessible face of one of a page's objects: its one face in Qt's cache, with the page's face as
// its parent, whatever layer the page's stack packs it in (no layer is in the accessible tree). The
// program's own controls give theirs (`UserControl::createAccessible`); the standard controls a page
// holds are read as Qt reads them, by the faces below.
#pragma once

#include <QAccessibleWidget>

namespace plendra {

// The face of a page object that is not one of the program's own controls: a label, an option button,
// a rich-text view, a file list or any other widget, by what it is.
QAccessibleInterface *stackedObjectFace(QWidget &object);
// The face of the page `widget` is an object of; null when it is none.
QAccessibleInterface *pageFaceOf(const QWidget &widget);

// A plain widget on a page: what Qt gives any widget, under the page.
class StackedObjectAccessible : public QAccessibleWidget
{
public:
    explicit StackedObjectAccessible(QWidget *object, QAccessible::Role role = QAccessible::Client);

    QAccessibleInterface *parent() const override;
};

} // namespace plendra
