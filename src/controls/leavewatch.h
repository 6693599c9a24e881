// The watch that tells a widget the pointer has left it, for controls whose hover the platform's leave
// event alone does not end (a button's hover ends when the window under the pointer is another one,
// found within 3 ms as the original's poll found it). The widgets watched in one window share one
// watch, and the widget under the pointer is asked for once for all of them: 3 ms after anything that
// may have changed it (the window saw the pointer move, enter, leave or press, or a watched widget
// left, hid or moved), and otherwise every 100 ms, so a pointer resting on a button costs next to
// nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class QWindow;

namespace plendra {

class LeaveWatch : public QObject
{
    Q_OBJECT
public:
    // Watches `widget` until the widget under the pointer is another one; `left` then runs, once. A
    // widget watched already keeps its place with the new `left`.
    static void watch(QWidget &widget, std::function<void()> left);
    // No longer watched; `left` does not run.
    static void forget(QWidget &widget);
    static bool watches(const QWidget &widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LeaveWatch(QWidget &window);
    static LeaveWatch *of(const QWidget &widget);

    struct Watched
    {
        QPointer<QWidget> widget;
        std::function<void()> left;
    };

    // The widget under the pointer may be another one now: asked for at the next tick.
    void mayHaveChanged();
    void ask();
    void stop();
    std::vector<Watched>::iterator find(const QWidget &widget);

    std::vector<Watched> m_watched;
    QTimer m_tick;  // 3 ms after a change
    QTimer m_check; // every 100 ms while any widget is watched
    QPointer<QWindow> m_window;
};

} // namespace plendra
