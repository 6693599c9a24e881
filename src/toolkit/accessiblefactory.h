// The one factory that gives assistive clients the faces the program makes itself, from one table of
// kinds. A row names a class: a widget takes the row of the most derived class of its ancestry that has
// one, so the rows may be added in any order and a subclass's row wins over its base's. The toolkit's own
// kinds (the program's controls, the combo box, the spinner) are rows from the start, and so are Qt's own
// widgets that take a reader's actions, values or texts (buttons, line edits, text views, tab rows, menu
// bars and menus); the layers above add
// theirs (`addAccessibleKinds`). A plain container (a widget, a frame, a group box, a dialog, a tool bar)
// gets a face that lists its children as a reader meets them (widgetaccessible.h); any other widget with
// no row keeps Qt's face. Apart from the table, the place of a widget decides: a page that holds a stack
// reads its objects from the stack, and an object on a page has one face (its own control's, else one by
// what it is, `stackedObjectFace`, else the table's), with the page as its parent. A face is made only
// when a client asks. Every widget's face, ours and Qt's alike, is handed out behind a guard
// (guardedaccessible.h), which passes on nothing that changes something in a window a modal window blocks:
// the rule is kept there once, for every face and every node under it.
#pragma once

#include <QAccessible>
#include <QMetaObject>
#include <initializer_list>

class QAccessibleInterface;
class QWidget;

namespace plendra {

struct AccessibleKind
{
    const QMetaObject *kind = nullptr;
    // The face of a widget of the kind; it may give none, and then the next row up its ancestry answers.
    QAccessibleInterface *(*make)(QWidget *widget) = nullptr;
    // Without `make`: Qt's plain face of a widget, reading with this role (a window as a dialog or frame).
    QAccessible::Role role = QAccessible::NoRole;

    template <class W> static AccessibleKind of(QAccessibleInterface *(*make)(QWidget *))
    {
        return {&W::staticMetaObject, make, QAccessible::NoRole};
    }
    template <class W> static AccessibleKind of(QAccessible::Role role)
    {
        return {&W::staticMetaObject, nullptr, role};
    }
};

// Installs the factory with the toolkit's rows. Safe to call more than once: it is installed once.
void installAccessibleFactory();

// Adds rows to the table. A class already in it keeps the row it has; the same rows given again (each
// set of windows adds its own) change nothing.
void addAccessibleKinds(std::initializer_list<AccessibleKind> rows);

} // namespace plendra
