#include "toolkit/listbox.h"

#include "toolkit/controlevents.h"
#include "toolkit/manywidgets.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QPaintEvent>
#include <QPointer>
#include <QStyledItemDelegate>

namespace plendra {

namespace {

// The delegate every list box shares. A list lays out its rows by asking each one's size, and the
// style finds it by shaping the row's text: a page of thousands of lists shaping the same few names
// again at every layout. The size of a row of plain text depends only on the text, the font and how
// the row is shown, so a size found once is kept for every list: the last few thousand, of 256 K
// characters of text at most, so that a long day of editing keeps no more. The font is kept by its
// description, not as a font: a font kept alive keeps its glyph caches, which Qt would otherwise
// release once no widget uses the font.
class RowSizes final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Only a row of plain text is kept: one with a picture, a check box, a font or a size of its own,
        // a wrapped or very long text is asked afresh, as Qt would. The roles are read one by one, as
        // filling in the whole row's option for each row costs more than the shaping saved.
        const QVariant display = index.data(Qt::DisplayRole);
        if ((option.features & QStyleOptionViewItem::WrapText) || display.typeId() != QMetaType::QString ||
            index.data(Qt::DecorationRole).isValid() || index.data(Qt::CheckStateRole).isValid() ||
            index.data(Qt::FontRole).isValid() || index.data(Qt::SizeHintRole).isValid())
            return QStyledItemDelegate::sizeHint(option, index);
        QString text = display.toString();
        if (text.size() > kLongestKept)
            return QStyledItemDelegate::sizeHint(option, index);
        Key key{std::move(text), option.font.key(),
                option.widget ? option.widget->style() : QApplication::style(), int(option.features),
                int(option.decorationPosition)};
        if (const auto found = m_sizes.constFind(key); found != m_sizes.cend())
            return *found;
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        const qsizetype chars = key.text.size() + key.font.size();
        if (m_sizes.size() >= kKept || m_keptChars + chars > ListBox::kKeptRowSizeChars) {
            m_sizes.clear();
            m_keptChars = 0;
        }
        m_keptChars += chars;
        m_sizes.insert(std::move(key), size);
        return size;
    }

    qsizetype keptChars() const { return m_keptChars; }

private:
    static constexpr qsizetype kLongestKept = 1024;
    static constexpr qsizetype kKept = 4096;

    struct Key
    {
        QString text;
        QString font; // QFont::key()
        const QStyle *style;
        int features;
        int position;
        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &k, size_t seed) noexcept
        {
            return qHashMulti(seed, k.text, k.font, k.style, k.features, k.position);
        }
    };
    mutable QHash<Key, QSize> m_sizes;
    mutable qsizetype m_keptChars = 0; // of the texts and font descriptions kept
};

// Made with the application, which deletes it last; lists never own it.
QPointer<RowSizes> sharedRowDelegate;

RowSizes *sharedRowSizes()
{
    if (!sharedRowDelegate)
        sharedRowDelegate = new RowSizes(qApp);
    return sharedRowDelegate;
}

} // namespace

ListBox::ListBox(QWidget *parent)
    : QListWidget(parent), Control(this),
      ControlLook(this, systemColor(SysWindow), systemColor(SysWindowText))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    events()->setClickOnRelease(false);
    events()->watch(viewport());
    viewport()->setAutoFillBackground(false);
    m_qtDelegate = itemDelegate();
    // ListIndex is the chosen (selected) item; the focus frame may stand elsewhere without choosing.
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::selectionMoved);
    applyLook();
}

qsizetype ListBox::keptRowSizeChars()
{
    return sharedRowDelegate ? sharedRowDelegate->keptChars() : 0;
}

QAbstractItemDelegate *ListBox::itemDelegateForIndex(const QModelIndex &index) const
{
    // Asked here rather than set: setting a delegate connects to it by name, a cost each of a page's
    // thousands of lists would pay.
    QAbstractItemDelegate *set = QListWidget::itemDelegateForIndex(index);
    return set == m_qtDelegate ? sharedRowSizes() : set;
}

void ListBox::layOutParts()
{
    // The view and the scroll bars placed for the list's size, then the rows and the bars' ranges
    // for the view's.
    setViewportMargins(viewportMargins());
    executeDelayedItemsLayout();
}

int ListBox::ListIndex() const
{
    const QList<QListWidgetItem *> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : row(chosen.first());
}

void ListBox::selectionMoved()
{
    const int index = ListIndex();
    if (m_quiet) {
        m_lastIndex = index;
        return;
    }
    if (index == m_lastIndex)
        return;
    m_lastIndex = index;
    if (events()->raising())
        emit events()->Click();
}

Status ListBox::AddItem(const QString &item, int index)
{
    if (index < -1 || index > count())
        return errors::invalidCall();
    ++m_quiet;
    insertItem(index < 0 ? count() : index, item);
    --m_quiet;
    m_newIndex = index < 0 ? count() - 1 : index;
    m_lastIndex = ListIndex();
    return {};
}

Status ListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return errors::invalidCall();
    ++m_quiet;
    delete takeItem(index);
    clearSelection();
    if (m_lastIndex >= 0 && m_lastIndex != index) {
        // The chosen item stays chosen under its new index.
        const int kept = m_lastIndex > index ? m_lastIndex - 1 : m_lastIndex;
        setCurrentRow(kept);
    }
    --m_quiet;
    m_lastIndex = ListIndex();
    return {};
}

void ListBox::Clear()
{
    ++m_quiet;
    clear();
    --m_quiet;
    m_lastIndex = -1;
    m_newIndex = -1;
}

void ListBox::replaceItems(const QStringList &items, bool (*before)(const QString &, const QString &))
{
    ++m_quiet;
    setCurrentRow(-1);
    clearSelection();
    int row = 0; // rows before it hold the items placed so far
    // New items go in by runs, each at once: a hidden list view restarts a timer for each insertion,
    // and each restart looks through every timer the program has running.
    QStringList run; // to go in before the item at `row`
    const auto insertRun = [&] {
        if (run.isEmpty())
            return;
        insertItems(row, run);
        row += int(run.size());
        run.clear();
    };
    for (const QString &name : items) {
        while (row < count() && before(item(row)->text(), name))
            delete takeItem(row);
        if (row < count() && item(row)->text() == name) {
            insertRun();
            ++row;
            continue;
        }
        run << name;
    }
    insertRun();
    while (count() > row)
        delete takeItem(count() - 1);
    --m_quiet;
    m_lastIndex = -1;
    m_newIndex = -1;
}

QString ListBox::List(int index) const
{
    const QListWidgetItem *it = index >= 0 ? item(index) : nullptr;
    return it ? it->text() : QString();
}

Status ListBox::setList(int index, const QString &text)
{
    QListWidgetItem *it = index >= 0 ? item(index) : nullptr;
    if (!it)
        return errors::invalidProperty(Name());
    it->setText(text);
    return {};
}

Status ListBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return errors::invalidProperty(Name());
    if (index == ListIndex())
        return {};
    if (index < 0) {
        clearSelection(); // raises the Click
        // Without a current item the next arrow key starts from the top.
        ++m_quiet;
        setCurrentRow(-1);
        --m_quiet;
        return {};
    }
    setCurrentRow(index);
    scrollToItem(item(index));
    return {};
}

bool ListBox::Selected(int index) const
{
    const QListWidgetItem *it = index >= 0 ? item(index) : nullptr;
    return it && it->isSelected();
}

Status ListBox::setSelected(int index, bool on)
{
    if (index < 0 || index >= count())
        return errors::invalidProperty(Name());
    if (on)
        return setListIndex(index);
    if (index == ListIndex())
        return setListIndex(-1);
    return {};
}

int ListBox::ItemData(int index) const
{
    const QListWidgetItem *it = index >= 0 ? item(index) : nullptr;
    return it ? it->data(Qt::UserRole).toInt() : 0;
}

Status ListBox::setItemData(int index, int data)
{
    QListWidgetItem *it = index >= 0 ? item(index) : nullptr;
    if (!it)
        return errors::invalidProperty(Name());
    it->setData(Qt::UserRole, data);
    return {};
}

void ListBox::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const ListBox *>(&other);
    if (!o)
        return;
    ++m_quiet;
    clear();
    for (int i = 0; i < o->count(); ++i) {
        auto *it = new QListWidgetItem(o->item(i)->text(), this);
        it->setData(Qt::UserRole, o->item(i)->data(Qt::UserRole));
    }
    if (o->ListIndex() >= 0)
        setCurrentRow(o->ListIndex());
    --m_quiet;
    m_lastIndex = ListIndex();
    copyLookFrom(*o);
}

bool ListBox::viewportEvent(QEvent *e)
{
    if (e->type() == QEvent::Paint)
        paintBackground(viewport(), static_cast<QPaintEvent *>(e)->rect());
    return QListWidget::viewportEvent(e);
}

void ListBox::mousePressEvent(QMouseEvent *e)
{
    const QModelIndex at = indexAt(e->position().toPoint());
    if (selectionMode() == QAbstractItemView::SingleSelection && !at.isValid()) {
        e->accept();
        return;
    }
    // A click on the item already chosen is a click all the same: the list's Click runs as for any
    // other item, and the choice stays.
    const bool again = at.isValid() && e->button() == Qt::LeftButton &&
                       !e->modifiers().testFlag(Qt::ControlModifier) && at.row() == ListIndex();
    QListWidget::mousePressEvent(e);
    if (again && at.row() == ListIndex() && events()->raising())
        emit events()->Click();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index,
                                                              const QEvent *event) const
{
    QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (selectionMode() == QAbstractItemView::SingleSelection &&
        command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    return command;
}

} // namespace plendra
