#include "toolkit/guardedaccessible.h"

#include "toolkit/modalblock.h"
#include "toolkit/widgetaccessible.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QWindow>

namespace plendra {

namespace {

// The guards made for nodes under a widget's face (a list's rows, a menu's items): by the id of the face
// each stands for, so a reader meets one guard per node, as it met one face.
QHash<QAccessible::Id, QAccessible::Id> &nodeGuards()
{
    static QHash<QAccessible::Id, QAccessible::Id> guards;
    return guards;
}

// Lets go of the guards whose node its face let go of (a list refilled drops its rows' faces).
void dropStaleNodeGuards()
{
    QHash<QAccessible::Id, QAccessible::Id> &guards = nodeGuards();
    for (auto it = guards.begin(); it != guards.end();) {
        if (QAccessible::accessibleInterface(it.key()) && QAccessible::accessibleInterface(it.value())) {
            ++it;
            continue;
        }
        const QAccessible::Id guardId = it.value();
        it = guards.erase(it);
        if (QAccessible::accessibleInterface(guardId))
            QAccessible::deleteAccessibleInterface(guardId);
    }
}

// A label's text as a name: without the marks of its shortcut ("&&" stands for "&").
QString withoutShortcutMarks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                out += text.at(++i);
            continue;
        }
        out += text.at(i);
    }
    return out;
}

// The grid among `layout` and the layouts it holds that places `widget` itself.
QGridLayout *gridPlacing(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    if (auto *grid = qobject_cast<QGridLayout *>(layout); grid && grid->indexOf(widget) >= 0)
        return grid;
    for (int i = 0; i < layout->count(); ++i)
        if (QGridLayout *grid = gridPlacing(layout->itemAt(i)->layout(), widget))
            return grid;
    return nullptr;
}

// The text of the label that heads `widget`'s column in a grid, the nearest above it (a font chooser's
// size list, under its size field, under "Size").
QString columnHeadingOf(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    QGridLayout *grid = parent ? gridPlacing(parent->layout(), widget) : nullptr;
    if (!grid)
        return {};
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
    for (int above = row - 1; above >= 0; --above)
        if (QLayoutItem *item = grid->itemAtPosition(above, column))
            if (auto *label = qobject_cast<QLabel *>(item->widget()))
                return withoutShortcutMarks(label->text());
    return {};
}

// The text of the label that names `widget`: the label whose buddy it is, or whose buddy is the widget
// that takes its keys (a font chooser's text field stands for its list).
QString labelTextOf(QWidget *widget)
{
    for (QWidget *named : {widget, widget->focusProxy()}) {
        if (!named || !named->parentWidget())
            continue;
        for (QLabel *label : named->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == named)
                return withoutShortcutMarks(label->text());
    }
    return columnHeadingOf(widget);
}

// Whether `keys`, a widget under `container`, is a node of the tree under `container`'s node, each
// node a child its parent counts (a spinner's own edit is not).
bool isNodeUnder(QWidget *keys, QWidget *container)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(keys);
    for (int depth = 0; node && depth < 30; ++depth) {
        QAccessibleInterface *up = node->parent();
        if (!up || up->indexOfChild(node) < 0)
            return false;
        if (up->object() == container)
            return true;
        node = up;
    }
    return false;
}

// Qt reads a widget focused when the keys went to its focus proxy (a message box's row of buttons, a
// font chooser's text field standing for its list): a widget reads focused only where it holds the keys
// itself, or where what holds them is a part of it no reader meets as a node (a spinner's own edit). The
// current item of what holds them (a list's row, a row of tabs' tab) reads focused with it.
bool holdsTheKeys(QWidget *widget)
{
    QWidget *keys = QApplication::focusWidget();
    if (keys == widget)
        return true;
    return widget->isAncestorOf(keys) && !isNodeUnder(keys, widget);
}

} // namespace

GuardedAccessible::GuardedAccessible(QAccessible::Id inner, QWidget *owner) : m_inner(inner), m_owner(owner)
{
}

GuardedAccessible::~GuardedAccessible()
{
    if (m_held)
        m_release(m_held);
}

QAccessibleInterface *guardedWidgetFace(QAccessibleInterface *face, QWidget *widget,
                                        void (*release)(QAccessibleInterface *))
{
    GuardedAccessible *guard = nullptr;
    if (release) {
        guard = new GuardedAccessible(0, widget);
        guard->m_held = face;
        guard->m_release = release;
    } else {
        // Qt's own face: Qt put it in its cache under the widget as it made it, and the guard goes there
        // under the widget too, the one way to stand for a face only Qt can make. Qt's cache keeps every
        // face of a widget and gives back the one put in last, the guard; when the widget goes it lets go
        // of each of them once, so the guard leaves the face to it. (A build of Qt that checks its cache
        // says so of the second face; no face the program makes goes there beside its guard.)
        guard = new GuardedAccessible(QAccessible::uniqueId(face), widget);
    }
    if (const auto *own = dynamic_cast<const WidgetAccessible *>(face))
        guard->m_handsWidgetFaces = own->handsWidgetFaces();
    return guard;
}

QAccessibleInterface *GuardedAccessible::innerOf(QAccessibleInterface *face)
{
    if (auto *guard = dynamic_cast<GuardedAccessible *>(face))
        return guard->inner();
    return face;
}

const QAccessibleInterface *GuardedAccessible::innerOf(const QAccessibleInterface *face)
{
    if (const auto *guard = dynamic_cast<const GuardedAccessible *>(face))
        return guard->inner();
    return face;
}

QAccessibleInterface *GuardedAccessible::guard(QAccessibleInterface *face, QWidget *owner)
{
    if (!face || dynamic_cast<GuardedAccessible *>(face))
        return face;
    // A widget has one face, the guard in Qt's cache.
    if (QObject *object = face->object(); object && object->isWidgetType())
        if (QAccessibleInterface *own = QAccessible::queryAccessibleInterface(object))
            return own;
    const QAccessible::Id inner = QAccessible::uniqueId(face);
    QHash<QAccessible::Id, QAccessible::Id> &guards = nodeGuards();
    if (const auto found = guards.constFind(inner); found != guards.cend())
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(found.value()))
            return known;
    static int made = 0;
    if (++made % 256 == 0)
        dropStaleNodeGuards();
    auto *guard = new GuardedAccessible(inner, owner);
    guards.insert(inner, QAccessible::registerAccessibleInterface(guard));
    return guard;
}

QAccessibleInterface *GuardedAccessible::inner() const
{
    return m_held ? m_held : QAccessible::accessibleInterface(m_inner);
}

bool GuardedAccessible::mayAct() const
{
    if (!isValid() || !readerMayAct(m_owner.data()))
        return false;
    // An item of a menu bar or a menu is reached only where it shows in its owner.
    if (const auto *action = qobject_cast<const QAction *>(object()))
        return action->isVisible() && action->isEnabled();
    return true;
}

QAccessibleInterface *GuardedAccessible::guarded(QAccessibleInterface *face) const
{
    return guard(face, m_owner.data());
}

QList<QAccessibleInterface *> GuardedAccessible::guarded(const QList<QAccessibleInterface *> &faces) const
{
    QList<QAccessibleInterface *> out;
    out.reserve(faces.size());
    for (QAccessibleInterface *face : faces)
        out << guarded(face);
    return out;
}

QAccessibleActionInterface *GuardedAccessible::actions() const
{
    QAccessibleInterface *face = inner();
    return face ? face->actionInterface() : nullptr;
}

QAccessibleValueInterface *GuardedAccessible::values() const
{
    QAccessibleInterface *face = inner();
    return face ? face->valueInterface() : nullptr;
}

QAccessibleTextInterface *GuardedAccessible::texts() const
{
    QAccessibleInterface *face = inner();
    return face ? face->textInterface() : nullptr;
}

QAccessibleEditableTextInterface *GuardedAccessible::edits() const
{
    QAccessibleInterface *face = inner();
    return face ? face->editableTextInterface() : nullptr;
}

QAccessibleTableInterface *GuardedAccessible::tables() const
{
    QAccessibleInterface *face = inner();
    return face ? face->tableInterface() : nullptr;
}

QAccessibleTableCellInterface *GuardedAccessible::cells() const
{
    QAccessibleInterface *face = inner();
    return face ? face->tableCellInterface() : nullptr;
}

// --- the node ---

bool GuardedAccessible::isValid() const
{
    QAccessibleInterface *face = inner();
    return face && face->isValid();
}

QObject *GuardedAccessible::object() const
{
    QAccessibleInterface *face = inner();
    return face ? face->object() : nullptr;
}

QWindow *GuardedAccessible::window() const
{
    QAccessibleInterface *face = inner();
    return face ? face->window() : nullptr;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
GuardedAccessible::relations(QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> out;
    if (QAccessibleInterface *face = inner())
        for (const auto &relation : face->relations(match))
            out.append({guarded(relation.first), relation.second});
    return out;
}

QAccessibleInterface *GuardedAccessible::focusChild() const
{
    QAccessibleInterface *face = inner();
    return face ? guarded(face->focusChild()) : nullptr;
}

QAccessibleInterface *GuardedAccessible::childAt(int x, int y) const
{
    QAccessibleInterface *face = inner();
    return face ? guarded(face->childAt(x, y)) : nullptr;
}

QAccessibleInterface *GuardedAccessible::parent() const
{
    QAccessibleInterface *face = inner();
    return face ? guarded(face->parent()) : nullptr;
}

QAccessibleInterface *GuardedAccessible::child(int index) const
{
    QAccessibleInterface *face = inner();
    if (!face)
        return nullptr;
    QAccessibleInterface *node = face->child(index);
    return m_handsWidgetFaces ? node : guarded(node);
}

int GuardedAccessible::childCount() const
{
    QAccessibleInterface *face = inner();
    return face ? face->childCount() : 0;
}

int GuardedAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    QAccessibleInterface *face = inner();
    if (!face || !child)
        return -1;
    if (m_handsWidgetFaces)
        return face->indexOfChild(child);
    // A widget's node is known by its guard, the face handed out for it; any other node by its own face
    // (Qt's lists know their rows by what they are).
    if (QObject *object = child->object(); object && object->isWidgetType())
        return face->indexOfChild(child);
    return face->indexOfChild(innerOf(child));
}

QString GuardedAccessible::text(QAccessible::Text t) const
{
    QAccessibleInterface *face = inner();
    if (!face)
        return {};
    QString text = face->text(t);
    // A control with no name of its own is named by its label, whatever face it has; a widget of a page,
    // by what the page calls it.
    if (t == QAccessible::Name && text.isEmpty())
        if (QObject *object = face->object(); object && object->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(object);
            if (!qobject_cast<QLabel *>(object))
                text = labelTextOf(widget);
            if (text.isEmpty())
                text = pageReaderName(*widget);
        }
    return text;
}

void GuardedAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (mayAct())
        inner()->setText(t, text);
}

QRect GuardedAccessible::rect() const
{
    QAccessibleInterface *face = inner();
    return face ? face->rect() : QRect();
}

QAccessible::Role GuardedAccessible::role() const
{
    QAccessibleInterface *face = inner();
    return face ? face->role() : QAccessible::NoRole;
}

QAccessible::State GuardedAccessible::state() const
{
    QAccessibleInterface *face = inner();
    if (face) {
        QAccessible::State s = face->state();
        // One node reads focused, the one with the keys: a list's current row only while its list has them.
        if (s.focused && face->tableCellInterface() && !(m_owner && m_owner->hasFocus()))
            s.focused = false;
        if (QObject *object = face->object(); s.focused && object && object->isWidgetType())
            s.focused = holdsTheKeys(static_cast<QWidget *>(object));
        return s;
    }
    QAccessible::State gone;
    gone.invalid = true;
    return gone;
}

QColor GuardedAccessible::foregroundColor() const
{
    QAccessibleInterface *face = inner();
    return face ? face->foregroundColor() : QColor();
}

QColor GuardedAccessible::backgroundColor() const
{
    QAccessibleInterface *face = inner();
    return face ? face->backgroundColor() : QColor();
}

void *GuardedAccessible::interface_cast(QAccessible::InterfaceType t)
{
    QAccessibleInterface *face = inner();
    void *own = face ? face->interface_cast(t) : nullptr;
    if (!own)
        return nullptr;
    switch (t) {
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface *>(this);
    case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface *>(this);
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface *>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface *>(this);
    case QAccessible::TableInterface:
        return static_cast<QAccessibleTableInterface *>(this);
    case QAccessible::TableCellInterface:
        return static_cast<QAccessibleTableCellInterface *>(this);
    case QAccessible::ImageInterface:
    case QAccessible::HyperlinkInterface:
        // What only reads (an image, a link) is the face's own.
        return own;
    default:
        // An interface not known here could change something past the guard: a reader gets none.
        return nullptr;
    }
}

// --- actions: pressed only where a reader may act ---

QStringList GuardedAccessible::actionNames() const
{
    QAccessibleActionInterface *a = actions();
    return a ? a->actionNames() : QStringList();
}

QString GuardedAccessible::localizedActionName(const QString &name) const
{
    QAccessibleActionInterface *a = actions();
    return a ? a->localizedActionName(name) : QString();
}

QString GuardedAccessible::localizedActionDescription(const QString &name) const
{
    QAccessibleActionInterface *a = actions();
    return a ? a->localizedActionDescription(name) : QString();
}

void GuardedAccessible::doAction(const QString &actionName)
{
    if (!actions() || !mayAct())
        return;
    // The action runs once the reader's call has returned: a box or dialog it opens would otherwise hold
    // the reader until it closed. Whatever happened meanwhile (a modal window opened, the control
    // disabled, the node gone) is looked at again then, as it would stop a click.
    const QAccessible::Id self = QAccessible::uniqueId(this);
    QMetaObject::invokeMethod(
        m_owner.data(),
        [self, actionName] {
            auto *guard = dynamic_cast<GuardedAccessible *>(QAccessible::accessibleInterface(self));
            if (!guard || !guard->mayAct())
                return;
            if (QAccessibleActionInterface *a = guard->actions())
                a->doAction(actionName);
        },
        Qt::QueuedConnection);
}

QStringList GuardedAccessible::keyBindingsForAction(const QString &actionName) const
{
    QAccessibleActionInterface *a = actions();
    return a ? a->keyBindingsForAction(actionName) : QStringList();
}

// --- value ---

QVariant GuardedAccessible::currentValue() const
{
    QAccessibleValueInterface *v = values();
    return v ? v->currentValue() : QVariant();
}

void GuardedAccessible::setCurrentValue(const QVariant &value)
{
    if (QAccessibleValueInterface *v = values(); v && mayAct())
        v->setCurrentValue(value);
}

QVariant GuardedAccessible::maximumValue() const
{
    QAccessibleValueInterface *v = values();
    return v ? v->maximumValue() : QVariant();
}

QVariant GuardedAccessible::minimumValue() const
{
    QAccessibleValueInterface *v = values();
    return v ? v->minimumValue() : QVariant();
}

QVariant GuardedAccessible::minimumStepSize() const
{
    QAccessibleValueInterface *v = values();
    return v ? v->minimumStepSize() : QVariant();
}

// --- text: read freely; the caret and the selection moved only where a reader may act ---

void GuardedAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    if (QAccessibleTextInterface *t = texts()) {
        t->selection(selectionIndex, startOffset, endOffset);
        return;
    }
    *startOffset = *endOffset = 0;
}

int GuardedAccessible::selectionCount() const
{
    QAccessibleTextInterface *t = texts();
    return t ? t->selectionCount() : 0;
}

void GuardedAccessible::addSelection(int startOffset, int endOffset)
{
    if (QAccessibleTextInterface *t = texts(); t && mayAct())
        t->addSelection(startOffset, endOffset);
}

void GuardedAccessible::removeSelection(int selectionIndex)
{
    if (QAccessibleTextInterface *t = texts(); t && mayAct())
        t->removeSelection(selectionIndex);
}

void GuardedAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (QAccessibleTextInterface *t = texts(); t && mayAct())
        t->setSelection(selectionIndex, startOffset, endOffset);
}

int GuardedAccessible::cursorPosition() const
{
    QAccessibleTextInterface *t = texts();
    return t ? t->cursorPosition() : 0;
}

void GuardedAccessible::setCursorPosition(int position)
{
    if (QAccessibleTextInterface *t = texts(); t && mayAct())
        t->setCursorPosition(position);
}

QString GuardedAccessible::text(int startOffset, int endOffset) const
{
    QAccessibleTextInterface *t = texts();
    return t ? t->text(startOffset, endOffset) : QString();
}

QString GuardedAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    QAccessibleTextInterface *t = texts();
    return t ? t->textBeforeOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

QString GuardedAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int *startOffset, int *endOffset) const
{
    QAccessibleTextInterface *t = texts();
    return t ? t->textAfterOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

QString GuardedAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    QAccessibleTextInterface *t = texts();
    return t ? t->textAtOffset(offset, boundaryType, startOffset, endOffset) : QString();
}

int GuardedAccessible::characterCount() const
{
    QAccessibleTextInterface *t = texts();
    return t ? t->characterCount() : 0;
}

QRect GuardedAccessible::characterRect(int offset) const
{
    QAccessibleTextInterface *t = texts();
    return t ? t->characterRect(offset) : QRect();
}

int GuardedAccessible::offsetAtPoint(const QPoint &point) const
{
    QAccessibleTextInterface *t = texts();
    return t ? t->offsetAtPoint(point) : -1;
}

void GuardedAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // A text box scrolls by moving its caret.
    if (QAccessibleTextInterface *t = texts(); t && mayAct())
        t->scrollToSubstring(startIndex, endIndex);
}

QString GuardedAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    if (QAccessibleTextInterface *t = texts())
        return t->attributes(offset, startOffset, endOffset);
    *startOffset = *endOffset = offset;
    return {};
}

// --- editable text ---

void GuardedAccessible::deleteText(int startOffset, int endOffset)
{
    if (QAccessibleEditableTextInterface *e = edits(); e && mayAct())
        e->deleteText(startOffset, endOffset);
}

void GuardedAccessible::insertText(int offset, const QString &text)
{
    if (QAccessibleEditableTextInterface *e = edits(); e && mayAct())
        e->insertText(offset, text);
}

void GuardedAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (QAccessibleEditableTextInterface *e = edits(); e && mayAct())
        e->replaceText(startOffset, endOffset, text);
}

// --- table: rows and columns selected only where a reader may act ---

QAccessibleInterface *GuardedAccessible::caption() const
{
    QAccessibleTableInterface *t = tables();
    return t ? guarded(t->caption()) : nullptr;
}

QAccessibleInterface *GuardedAccessible::summary() const
{
    QAccessibleTableInterface *t = tables();
    return t ? guarded(t->summary()) : nullptr;
}

QAccessibleInterface *GuardedAccessible::cellAt(int row, int column) const
{
    QAccessibleTableInterface *t = tables();
    return t ? guarded(t->cellAt(row, column)) : nullptr;
}

int GuardedAccessible::selectedCellCount() const
{
    QAccessibleTableInterface *t = tables();
    return t ? t->selectedCellCount() : 0;
}

QList<QAccessibleInterface *> GuardedAccessible::selectedCells() const
{
    QAccessibleTableInterface *t = tables();
    return t ? guarded(t->selectedCells()) : QList<QAccessibleInterface *>();
}

QString GuardedAccessible::columnDescription(int column) const
{
    QAccessibleTableInterface *t = tables();
    return t ? t->columnDescription(column) : QString();
}

QString GuardedAccessible::rowDescription(int row) const
{
    QAccessibleTableInterface *t = tables();
    return t ? t->rowDescription(row) : QString();
}

int GuardedAccessible::selectedColumnCount() const
{
    QAccessibleTableInterface *t = tables();
    return t ? t->selectedColumnCount() : 0;
}

int GuardedAccessible::selectedRowCount() const
{
    QAccessibleTableInterface *t = tables();
    return t ? t->selectedRowCount() : 0;
}

int GuardedAccessible::columnCount() const
{
    QAccessibleTableInterface *t = tables();
    return t ? t->columnCount() : 0;
}

int GuardedAccessible::rowCount() const
{
    QAccessibleTableInterface *t = tables();
    return t ? t->rowCount() : 0;
}

QList<int> GuardedAccessible::selectedColumns() const
{
    QAccessibleTableInterface *t = tables();
    return t ? t->selectedColumns() : QList<int>();
}

QList<int> GuardedAccessible::selectedRows() const
{
    QAccessibleTableInterface *t = tables();
    return t ? t->selectedRows() : QList<int>();
}

bool GuardedAccessible::isColumnSelected(int column) const
{
    QAccessibleTableInterface *t = tables();
    return t && t->isColumnSelected(column);
}

bool GuardedAccessible::isRowSelected(int row) const
{
    QAccessibleTableInterface *t = tables();
    return t && t->isRowSelected(row);
}

bool GuardedAccessible::selectRow(int row)
{
    QAccessibleTableInterface *t = tables();
    return t && mayAct() && t->selectRow(row);
}

bool GuardedAccessible::selectColumn(int column)
{
    QAccessibleTableInterface *t = tables();
    return t && mayAct() && t->selectColumn(column);
}

bool GuardedAccessible::unselectRow(int row)
{
    QAccessibleTableInterface *t = tables();
    return t && mayAct() && t->unselectRow(row);
}

bool GuardedAccessible::unselectColumn(int column)
{
    QAccessibleTableInterface *t = tables();
    return t && mayAct() && t->unselectColumn(column);
}

void GuardedAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // Qt's word that the rows changed, not a reader's: the face keeps its cells true.
    if (QAccessibleTableInterface *t = tables())
        t->modelChange(event);
}

// --- a table's cell ---

bool GuardedAccessible::isSelected() const
{
    QAccessibleTableCellInterface *c = cells();
    return c && c->isSelected();
}

QList<QAccessibleInterface *> GuardedAccessible::columnHeaderCells() const
{
    QAccessibleTableCellInterface *c = cells();
    return c ? guarded(c->columnHeaderCells()) : QList<QAccessibleInterface *>();
}

QList<QAccessibleInterface *> GuardedAccessible::rowHeaderCells() const
{
    QAccessibleTableCellInterface *c = cells();
    return c ? guarded(c->rowHeaderCells()) : QList<QAccessibleInterface *>();
}

int GuardedAccessible::columnIndex() const
{
    QAccessibleTableCellInterface *c = cells();
    return c ? c->columnIndex() : -1;
}

int GuardedAccessible::rowIndex() const
{
    QAccessibleTableCellInterface *c = cells();
    return c ? c->rowIndex() : -1;
}

int GuardedAccessible::columnExtent() const
{
    QAccessibleTableCellInterface *c = cells();
    return c ? c->columnExtent() : 0;
}

int GuardedAccessible::rowExtent() const
{
    QAccessibleTableCellInterface *c = cells();
    return c ? c->rowExtent() : 0;
}

QAccessibleInterface *GuardedAccessible::table() const
{
    QAccessibleTableCellInterface *c = cells();
    return c ? guarded(c->table()) : nullptr;
}

} // namespace plendra
