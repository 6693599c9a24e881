// Making and deleting widgets by the thousand, and the background painting of page objects.
#pragma once

#include <QWidget>
#include <vector>

namespace plendra {

// Deletes the widgets, in their order, when control returns to the event loop, as `deleteLater` does
// for one; a widget deleted before then (with its parent) is skipped. Each deferred delete waits in
// Qt's list of posted events, and every event posted while they wait looks through that list: a
// page's worth of them made the next page's load square in its size.
void deleteTogetherLater(const std::vector<QWidget *> &widgets);

// Paints `area` of the widget's background as Qt's automatic fill would, without Qt counting the widget
// as opaque. After any change on a page Qt unites the rectangles of all the page's opaque objects
// before painting, which took most of a second for each click on a page of tens of thousands: the
// filled page objects paint their backgrounds with it as their paint begins.
void paintBackground(QWidget *widget, const QRect &area);

} // namespace plendra
