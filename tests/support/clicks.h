// Clicks sent where the user's would land: on the topmost widget under a point of a host window.
#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace plendra {
class ListView;
}

namespace plendra::test {

// The topmost widget under `point` (host coordinates), and the point in its own coordinates.
QWidget *widgetAt(QWidget &host, QPoint point, QPoint &local);
void clickAt(QWidget &host, QPoint point);
// A double-click as the platform sends it: press, release, double-click press, release, each to the
// widget that takes it (a pointer grab wins over the widget under the point).
void doubleClickAt(QWidget &host, QPoint point);
// A click on the item of a list view with the key `key`, scrolled into view first; a key the list does
// not hold fails the test.
void clickListViewItem(ListView &list, const QString &key);

} // namespace plendra::test
