/*
 * Decides which widget stands for a control in the tree a reader walks, and builds the faces of
 * plain containers on that rule. Going down, a text box is replaced by its editor; going up, the
 * editor is treated as its box again, so parent and child answers agree. The container face asks
 * these free functions afresh on each call and keeps no list of its own. A group box adds its
 * title, its tick and a toggle action to that, and a factory picks the face by class name.
 */
#include "toolkit/widgetaccessible.h"

#include "toolkit/objectstack.h"
#include "toolkit/textbox.h"
#include "toolkit/usercontrolaccessible.h"

#include <QApplication>
#include <QFocusFrame>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>

namespace plendra {

namespace {

// The text box whose editor `widget` is; null for any other widget.
const TextBox *boxOfEditor(const QWidget &widget)
{
    // The parent test alone would also accept another child of the box, so the editor itself is
    // compared as well.
    const auto *box = qobject_cast<const TextBox *>(widget.parentWidget());
    return box && box->editor() == &widget ? box : nullptr;
}

} // namespace

QWidget *readerNode(QWidget *child)
{
    if (auto *box = qobject_cast<TextBox *>(child))
        return box->editor();
    return child;
}

QWidget *controlOfNode(QWidget *node)
{
    if (!node)
        return nullptr;
    if (const TextBox *box = boxOfEditor(*node))
        return const_cast<TextBox *>(box);
    return node;
}

QString pageReaderName(QWidget &node)
{
    QWidget *widget = controlOfNode(&node);
    const ObjectStack *stack = ObjectStack::of(*widget);
    // A widget for which no stack is found may still lie directly on a page, so its parent is
    // tried as the page before the name is left empty.
    if (!stack && widget->parentWidget())
        stack = ObjectStack::ofPage(*widget->parentWidget());
    return stack ? stack->readerNameOf(*widget) : QString();
}

QAccessibleInterface *readerParentFace(const QWidget &widget)
{
    // An editor's own parent is the text box, which is not a node of its own, so the search starts
    // from the box and finds the node above it.
    const QWidget *standIn = &widget;
    if (const TextBox *box = boxOfEditor(widget))
        standIn = box;
    if (const ObjectStack *stack = ObjectStack::of(*standIn))
        return QAccessible::queryAccessibleInterface(&stack->page());
    QObject *parent = standIn->parentWidget();
    // A window has no parent widget; its face then stands under the application's, the root of the
    // tree.
    return QAccessible::queryAccessibleInterface(parent ? parent : qApp);
}

QList<QWidget *> readerChildren(const QWidget &widget)
{
    QList<QWidget *> children;
    for (QObject *o : widget.children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // What Qt leaves out of a widget's children: windows of their own, menus, its own furniture.
        if (!w || w->isWindow() || qobject_cast<QFocusFrame *>(w) || qobject_cast<QMenu *>(w))
            continue;
        const QString name = w->objectName();
        if (name == QLatin1String("qt_rubberband") ||
            name == QLatin1String("qt_qmainwindow_extended_splitter") ||
            name == QLatin1String("qt_spinbox_lineedit"))
            continue;
        children.append(readerNode(w));
    }
    return children;
}

WidgetAccessible::WidgetAccessible(QWidget *widget, QAccessible::Role role, const QString &name)
    : QAccessibleWidget(widget, role, name)
{
}

QAccessibleInterface *WidgetAccessible::parent() const
{
    return readerParentFace(*widget());
}

int WidgetAccessible::childCount() const
{
    // The list is built anew on each call, so an index is good only until the widget's children
    // change; child() answers a stale one that is out of range with null.
    return int(readerChildren(*widget()).size());
}

QAccessibleInterface *WidgetAccessible::child(int index) const
{
    const QList<QWidget *> children = readerChildren(*widget());
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                 : nullptr;
}

int WidgetAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // A face whose object is not a widget, or not one met under this one, gives -1.
    return int(readerChildren(*widget()).indexOf(qobject_cast<QWidget *>(child->object())));
}

QAccessibleInterface *WidgetAccessible::focusChild() const
{
    // The control that has the window's focus, the node that carries it rather than its proxy.
    QWidget *focus = widget()->focusWidget();
    // Only this widget or one inside it may be handed out; null tells the reader that the focus is
    // not in this part of the tree.
    if (!focus || (focus != widget() && !widget()->isAncestorOf(focus)))
        return nullptr;
    return QAccessible::queryAccessibleInterface(focus);
}

QAccessible::State WidgetAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (widget()->focusProxy()) {
        // Qt counts the proxy's focus as this widget's too; the proxy's node reads it.
        s.focusable = false;
        s.focused = false;
    }
    return s;
}

namespace {

// A group box reads as Qt reads it: by its title, as a grouping (a check box when it can be ticked),
// labelling what it holds.
class GroupBoxAccessible : public WidgetAccessible
{
public:
    explicit GroupBoxAccessible(QGroupBox *box) : WidgetAccessible(box) {}

    QAccessible::Role role() const override
    {
        return box()->isCheckable() ? QAccessible::CheckBox : QAccessible::Grouping;
    }

    QString text(QAccessible::Text t) const override
    {
        // Text the base class finds wins, and the title and tool tip only fill a gap. For the
        // title "&Sound" the name is "Sound" and the accelerator is Alt+S in the platform's
        // spelling.
        QString read = WidgetAccessible::text(t);
        if (!read.isEmpty())
            return read;
        switch (t) {
        case QAccessible::Name:
            return captionAsRead(box()->title());
        case QAccessible::Description:
            return box()->toolTip();
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(box()->title()).toString(QKeySequence::NativeText);
        default:
            return read;
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = WidgetAccessible::state();
        s.checkable = box()->isCheckable();
        s.checked = box()->isChecked();
        return s;
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = WidgetAccessible::relations(match);
        // The wanted relations come as a set of flags, so this one is tested as a bit and added to
        // what the base found. A box without a title labels nothing.
        if ((match & QAccessible::Labelled) && !box()->title().isEmpty())
            for (QWidget *child : readerChildren(*widget()))
                if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(child))
                    found.append({face, QAccessible::Labelled});
        return found;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (box()->isCheckable() && widget()->isEnabled())
            names << toggleAction();
        return names + WidgetAccessible::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != toggleAction()) {
            WidgetAccessible::doAction(actionName);
            return;
        }
        // setChecked() emits toggled() but not clicked(), so code that listens for clicks alone
        // does not hear this change.
        if (box()->isCheckable())
            box()->setChecked(!box()->isChecked());
    }

private:
    // The constructor accepts only a QGroupBox, which is what makes this unchecked cast valid.
    QGroupBox *box() const { return static_cast<QGroupBox *>(widget()); }
};

} // namespace

// The class name is compared exactly, so a subclass under its own name gets null here. Each match
// makes a new face. The group box branch casts without a check, so className must be the widget's
// real class.
QAccessibleInterface *containerFace(const QString &className, QWidget &widget)
{
    if (className == QLatin1String("QWidget"))
        return new WidgetAccessible(&widget);
    if (className == QLatin1String("QFrame"))
        return new WidgetAccessible(&widget, QAccessible::Border);
    if (className == QLatin1String("QDialog"))
        return new WidgetAccessible(&widget, QAccessible::Dialog);
    if (className == QLatin1String("QToolBar"))
        return new WidgetAccessible(&widget, QAccessible::ToolBar, widget.windowTitle());
    if (className == QLatin1String("QGroupBox"))
        return new GroupBoxAccessible(static_cast<QGroupBox *>(&widget));
    return nullptr;
}

} // namespace plendra
