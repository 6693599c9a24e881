// Making, showing and deleting widgets by the thousand, around Qt's paths that take square time.
#pragma once

#include <QWidget>
#include <vector>

class QAbstractScrollArea;

namespace plendra {

// Deletes the widgets, in their order, when control returns to the event loop, as `deleteLater` does
// for one; a widget deleted before then (with its parent) is skipped. Each deferred delete waits in
// Qt's list of posted events, and every event posted while they wait looks through that list: a
// page's worth of them made the next page's load square in its size.
void deleteTogetherLater(const std::vector<QWidget *> &widgets);

// Told after each of many widgets is made or shown. Every widget made or shown posts itself requests
// (to be polished, to lay out its parts, to be painted), and Qt looks through all the waiting events
// to merge each new request with an earlier one for the same widget: left waiting, a page's worth made
// its load square in its size. So every few widgets the waiting events are handled, as the event loop
// would, but paint requests are dropped: call `repaintWindows` once the widgets are all there.
// Only a pass over all the events takes the handled ones out of Qt's list (handling one kind leaves a
// hole for each); deferred deletes still wait for the event loop. Each round also asks that the heap
// the widgets grew be mapped in huge pages.
class EventRounds
{
public:
    void widgetDone();

private:
    int m_sinceHandled = 0;
};

// Runs now what the widget's timers of no delay would run at the next turn of the event loop. Such a
// timer asks for its work "as soon as the program is idle", and thousands of widgets shown in one go
// left thousands of them waiting; Qt finds a timer to stop by looking through all that wait, so the
// show and the turn of the event loop that ran them took square time in their number.
void runTimersOfNoDelay(QObject *object);
// The same for a scrolling view and its two scroll bars, which ask for a repaint that way whenever
// their range changes: called as the view is shown, after its first layout.
void runTimersOfNoDelay(QAbstractScrollArea *view);

// Drops the paint requests waiting and paints each visible window whole once.
void repaintWindows();

// Paints `area` of the widget's background as Qt's automatic fill would, without Qt counting the widget
// as opaque. After any change on a page Qt unites the rectangles of all the page's opaque objects
// before painting, which took most of a second for each click on a page of tens of thousands: the
// filled page objects paint their backgrounds with it as their paint begins (and so does every other
// filled widget in a widget process, see prepareWidgetProcess).
void paintBackground(QWidget *widget, const QRect &area);

} // namespace plendra
