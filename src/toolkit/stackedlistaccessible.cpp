/*
 * Presents a QListWidget to screen readers as a list whose rows are child faces. A row's face is
 * made the first time child() is asked for it, registered in Qt's accessibility cache and
 * remembered in m_rows by id. When the model inserts, removes, moves, resets or re-lays its rows,
 * those ids are let go and later requests build new faces. A row face keeps no text of its own; it
 * looks its item up by row number at each call.
 */
#include "toolkit/stackedlistaccessible.h"

#include <QListWidget>
#include <QPointer>
#include <algorithm>

namespace plendra {

namespace {

// One row of a list on a page: not a widget of its own, so Qt's cache holds it by id alone.
class RowAccessible : public QAccessibleInterface
{
public:
    RowAccessible(const StackedListAccessible &list, int row)
        : m_listFace(list), m_list(list.list()), m_row(row)
    {
    }

    // The pointer turns null once the list widget is destroyed. Only the upper bound needs a test,
    // since child() makes no face for a negative row.
    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_listFace.window(); }
    QAccessibleInterface *parent() const override { return const_cast<StackedListAccessible *>(&m_listFace); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        const QListWidgetItem *it = item();
        return it && t == QAccessible::Name ? it->text() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const QListWidgetItem *it = item();
        if (!it || !m_list->isVisible())
            return {};
        const QRect inView = m_list->visualItemRect(it);
        // The item's rectangle is relative to the viewport, while readers expect screen
        // coordinates: a row at (0, 40) in a viewport whose corner is at (300, 200) is reported at
        // (300, 240).
        return inView.translated(m_list->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QListWidgetItem *it = item();
        if (!it)
            return s;
        s.selectable = m_list->selectionMode() != QAbstractItemView::NoSelection;
        s.selected = it->isSelected();
        s.focusable = true;
        s.focused = m_list->hasFocus() && m_list->currentItem() == it;
        // A row scrolled wholly out of the viewport counts as invisible even while the list itself
        // is shown.
        s.invisible =
            !m_list->isVisible() || !m_list->viewport()->rect().intersects(m_list->visualItemRect(it));
        s.disabled = !m_list->isEnabled();
        return s;
    }

private:
    QListWidgetItem *item() const { return m_list ? m_list->item(m_row) : nullptr; }

    // Held by reference, so no row face may outlive the list's face; the destructor there drops
    // the rows for that reason.
    const StackedListAccessible &m_listFace;
    QPointer<QListWidget> m_list;
    int m_row;
};

} // namespace

StackedListAccessible::StackedListAccessible(QListWidget *list)
    : StackedObjectAccessible(list, QAccessible::List)
{
    // Rows come, go and move: a face handed out for a row would read another row, so all are let go.
    QAbstractItemModel *model = list->model();
    // The list is the context object of these connections, so they end with the widget. The lambda
    // also captures this face, which may go first, hence the kept handles that the destructor
    // disconnects.
    const auto drop = [this] { dropRows(); };
    m_watches = {
        QObject::connect(model, &QAbstractItemModel::rowsInserted, list, drop),
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, list, drop),
        QObject::connect(model, &QAbstractItemModel::rowsMoved, list, drop),
        QObject::connect(model, &QAbstractItemModel::modelReset, list, drop),
        QObject::connect(model, &QAbstractItemModel::layoutChanged, list, drop),
    };
}

StackedListAccessible::~StackedListAccessible()
{
    for (const QMetaObject::Connection &watch : m_watches)
        QObject::disconnect(watch);
    dropRows();
}

QListWidget *StackedListAccessible::list() const
{
    return static_cast<QListWidget *>(widget());
}

void StackedListAccessible::dropRows() const
{
    // The ids are swapped out first, so m_rows is already empty while the interfaces are being
    // deleted.
    std::vector<QAccessible::Id> rows;
    rows.swap(m_rows);
    for (QAccessible::Id id : rows)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

int StackedListAccessible::childCount() const
{
    return list()->count();
}

QAccessibleInterface *StackedListAccessible::child(int index) const
{
    if (index < 0 || index >= list()->count())
        return nullptr;
    // The vector grows to the whole row count at once: asking for row 3 of 10 makes ten slots, and
    // the ones not yet asked for stay 0.
    if (m_rows.size() <= size_t(index))
        m_rows.resize(size_t(list()->count()), 0);
    if (m_rows[size_t(index)] == 0)
        m_rows[size_t(index)] = QAccessible::registerAccessibleInterface(new RowAccessible(*this, index));
    return QAccessible::accessibleInterface(m_rows[size_t(index)]);
}

int StackedListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    const auto it = std::find(m_rows.begin(), m_rows.end(), id);
    // An id of 0 marks an empty slot in m_rows, so it must never count as a match. A row is found
    // only if its face was handed out since the last drop.
    return id == 0 || it == m_rows.end() ? -1 : int(it - m_rows.begin());
}

QAccessibleInterface *StackedListAccessible::childAt(int x, int y) const
{
    const QPoint inView = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const QListWidgetItem *it = list()->itemAt(inView);
    // A point below the last row hits no item and gives null.
    return it ? child(list()->row(it)) : nullptr;
}

QAccessibleInterface *StackedListAccessible::focusChild() const
{
    return list()->hasFocus() && list()->currentRow() >= 0 ? child(list()->currentRow()) : nullptr;
}

QAccessible::State StackedListAccessible::state() const
{
    QAccessible::State s = StackedObjectAccessible::state();
    const QAbstractItemView::SelectionMode mode = list()->selectionMode();
    // The two flags exclude each other, and the single, contiguous and no-selection modes leave
    // both false.
    s.multiSelectable = mode == QAbstractItemView::MultiSelection;
    s.extSelectable = mode == QAbstractItemView::ExtendedSelection;
    return s;
}

} // namespace plendra
