#include "toolkit/listview.h"

#include "toolkit/controlevents.h"
#include "toolkit/imagelist.h"
#include "toolkit/itemsizes.h"

#include <QSet>
#include <QSignalBlocker>

namespace plendra {

namespace {

// An item's key and icon key are kept as one value, [key, icon key]: a fill sets one value less per item.
constexpr int kKeysRole = Qt::UserRole;

void setKeys(QListWidgetItem *item, const QString &key, const QString &iconKey)
{
    item->setData(kKeysRole, QStringList{key, iconKey});
}

QString keyOf(const QListWidgetItem *item)
{
    return item->data(kKeysRole).toStringList().value(0);
}

QString iconKeyOf(const QListWidgetItem *item)
{
    return item->data(kKeysRole).toStringList().value(1);
}

} // namespace

ListView::ListView(QWidget *parent)
    : QListWidget(parent), Control(this),
      ControlLook(this, systemColor(SysWindow), systemColor(SysWindowText)), m_sizes(new ItemSizes(*this))
{
    setItemDelegate(m_sizes);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setMovement(QListView::Static);
    events()->watch(viewport());
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (events()->raising())
            emit ItemClick(keyOf(item));
    });
    setView(0);
    applyLook();
    // Items may also leave through QListWidget's own functions; the key index follows them.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { forgetRows(first, last); });
    // Rows changed in any other way are read again at the next replacement.
    const auto changed = [this] {
        if (!m_replacing)
            m_rowsKnown = false;
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, changed);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model(), &QAbstractItemModel::rowsMoved, this, changed);
    connect(model(), &QAbstractItemModel::dataChanged, this, changed);
    connect(model(), &QAbstractItemModel::layoutChanged, this, changed);
    connect(model(), &QAbstractItemModel::modelReset, this, changed);
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // A list emptied is usually filled again to about its size: keep the index's room.
        const qsizetype room = m_keys.capacity();
        m_keys.clear();
        m_keys.reserve(room);
    });
}

ListView::~ListView()
{
    // The list widget empties its model after the key index is gone.
    disconnect(model(), nullptr, this, nullptr);
}

void ListView::forgetRows(int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (QListWidgetItem *it = item(i))
            m_keys.remove(keyOf(it));
}

QIcon ListView::iconFor(const QString &iconKey) const
{
    ImageList *list = m_view == 0 ? m_icons.data() : m_smallIcons.data();
    if (!list)
        list = m_view == 0 ? m_smallIcons.data() : m_icons.data();
    if (!list || iconKey.isEmpty())
        return {};
    bool number = false;
    const int position = iconKey.toInt(&number);
    return number ? list->icon(position) : list->icon(iconKey);
}

Status ListView::AddItem(const QString &key, const QString &text, const QString &iconKey)
{
    return InsertItem(count() + 1, key, text, iconKey);
}

Status ListView::InsertItem(int position, const QString &key, const QString &text, const QString &iconKey)
{
    if (position < 1 || position > count() + 1)
        return Error{35600, QStringLiteral("Index out of bounds"), Name()};
    QListWidgetItem **slot = nullptr;
    if (!key.isEmpty()) {
        slot = &m_keys[key]; // one lookup for the test and the entry
        if (*slot)
            return Error{35602, QStringLiteral("Key is not unique in collection"), Name()};
    }
    auto *item = new QListWidgetItem(iconFor(iconKey), text);
    setKeys(item, key, iconKey);
    if (slot)
        *slot = item;
    insertItem(position - 1, item);
    return {};
}

Status ListView::AddItem(const QString &key, const QString &text, int iconPosition)
{
    return AddItem(key, text, QString::number(iconPosition));
}

void ListView::ClearItems()
{
    clear();
}

namespace {

// Equal texts, found at once when both share the same characters (a caption handed on as it is).
bool same(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

ListView::Row ListView::rowOf(const ListItem &item, const QIcon &icon)
{
    return Row{item.Key, item.Text, item.Icon, icon.cacheKey()};
}

void ListView::knowRows()
{
    if (m_rowsKnown)
        return;
    m_rows.clear();
    m_rows.reserve(size_t(count()));
    for (int i = 0; i < count(); ++i) {
        const QListWidgetItem *it = item(i);
        m_rows.push_back(Row{keyOf(it), it->text(), iconKeyOf(it), it->icon().cacheKey()});
    }
    m_rowsKnown = true;
}

Status ListView::ReplaceItems(const std::vector<ListItem> &items)
{
    knowRows();
    // Runs of one kind share an icon: it is looked up once a run.
    const QString *iconKey = nullptr;
    QIcon icon;
    const auto iconOf = [&](const QString &key) -> const QIcon & {
        if (!iconKey || *iconKey != key) {
            iconKey = &key;
            icon = iconFor(key);
        }
        return icon;
    };
    const auto matches = [&](const Row &row, const ListItem &want) {
        return same(row.text, want.Text) && same(row.key, want.Key) && same(row.icon, want.Icon) &&
               row.iconSerial == iconOf(want.Icon).cacheKey();
    };
    // The rows already as wanted at the start and at the end stay; the run between is replaced.
    const int had = int(m_rows.size()), want = int(items.size());
    int head = 0;
    while (head < had && head < want && matches(m_rows[size_t(head)], items[size_t(head)]))
        ++head;
    int tail = 0;
    while (tail < had - head && tail < want - head &&
           matches(m_rows[size_t(had - 1 - tail)], items[size_t(want - 1 - tail)]))
        ++tail;

    // The items between, less any whose key an earlier item has.
    std::vector<const ListItem *> middle;
    bool taken = false;
    for (bool again = true; again;) {
        again = false;
        middle.clear();
        taken = false;
        QSet<QString> seen;
        for (int i = head; i < want - tail; ++i) {
            const ListItem &from = items[size_t(i)];
            if (!from.Key.isEmpty()) {
                if (seen.contains(from.Key)) {
                    taken = true;
                    continue;
                }
                if (const auto held = m_keys.constFind(from.Key); held != m_keys.cend()) {
                    const int at = row(*held);
                    if (at < head) {
                        taken = true;
                        continue;
                    }
                    if (at >= had - tail) {
                        // The row that stays at the end is the later one, left out: nothing stays there.
                        tail = 0;
                        again = true;
                        break;
                    }
                }
                seen.insert(from.Key);
            }
            middle.push_back(&from);
        }
    }

    m_replacing = true;
    if (const int gone = had - head - tail; gone > 0) {
        model()->removeRows(head, gone); // their keys leave the index with them
        m_rows.erase(m_rows.begin() + head, m_rows.begin() + head + gone);
    }
    if (!middle.empty()) {
        QStringList texts;
        texts.reserve(qsizetype(middle.size()));
        for (const ListItem *from : middle)
            texts.push_back(from->Text);
        insertItems(head, texts);
        std::vector<Row> rows;
        rows.reserve(middle.size());
        // The rows are new to every view (their insertion is still to be laid out): filling them in
        // needs no change notice per value.
        const QSignalBlocker quiet(model());
        for (int i = 0; i < int(middle.size()); ++i) {
            const ListItem &from = *middle[size_t(i)];
            QListWidgetItem *to = item(head + i);
            if (!from.Key.isEmpty())
                m_keys.insert(from.Key, to);
            const QIcon &shown = iconOf(from.Icon);
            to->setIcon(shown);
            setKeys(to, from.Key, from.Icon);
            rows.push_back(rowOf(from, shown));
        }
        m_rows.insert(m_rows.begin() + head, std::make_move_iterator(rows.begin()),
                      std::make_move_iterator(rows.end()));
        m_sizes->forgetRows(head, int(middle.size()));
    }
    m_replacing = false;
    // As after emptying the list: nothing chosen, nothing current (and no signal for either).
    selectionModel()->reset();
    if (taken)
        return Error{35602, QStringLiteral("Key is not unique in collection"), Name()};
    return {};
}

void ListView::setCurrentKey(const QString &key)
{
    const auto held = m_keys.constFind(key);
    if (held == m_keys.cend())
        return;
    setCurrentItem(*held, QItemSelectionModel::ClearAndSelect);
}

void ListView::keyPressEvent(QKeyEvent *event)
{
    const QList<QListWidgetItem *> before = selectedItems();
    QListWidget::keyPressEvent(event);
    // An item chosen with the keys (an arrow, or Space on the item the list starts on) is clicked as one
    // chosen with the mouse: without it, no user of the keyboard alone could choose an item at all.
    const QList<QListWidgetItem *> now = selectedItems();
    if (now.size() == 1 && now != before && events()->raising())
        emit ItemClick(keyOf(now.front()));
}

void ListView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::StyleChange)
        m_sizes->forget();
    QListWidget::changeEvent(event);
}

std::optional<ListItem> ListView::describe(const QListWidgetItem *item) const
{
    if (!item)
        return std::nullopt;
    const QStringList keys = item->data(kKeysRole).toStringList();
    return ListItem{keys.value(0), item->text(), keys.value(1), row(item) + 1};
}

std::optional<ListItem> ListView::Item(int index) const
{
    return describe(index >= 1 ? item(index - 1) : nullptr);
}

std::optional<ListItem> ListView::Item(const QString &key) const
{
    if (key.isEmpty())
        return std::nullopt;
    const auto found = m_keys.constFind(key);
    return found == m_keys.cend() ? std::nullopt : describe(*found);
}

std::optional<ListItem> ListView::SelectedItem() const
{
    const QList<QListWidgetItem *> chosen = selectedItems();
    return describe(chosen.isEmpty() ? nullptr : chosen.first());
}

bool ListView::selectKey(const QString &key)
{
    const std::optional<ListItem> found = Item(key);
    if (!found)
        return false;
    setCurrentRow(found->Index - 1);
    return true;
}

void ListView::setIcons(ImageList *list)
{
    m_icons = list;
    refreshIcons();
}

void ListView::setSmallIcons(ImageList *list)
{
    m_smallIcons = list;
    refreshIcons();
}

void ListView::setView(int view)
{
    m_view = view;
    if (view == 0) {
        setViewMode(QListView::IconMode);
        setIconSize(QSize(32, 32));
    } else {
        setViewMode(QListView::ListMode);
        setIconSize(QSize(16, 16));
        setWrapping(view == 2);
    }
    // Items stay where the list puts them.
    setMovement(QListView::Static);
    refreshIcons();
}

void ListView::refreshIcons()
{
    for (int i = 0; i < count(); ++i)
        item(i)->setIcon(iconFor(iconKeyOf(item(i))));
}

} // namespace plendra
