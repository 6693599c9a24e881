#include "support/clicks.h"

#include "toolkit/listview.h"
#include "toolkit/objectstack.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace plendra::test {

QWidget *widgetAt(QWidget &host, QPoint point, QPoint &local)
{
    // As the window does before it routes a press: a page's stack makes what it has pending first (what
    // it would make once the event loop runs).
    for (ObjectStack *stack : host.window()->findChildren<ObjectStack *>())
        QCoreApplication::sendPostedEvents(stack, QEvent::MetaCall);
    QWidget *w = host.childAt(point);
    if (!w)
        w = &host;
    local = w->mapFrom(&host, point);
    return w;
}

void clickAt(QWidget &host, QPoint point)
{
    QPoint local;
    QTest::mouseClick(widgetAt(host, point, local), Qt::LeftButton, {}, local);
}

void doubleClickAt(QWidget &host, QPoint point)
{
    // Each event goes where the platform would deliver it: to the widget that grabbed the pointer
    // (a drag started by the press), else to the topmost widget under the point. The plain press and
    // release come first, as a user's first click selects before the second one opens.
    const QPoint global = host.mapToGlobal(point);
    const auto target = [&](QPoint &local) {
        QWidget *w = QWidget::mouseGrabber();
        if (!w)
            return widgetAt(host, point, local);
        local = w->mapFromGlobal(global);
        return w;
    };
    QPoint local;
    QWidget *w = target(local);
    QTest::mousePress(w, Qt::LeftButton, {}, local);
    w = target(local);
    QTest::mouseRelease(w, Qt::LeftButton, {}, local);
    w = target(local);
    QTest::mouseDClick(w, Qt::LeftButton, {}, local);
    w = target(local);
    QTest::mouseRelease(w, Qt::LeftButton, {}, local);
}

void clickListViewItem(ListView &list, const QString &key)
{
    const std::optional<ListItem> item = list.Item(key);
    ASSERT_TRUE(item.has_value()) << key.toStdString();
    QListWidgetItem *w = list.item(item->Index - 1);
    list.scrollToItem(w);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(w).center());
}

} // namespace plendra::test
