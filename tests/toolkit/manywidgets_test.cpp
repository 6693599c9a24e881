// Scrolling views shown by the thousand: each leaves none of the timers of no delay that Qt looks
// through to stop any timer, and still shows and scrolls its content.
#include "toolkit/listbox.h"
#include "toolkit/richtextbox.h"

#include <QAbstractEventDispatcher>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

int timersOfNoDelay(QObject *object)
{
    int n = 0;
    for (const auto &timer : QAbstractEventDispatcher::instance()->registeredTimers(object))
        n += timer.interval == 0;
    return n;
}

int timersOfNoDelay(QAbstractScrollArea &view)
{
    return timersOfNoDelay(static_cast<QObject *>(&view)) + timersOfNoDelay(view.horizontalScrollBar()) +
           timersOfNoDelay(view.verticalScrollBar());
}

TEST(ManyWidgets, ShownListsAndRichTextsLeaveNoTimersOfNoDelayAndStillScroll)
{
    QWidget page;
    page.resize(400, 300);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto *list = new ListBox(&page);
    auto *text = new RichTextBox(&page);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(list->AddItem(QStringLiteral("row %1").arg(i)).ok());
    text->setText(QStringLiteral("line\r\n").repeated(50));
    list->setGeometry(0, 0, 150, 100);
    text->setGeometry(200, 0, 150, 100);
    // As a page is read: a hidden list given its rows, then its font.
    list->setFontSize(12);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(timersOfNoDelay(*list), 0);
    list->show();
    text->show();

    EXPECT_EQ(timersOfNoDelay(*list), 0);
    EXPECT_EQ(timersOfNoDelay(*text), 0);
    // Laid out as the event loop would have: the rows and lines need their scroll bars.
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    QApplication::processEvents();
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());
    ASSERT_TRUE(list->setListIndex(49).ok());
    list->scrollToItem(list->item(49));
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
}

} // namespace
} // namespace plendra::test
