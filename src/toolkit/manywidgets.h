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

// Told after each of many widgets is made or shown. Every widget made or shown posts itself requests
// (to be polished, to lay out its parts), and Qt looks through all the waiting events to merge each
// new request with an earlier one for the same widget: left waiting, a page's worth made its load
// square in its size. So every few widgets the waiting events of every window are handled, as the
// event loop would.
class EventRounds
{
public:
    void widgetDone();

private:
    int m_sinceHandled = 0;
};

// Paints `area` of the widget's background as Qt's automatic fill would, without Qt counting the widget
// as opaque. After any change on a page Qt unites the rectangles of all the page's opaque objects
// before painting, which took most of a second for each click on a page of tens of thousands: the
// filled page objects paint their backgrounds with it as their paint begins.
void paintBackground(QWidget *widget, const QRect &area);

} // namespace plendra
