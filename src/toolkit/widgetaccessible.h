// The base of the accessible faces the program gives Qt's own widgets and plain containers, and the one
// rule of where a widget stands in the tree a reader walks: one node per control. A text box reads as its
// editor alone (the node that carries its text and takes its focus, which Qt reports as focused), standing
// where the box stands; a page's object stands under the page, whatever layer holds it. A widget whose
// focus goes to another (a focus proxy) reads neither focusable nor focused itself: the other one does. Each
// face stands behind its guard (guardedaccessible.h), which keeps a blocked window from a reader.
#pragma once

#include <QAccessibleWidget>
#include <QList>

namespace plendra {

// The widget a reader meets for `child`: a text box's editor, else the child itself.
QWidget *readerNode(QWidget *child);
// The control a reader's node stands for: a text box for its editor, else the node itself.
QWidget *controlOfNode(QWidget *node);
// What a reader calls a widget of a page (an object, a control of the page, a handle) that has no name of
// its own, as the page names it; empty for any other widget.
QString pageReaderName(QWidget &node);
// The face of the node `widget` stands under.
QAccessibleInterface *readerParentFace(const QWidget &widget);
// The widgets a reader meets under `widget`, in Qt's order: its children that Qt reads (no windows, menus
// or Qt's own furniture), each as `readerNode` gives it.
QList<QWidget *> readerChildren(const QWidget &widget);

class WidgetAccessible : public QAccessibleWidget
{
public:
    explicit WidgetAccessible(QWidget *widget, QAccessible::Role role = QAccessible::Client,
                              const QString &name = {});

    QAccessibleInterface *parent() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;

    // Every child this face hands out is a widget's own face as Qt's cache holds it (a guard), so its
    // guard hands them on unread and knows them back as they are.
    virtual bool handsWidgetFaces() const { return false; }
};

// The face of a plain container, where Qt would give its plain face: a widget, a frame, a group box, a
// dialog or a tool bar of its own kind, its children as a reader meets them.
QAccessibleInterface *containerFace(const QString &className, QWidget &widget);

} // namespace plendra
