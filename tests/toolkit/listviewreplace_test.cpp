// Replacing a list view's items where most rows stay: the list must end as one filled afresh would,
// whatever rows stayed, went or came, and whatever changed the rows in between.
#include "toolkit/imagelist.h"
#include "toolkit/listview.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

ListItem row(const char *key, const char *text, const char *icon = "m")
{
    return {QString::fromLatin1(key), QString::fromLatin1(text), QString::fromLatin1(icon)};
}

struct Lists
{
    ImageList icons;
    ListView changed, fresh;

    Lists()
    {
        QImage square(16, 16, QImage::Format_RGB32);
        square.fill(Qt::red);
        (void)icons.Add(QStringLiteral("m"), square);
        square.fill(Qt::blue);
        (void)icons.Add(QStringLiteral("l"), square);
        for (ListView *list : {&changed, &fresh}) {
            list->setIcons(&icons);
            list->setSmallIcons(&icons);
            list->setView(3);
            list->resize(200, 120);
            list->show();
        }
    }

    // The changed list against the fresh one filled with `items` at once.
    void expectSameAsFresh(const std::vector<ListItem> &items, const Status &status)
    {
        const Status freshStatus = fresh.ReplaceItems(items);
        EXPECT_EQ(status.ok(), freshStatus.ok());
        if (!status.ok() && !freshStatus.ok()) {
            EXPECT_EQ(status.error().number, freshStatus.error().number);
        }
        QCoreApplication::processEvents(); // both laid out
        ASSERT_EQ(changed.ItemCount(), fresh.ItemCount());
        for (int i = 1; i <= fresh.ItemCount(); ++i) {
            SCOPED_TRACE(i);
            const ListItem want = *fresh.Item(i), got = *changed.Item(i);
            EXPECT_EQ(got.Key, want.Key);
            EXPECT_EQ(got.Text, want.Text);
            EXPECT_EQ(got.Icon, want.Icon);
            EXPECT_EQ(changed.item(i - 1)->icon().cacheKey(), fresh.item(i - 1)->icon().cacheKey());
            EXPECT_EQ(changed.visualItemRect(changed.item(i - 1)), fresh.visualItemRect(fresh.item(i - 1)));
            if (!want.Key.isEmpty()) {
                ASSERT_TRUE(changed.Item(want.Key).has_value());
                EXPECT_EQ(changed.Item(want.Key)->Index, i);
            }
        }
        EXPECT_EQ(changed.currentRow(), -1);
        EXPECT_FALSE(changed.SelectedItem().has_value());
    }
};

const std::vector<ListItem> kBefore{row("c1", "Button 1"), row("c2", "Button 2"), row("l1", "Text", "l"),
                                    row("", "no key", ""), row("l2", "Hot Spot2", "l")};

TEST(ListViewReplace, EndsAsAListFilledAfreshWhateverStayed)
{
    const struct
    {
        const char *name;
        std::vector<ListItem> after;
        std::vector<const char *> gone; // keys no longer found
    } cases[] = {
        {"the same rows", kBefore, {}},
        {"one added at the end",
         {kBefore[0], kBefore[1], kBefore[2], kBefore[3], kBefore[4], row("c3", "B3")},
         {}},
        {"one added at the start",
         {row("c3", "B3"), kBefore[0], kBefore[1], kBefore[2], kBefore[3], kBefore[4]},
         {}},
        {"one added between",
         {kBefore[0], kBefore[1], row("c3", "B3"), kBefore[2], kBefore[3], kBefore[4]},
         {}},
        {"one taken out", {kBefore[0], kBefore[1], kBefore[3], kBefore[4]}, {"l1"}},
        {"a text made much longer",
         {kBefore[0], row("c2", "Button 2 with a caption far wider than the list"), kBefore[2], kBefore[3],
          kBefore[4]},
         {}},
        {"an icon changed", {kBefore[0], row("c2", "Button 2", "l"), kBefore[2], kBefore[3], kBefore[4]}, {}},
        {"a key moved to another row", {row("c2", "Button 1"), row("c1", "Button 2"), kBefore[2]}, {"l2"}},
        {"a later row taking a key that stays before it",
         {kBefore[0], kBefore[1], row("c1", "taken"), kBefore[2], kBefore[3], kBefore[4]},
         {}},
        // The rows between come before the row that stays at the end: they keep the key, it goes.
        {"a row between taking the key of a row that stays after it",
         {kBefore[0], kBefore[1], row("l2", "first with the key"), kBefore[2], kBefore[3], kBefore[4]},
         {}},
        {"all different", {row("w1", "Web1"), row("p1", "Photo1")}, {"c1", "c2", "l1", "l2"}},
        {"emptied", {}, {"c1", "c2", "l1", "l2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Lists lists;
        ASSERT_TRUE(lists.changed.ReplaceItems(kBefore).ok());
        QCoreApplication::processEvents();
        ASSERT_TRUE(lists.changed.selectKey(QStringLiteral("l1"))); // a row chosen that may stay
        const Status status = lists.changed.ReplaceItems(c.after);
        lists.expectSameAsFresh(c.after, status);
        for (const char *key : c.gone)
            EXPECT_FALSE(lists.changed.Item(QString::fromLatin1(key)).has_value()) << key;
    }
}

// Rows changed by the list widget's own functions between two replacements are not taken for the
// rows the last replacement left.
TEST(ListViewReplace, RowsChangedInBetweenAreReadAgain)
{
    Lists lists;
    ASSERT_TRUE(lists.changed.ReplaceItems(kBefore).ok());
    QCoreApplication::processEvents();
    // A wider text shows at its own size at once.
    std::vector<ListItem> wide = kBefore;
    wide[1].Text = QStringLiteral("Button 2 with a caption far wider than the list");
    lists.changed.item(1)->setText(wide[1].Text);
    ASSERT_TRUE(lists.fresh.ReplaceItems(wide).ok());
    QCoreApplication::processEvents();
    EXPECT_EQ(lists.changed.visualItemRect(lists.changed.item(1)),
              lists.fresh.visualItemRect(lists.fresh.item(1)));
    EXPECT_GT(lists.changed.visualItemRect(lists.changed.item(1)).width(), lists.changed.viewport()->width());
    delete lists.changed.takeItem(3);
    lists.changed.insertItem(0, QStringLiteral("inserted"));
    const Status status = lists.changed.ReplaceItems(kBefore);
    lists.expectSameAsFresh(kBefore, status);
}

// The list's rows after a change of its font are laid out at the new font's size.
TEST(ListViewReplace, AChangedFontLaysTheKeptRowsOutAgain)
{
    Lists lists;
    ASSERT_TRUE(lists.changed.ReplaceItems(kBefore).ok());
    QCoreApplication::processEvents();
    const int before = lists.changed.visualItemRect(lists.changed.item(0)).height();
    QFont big = lists.changed.QListWidget::font();
    big.setPointSize(big.pointSize() * 3);
    lists.changed.QListWidget::setFont(big);
    QCoreApplication::processEvents();
    EXPECT_GT(lists.changed.visualItemRect(lists.changed.item(0)).height(), before);
}

} // namespace
} // namespace plendra::test
