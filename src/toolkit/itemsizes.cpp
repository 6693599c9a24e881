/*
 * Measures a view's items once and answers later size requests from the sizes kept. These are held
 * by row number, for top-level rows in column 0 only, and an invalid QSize marks a row not yet
 * measured. Model signals shift or drop them as rows change, and sizeHint empties them all when
 * the look of the items differs from the one they were measured with.
 */
#include "toolkit/itemsizes.h"

#include <QAbstractItemView>
#include <QApplication>

namespace plendra {

namespace {

const QStyle *styleFor(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

bool wraps(const QStyleOptionViewItem &option)
{
    return option.features & QStyleOptionViewItem::WrapText;
}

int iconState(const QStyleOptionViewItem &option)
{
    // An icon may hold pictures of different sizes for these states, so they count as part of the
    // look.
    return int(option.state & (QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Open));
}

} // namespace

ItemSizes::ItemSizes(QAbstractItemView &view) : QStyledItemDelegate(&view)
{
    // The connections go to the model the view has now, so it must be set before this delegate is
    // made.
    QAbstractItemModel *model = view.model();
    const auto forgetAll = [this] { forget(); };
    // The sizes kept are those of the first rows, up to some row: rows come and go among them.
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &parent, int first, int last) {
                // With sizes for rows 0 to 9, inserting rows 3 and 4 puts two unmeasured places
                // there, and the old row 3 becomes 5.
                if (!parent.isValid() && size_t(first) <= m_sizes.size())
                    m_sizes.insert(m_sizes.begin() + first, size_t(last - first + 1), QSize());
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex &parent, int first, int last) {
                // The end is clamped: with five sizes kept, removing rows 3 to 8 erases just 3 and
                // 4.
                if (!parent.isValid() && size_t(first) < m_sizes.size())
                    m_sizes.erase(m_sizes.begin() + first,
                                  m_sizes.begin() + std::min(size_t(last) + 1, m_sizes.size()));
            });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) {
                if (from.parent().isValid())
                    return;
                forgetRows(from.row(), to.row() - from.row() + 1);
            });
    // After these the row numbers no longer match the sizes kept.
    connect(model, &QAbstractItemModel::rowsMoved, this, forgetAll);
    connect(model, &QAbstractItemModel::layoutChanged, this, forgetAll);
    connect(model, &QAbstractItemModel::modelReset, this, forgetAll);
}

bool ItemSizes::sameLook(const QStyleOptionViewItem &option) const
{
    // The item's rectangle matters only when text wraps, so resizing a view without wrapping keeps
    // the sizes.
    return m_look.style == styleFor(option) && m_look.features == int(option.features) &&
           m_look.position == int(option.decorationPosition) && m_look.decoration == option.decorationSize &&
           m_look.wrapPlace == (wraps(option) ? option.rect.size() : QSize()) &&
           m_look.iconState == iconState(option) && m_look.font == option.font;
}

QSize ItemSizes::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!sameLook(option)) {
        m_look = Look{option.font,           styleFor(option),
                      int(option.features),  int(option.decorationPosition),
                      option.decorationSize, wraps(option) ? option.rect.size() : QSize(),
                      iconState(option)};
        std::fill(m_sizes.begin(), m_sizes.end(), QSize());
    }
    const int row = index.row();
    const bool listed = !index.parent().isValid() && index.column() == 0 && row >= 0;
    if (listed && size_t(row) < m_sizes.size() && m_sizes[size_t(row)].isValid())
        return m_sizes[size_t(row)];
    const QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A row with a check state, font or size hint of its own is not kept, but measured again at
    // each call.
    if (!listed || index.data(Qt::CheckStateRole).isValid() || index.data(Qt::FontRole).isValid() ||
        index.data(Qt::SizeHintRole).isValid())
        return size;
    // Grows to the model's whole row count at once, the new places unmeasured.
    if (size_t(row) >= m_sizes.size())
        m_sizes.resize(size_t(index.model()->rowCount()));
    if (size_t(row) < m_sizes.size())
        m_sizes[size_t(row)] = size;
    return size;
}

void ItemSizes::forgetRows(int first, int count)
{
    // A negative first row is clamped without moving the end: -2 with a count of 5 clears rows 0
    // to 2.
    for (int row = std::max(first, 0); row < first + count && size_t(row) < m_sizes.size(); ++row)
        m_sizes[size_t(row)] = QSize();
}

void ItemSizes::forget()
{
    m_sizes.clear();
}

} // namespace plendra
