#include "toolkit/listview.h"

#include "toolkit/controlevents.h"
#include "toolkit/imagelist.h"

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
      ControlLook(this, systemColor(SysWindow), systemColor(SysWindowText))
{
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

Status ListView::ReplaceItems(const std::vector<ListItem> &items)
{
    clear();
    m_keys.reserve(qsizetype(items.size()));
    QStringList texts;
    texts.reserve(qsizetype(items.size()));
    for (const ListItem &from : items)
        texts.push_back(from.Text);
    insertItems(0, texts);
    std::vector<int> taken; // rows whose key an earlier row has
    {
        // The rows are new to every view (their insertion is still to be laid out): filling them in
        // needs no change notice per value.
        const QSignalBlocker quiet(model());
        const QString *iconKey = nullptr;
        QIcon icon;
        for (int row = 0; row < int(items.size()); ++row) {
            const ListItem &from = items[size_t(row)];
            QListWidgetItem *to = item(row);
            if (!from.Key.isEmpty()) {
                QListWidgetItem *&slot = m_keys[from.Key]; // one lookup for the test and the entry
                if (slot) {
                    taken.push_back(row);
                    continue;
                }
                slot = to;
            }
            if (!iconKey || *iconKey != from.Icon) { // runs of one kind share an icon
                iconKey = &from.Icon;
                icon = iconFor(from.Icon);
            }
            to->setIcon(icon);
            setKeys(to, from.Key, from.Icon);
        }
    }
    if (taken.empty())
        return {};
    // Keyless, they leave without touching the key index.
    for (auto row = taken.rbegin(); row != taken.rend(); ++row)
        delete takeItem(*row);
    return Error{35602, QStringLiteral("Key is not unique in collection"), Name()};
}

std::optional<ListItem> ListView::describe(const QListWidgetItem *item) const
{
    if (!item)
        return std::nullopt;
    const QStringList keys = item->data(kKeysRole).toStringList();
    return ListItem{keys.value(0), item->text(), keys.value(1),
                    row(item) + 1};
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
