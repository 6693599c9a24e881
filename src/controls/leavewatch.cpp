/*
 * Runs a callback once the pointer is no longer over a widget, by comparing the widget under the
 * cursor with the watched ones. Callers register through static functions, which find or create a
 * watch object for the widget's window. Events seen by its filter start a short single-shot timer,
 * a slower repeating timer covers changes that send no event, and both end in the same check. The
 * timers stop when no widget is watched.
 */
#include "controls/leavewatch.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace plendra {

namespace {

constexpr int kTickMs = 3;
// The longest the widget under the pointer goes unasked while nothing says it changed: a widget raised
// or moved over a resting pointer sends no event to the window or to the watched widget.
constexpr int kCheckMs = 100;

const QString kWatchName = QStringLiteral("leaveWatch");

// Geometry and stacking events count too, since they can put another widget under a pointer that
// stays still.
bool pointerMayHaveMoved(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
    case QEvent::ParentChange:
    case QEvent::WindowStateChange:
        return true;
    default:
        return false;
    }
}

} // namespace

LeaveWatch::LeaveWatch(QWidget &window) : QObject(&window), m_window(window.windowHandle())
{
    setObjectName(kWatchName);
    m_tick.setInterval(kTickMs);
    m_tick.setSingleShot(true);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, &LeaveWatch::ask);
    m_check.setInterval(kCheckMs);
    connect(&m_check, &QTimer::timeout, this, &LeaveWatch::ask);
    // A window without a native handle gets no filter here; the watched widgets' own events and
    // the repeating check remain.
    if (m_window)
        m_window->installEventFilter(this);
}

LeaveWatch *LeaveWatch::of(const QWidget &widget)
{
    // The watch is found by name among the window's direct children, so one belonging to a nested
    // window is not taken for it.
    return widget.window()->findChild<LeaveWatch *>(kWatchName, Qt::FindDirectChildrenOnly);
}

std::vector<LeaveWatch::Watched>::iterator LeaveWatch::find(const QWidget &widget)
{
    return std::find_if(m_watched.begin(), m_watched.end(),
                        [&](const Watched &w) { return w.widget == &widget; });
}

void LeaveWatch::watch(QWidget &widget, std::function<void()> left)
{
    LeaveWatch *watch = of(widget);
    if (!watch)
        watch = new LeaveWatch(*widget.window());
    if (const auto known = watch->find(widget); known != watch->m_watched.end()) {
        known->left = std::move(left);
    } else {
        watch->m_watched.push_back({&widget, std::move(left)});
        widget.installEventFilter(watch);
    }
    // The pointer may have left before the watch began, and no event would tell of that.
    watch->mayHaveChanged();
    if (!watch->m_check.isActive())
        watch->m_check.start();
}

void LeaveWatch::forget(QWidget &widget)
{
    LeaveWatch *watch = of(widget);
    if (!watch)
        return;
    if (const auto known = watch->find(widget); known != watch->m_watched.end()) {
        watch->m_watched.erase(known);
        widget.removeEventFilter(watch);
    }
    if (watch->m_watched.empty())
        watch->stop();
}

bool LeaveWatch::watches(const QWidget &widget)
{
    LeaveWatch *watch = of(widget);
    return watch && std::any_of(watch->m_watched.begin(), watch->m_watched.end(),
                                [&](const Watched &w) { return w.widget == &widget; });
}

bool LeaveWatch::eventFilter(QObject *, QEvent *event)
{
    if (!m_watched.empty() && pointerMayHaveMoved(event->type()))
        mayHaveChanged();
    return false;
}

void LeaveWatch::mayHaveChanged()
{
    // A running tick is not restarted: during a stream of moves that would put the check off until
    // the pointer rested.
    if (!m_tick.isActive())
        m_tick.start();
}

void LeaveWatch::stop()
{
    m_tick.stop();
    m_check.stop();
}

void LeaveWatch::ask()
{
    // A QPointer turns null when its widget is destroyed. Such entries go without their callback,
    // before the loop below dereferences the rest.
    m_watched.erase(
        std::remove_if(m_watched.begin(), m_watched.end(), [](const Watched &w) { return !w.widget; }),
        m_watched.end());
    if (m_watched.empty()) {
        stop();
        return;
    }
    // Once for every widget watched.
    const QWidget *under = QApplication::widgetAt(QCursor::pos());
    std::vector<Watched> left;
    for (auto it = m_watched.begin(); it != m_watched.end();) {
        // The match is exact: a pointer over a child of the watched widget counts as having left
        // it.
        if (it->widget == under) {
            ++it;
            continue;
        }
        it->widget->removeEventFilter(this);
        left.push_back(std::move(*it));
        it = m_watched.erase(it);
    }
    if (m_watched.empty())
        stop();
    // Told after the watch is in order: a widget told may be watched again, or go.
    for (const Watched &w : left)
        if (w.widget)
            w.left();
}

} // namespace plendra
