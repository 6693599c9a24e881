#include "support/clicks.h"

#include <QTest>
#include <QWidget>

namespace plendra::test {

QWidget *widgetAt(QWidget &host, QPoint point, QPoint &local)
{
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
    QPoint local;
    QWidget *w = widgetAt(host, point, local);
    QTest::mouseDClick(w, Qt::LeftButton, {}, local);
    QTest::mouseRelease(w, Qt::LeftButton, {}, local);
}

} // namespace plendra::test
