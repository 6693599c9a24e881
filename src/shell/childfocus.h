// Where the keyboard lands in a child window of the main window once it is activated (Ctrl+Tab, a click
// on its frame): on the control last focused in it, else on its first enabled, shown control in Tab
// order. The designer keeps its own rule: the page window itself takes the focus, which its keys need.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace plendra {

class ChildFocus : public QObject
{
public:
    // Made before the area holds any child window: it hears of each focus change before the frames
    // do, so it knows the control a click or a key chose before a frame hands the focus on.
    explicit ChildFocus(QMdiArea &area);

    // The control that takes the focus when the frame's window is activated; null when none can.
    QWidget *controlFor(QMdiSubWindow &frame) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMdiSubWindow *frameHolding(QWidget &control) const;
    void remember(QWidget *old, QWidget *now);
    void giveFocus(QMdiSubWindow *frame);

    QMdiArea &m_area;
    QHash<QMdiSubWindow *, QPointer<QWidget>> m_last;
    // A frame that took the focus from a click on it; it hands the focus on to a control of its choosing.
    QPointer<QMdiSubWindow> m_clicked;
};

} // namespace plendra
