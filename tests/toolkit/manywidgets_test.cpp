// Scrolling views made on a page as a page is read (given their rows, then their font, while hidden)
// still show and scroll their content once shown.
#include "toolkit/listbox.h"
#include "toolkit/richtextbox.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace plendra::test {
namespace {

TEST(ManyWidgets, ListsAndRichTextsMadeHiddenShowAndScroll)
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
    list->show();
    text->show();
    QApplication::processEvents();

    // The rows and lines need their scroll bars.
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());
    ASSERT_TRUE(list->setListIndex(49).ok());
    list->scrollToItem(list->item(49));
    EXPECT_EQ(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
}

} // namespace
} // namespace plendra::test
