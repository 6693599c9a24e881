// A list box with one chosen item. Click is raised whenever ListIndex changes, by the user or by code
// (not for a write of the index it holds, nor by AddItem, RemoveItem or Clear), and on a click on the
// item already chosen.
#pragma once

#include "system/result.h"
#include "toolkit/control.h"
#include "toolkit/controllook.h"

#include <QListWidget>

namespace plendra {

class ListBox : public QListWidget, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr);

    using ControlLook::setFont;
    using QListWidget::setFont;

    // Adds an item at the end, or before `index`; an index past the end is error 5.
    Status AddItem(const QString &item, int index = -1);
    Status RemoveItem(int index);
    void Clear();
    QString List(int index) const;
    Status setList(int index, const QString &text);
    int ListCount() const { return count(); }
    int ListIndex() const;
    // -1 chooses nothing; an index out of range is error 380.
    Status setListIndex(int index);
    bool Selected(int index) const;
    Status setSelected(int index, bool on);
    int ItemData(int index) const;
    Status setItemData(int index, int data);
    int NewIndex() const { return m_newIndex; }
    // The chosen item's text, empty when none is chosen.
    QString Text() const { return List(ListIndex()); }

    void copySettingsFrom(const Control &other) override;
    void layOutParts() override;
    // The delegate every list box shares, unless one was set for this list.
    QAbstractItemDelegate *itemDelegateForIndex(const QModelIndex &index) const override;
    // The characters of text and font descriptions that delegate keeps with the row sizes it found: at
    // most kKeptRowSizeChars.
    static constexpr qsizetype kKeptRowSizeChars = 256 * 1024;
    static qsizetype keptRowSizeChars();

protected:
    PLENDRA_LOOK_EVENTS(QListWidget)
    // Paints the viewport's background before the contents, in place of Qt's fill.
    bool viewportEvent(QEvent *e) override;
    // In a list that chooses one item, a press below the last item, where none is listed, keeps the
    // chosen item, and so does a Ctrl+click on it: Qt's own list would choose none and run the list's
    // Click with no item.
    void mousePressEvent(QMouseEvent *e) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event = nullptr) const override;

    // Makes the list hold `items` and choose nothing, as Clear and AddItem would, without events. Rows
    // that stay are kept, so when the list already follows the items' order (`before`), a refresh
    // that finds one name more inserts one row.
    void replaceItems(const QStringList &items, bool (*before)(const QString &, const QString &));

private:
    void selectionMoved();

    QAbstractItemDelegate *m_qtDelegate = nullptr; // the one Qt made for the list
    int m_lastIndex = -1;
    int m_newIndex = -1;
    int m_quiet = 0;
};

} // namespace plendra
