#include "toolkit/manywidgets.h"

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimerEvent>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace plendra {

namespace {

class DeletedTogether : public QObject
{
public:
    explicit DeletedTogether(const std::vector<QWidget *> &widgets)
        : m_widgets(widgets.begin(), widgets.end())
    {
    }
    ~DeletedTogether() override
    {
        for (const QPointer<QWidget> &widget : m_widgets)
            delete widget.data();
    }

private:
    std::vector<QPointer<QWidget>> m_widgets;
};

// Widgets made or shown between two rounds of their waiting events.
constexpr int kWidgetsPerRound = 64;

// Asks the kernel to map what the C library's heap grew by since the last call in huge pages (2 MB,
// not 4 KB). A page of tens of thousands of objects makes hundreds of megabytes of small blocks, and
// the first touch of each 4 KB page, one fault each, took a sixth of its load. What the heap held
// before the first call is left as it is.
void adviseHugePagesForNewHeap()
{
    static uintptr_t advisedEnd = 0;
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    if (advisedEnd == 0 || end < advisedEnd) {
        advisedEnd = end;
        return;
    }
    if (end == advisedEnd)
        return;
    const auto pageSize = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t from = advisedEnd & ~(pageSize - 1);
    (void)madvise(reinterpret_cast<void *>(from), end - from, MADV_HUGEPAGE);
    advisedEnd = end;
}

} // namespace

void deleteTogetherLater(const std::vector<QWidget *> &widgets)
{
    if (!widgets.empty())
        (new DeletedTogether(widgets))->deleteLater();
}

void EventRounds::widgetDone()
{
    if (++m_sinceHandled < kWidgetsPerRound)
        return;
    m_sinceHandled = 0;
    adviseHugePagesForNewHeap();
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents();
}

void runTimersOfNoDelay(QObject *object)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(object->thread());
    if (!dispatcher)
        return;
    for (const QAbstractEventDispatcher::TimerInfo &timer : dispatcher->registeredTimers(object))
        if (timer.interval == 0) {
            QTimerEvent due(timer.timerId);
            QCoreApplication::sendEvent(object, &due);
        }
}

void runTimersOfNoDelay(QAbstractScrollArea *view)
{
    runTimersOfNoDelay(static_cast<QObject *>(view));
    runTimersOfNoDelay(view->horizontalScrollBar());
    runTimersOfNoDelay(view->verticalScrollBar());
}

void repaintWindows()
{
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->update();
}

void paintBackground(QWidget *widget, const QRect &area)
{
    QPainter painter(widget);
    painter.fillRect(area, widget->palette().brush(widget->backgroundRole()));
}

} // namespace plendra
