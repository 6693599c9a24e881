// A list view's delegate that keeps the size of each of its rows once asked: a list lays out every row
// again after any row comes or goes, and the style finds a row's size by shaping its text, so a list of
// thousands shaped them all at each change. A row's size is kept until the row changes (the model says
// so) or the look of the list does (its font, style, how rows are shown). Rows with a font, a check box
// or a size of their own are asked afresh as Qt would.
#pragma once

#include <QFont>
#include <QSize>
#include <QStyledItemDelegate>
#include <vector>

class QAbstractItemView;

namespace plendra {

class ItemSizes final : public QStyledItemDelegate
{
public:
    // Follows the rows of `view`'s model, which stays the same for the view's life.
    explicit ItemSizes(QAbstractItemView &view);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Rows that changed while their model said nothing of it.
    void forgetRows(int first, int count);
    // Everything kept goes (a change in the list's look that its options do not show, a style sheet).
    void forget();

private:
    // How rows are shown: a size found under one look is no size under another.
    struct Look
    {
        QFont font;
        const QStyle *style = nullptr;
        int features = 0;
        int position = 0;
        QSize decoration;
        QSize wrapPlace; // where a wrapped text goes
        int iconState = 0;
    };
    bool sameLook(const QStyleOptionViewItem &option) const;

    mutable Look m_look;
    mutable std::vector<QSize> m_sizes; // by row; an invalid size is not known
};

} // namespace plendra
