// A list view of items with a key, a text and an icon from an image list. ItemClick is raised with the
// key of the item the user clicks.
#pragma once

#include "system/result.h"
#include "toolkit/control.h"
#include "toolkit/controllook.h"
#include "toolkit/imagelist.h"
#include "toolkit/listitem.h"

#include <QHash>
#include <QListWidget>
#include <QPointer>
#include <optional>
#include <vector>

namespace plendra {

class ImageList;

class ListView : public QListWidget, public Control, public ControlLook
{
    Q_OBJECT
public:
    explicit ListView(QWidget *parent = nullptr);
    ~ListView() override;

    using ControlLook::setFont;
    using QListWidget::setFont;

    // Adds an item at the end. A key that is taken is error 35602 and adds nothing; an empty key is
    // allowed any number of times. The icon is an image list key, or a position (from 1) as a number.
    Status AddItem(const QString &key, const QString &text, const QString &iconKey = {});
    Status AddItem(const QString &key, const QString &text, int iconPosition);
    // Inserts an item so that it becomes item `position` (from 1; one past the end appends). A position
    // outside that range is error 35600 and a taken key error 35602; neither adds anything.
    Status InsertItem(int position, const QString &key, const QString &text, const QString &iconKey = {});
    void ClearItems();
    // Empties the list and adds these items in their order (Index is not read) as one insertion, so a
    // view lays the rows out once. An item whose key an earlier one took is left out, the others go
    // in, and the result is error 35602.
    Status ReplaceItems(const std::vector<ListItem> &items);
    int ItemCount() const { return count(); }
    // By position from 1, or by key.
    std::optional<ListItem> Item(int index) const;
    std::optional<ListItem> Item(const QString &key) const;
    std::optional<ListItem> SelectedItem() const;
    // Chooses the item with this key; false when there is none.
    bool selectKey(const QString &key);

    ImageList *Icons() const { return m_icons; }
    void setIcons(ImageList *list);
    ImageList *SmallIcons() const { return m_smallIcons; }
    void setSmallIcons(ImageList *list);
    // 0 large icons, 1 small icons, 2 list, 3 report (shown as a list).
    int View() const { return m_view; }
    void setView(int view);

signals:
    void ItemClick(const QString &key);

protected:
    PLENDRA_LOOK_EVENTS(QListWidget)

private:
    std::optional<ListItem> describe(const QListWidgetItem *item) const;
    QIcon iconFor(const QString &iconKey) const;
    void refreshIcons();

    void forgetRows(int first, int last);

    QHash<QString, QListWidgetItem *> m_keys; // the items by key, for a quick key test
    QPointer<ImageList> m_icons;
    QPointer<ImageList> m_smallIcons;
    int m_view = 0;
};

} // namespace plendra
