// The accessible face of one of a page's objects: its one face in Qt's cache, with the page's face as
// its parent, whatever layer the page's stack packs it in (no layer is in the accessible tree). The
// program's own controls give theirs (`UserControl::createAccessible`); the standard controls a page
// holds are read as Qt reads them, by the faces below.
#pragma once

#include "toolkit/widgetaccessible.h"

namespace plendra {

// The face of a standard control on a page, by what it is: a label, an option button, a rich-text view or
// a file list; null for any other widget.
QAccessibleInterface *stackedObjectFace(QWidget &object);
// The face of the page `widget` is an object of; null when it is none.
QAccessibleInterface *pageFaceOf(const QWidget &widget);

// A plain widget on a page: what Qt gives any widget, under the page.
class StackedObjectAccessible : public WidgetAccessible
{
public:
    explicit StackedObjectAccessible(QWidget *object, QAccessible::Role role = QAccessible::Client);
};

} // namespace plendra
