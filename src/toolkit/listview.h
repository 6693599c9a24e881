// A list view of items with a key, a text and an icon from an image list. ItemClick is raised with the
// key of the item the user clicks, or selects with the keyboard.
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
class ItemSizes;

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
    // Makes the list these items in their order (Index is not read), as emptying it and adding them
    // would: nothing is selected or current afterwards. Rows already there as wanted stay, and only the
    // run that differs is taken out and put in, so a list of thousands changed by one row costs little.
    // An item whose key an earlier one took is left out, the others go in, and the result is error
    // 35602.
    Status ReplaceItems(const std::vector<ListItem> &items);
    int ItemCount() const { return count(); }
    // By position from 1, or by key.
    std::optional<ListItem> Item(int index) const;
    std::optional<ListItem> Item(const QString &key) const;
    std::optional<ListItem> SelectedItem() const;
    // Makes the item with the key current and selected, raising no ItemClick; none with it changes nothing.
    void setCurrentKey(const QString &key);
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
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // What a replacement compares: a row as it was put in.
    struct Row
    {
        QString key, text, icon;
        qint64 iconSerial = 0; // the cache key of the icon it shows
    };
    static Row rowOf(const ListItem &item, const QIcon &icon);
    void knowRows();

    std::optional<ListItem> describe(const QListWidgetItem *item) const;
    QIcon iconFor(const QString &iconKey) const;
    void refreshIcons();

    void forgetRows(int first, int last);

    QHash<QString, QListWidgetItem *> m_keys; // the items by key, for a quick key test
    ItemSizes *m_sizes;
    // The rows as the last replacement left them, while nothing else changed them.
    std::vector<Row> m_rows;
    bool m_rowsKnown = true;
    bool m_replacing = false;
    QPointer<ImageList> m_icons;
    QPointer<ImageList> m_smallIcons;
    int m_view = 0;
};

} // namespace plendra
