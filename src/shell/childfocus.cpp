#include "shell/childfocus.h"

#include "designer/form1.h"

#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace plendra {

namespace {

// A control of the main window itself (not of a drop-down or another window), shown and enabled.
bool canTakeFocus(const QWidget &control, const QWidget &mainWindow)
{
    return control.window() == &mainWindow && control.isVisible() && control.isEnabled();
}

} // namespace

ChildFocus::ChildFocus(QMdiArea &area) : QObject(&area), m_area(area)
{
    // Each frame is made on the area's viewport: watched from its making on.
    area.viewport()->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &ChildFocus::remember);
    connect(&area, &QMdiArea::subWindowActivated, this, &ChildFocus::giveFocus);
}

bool ChildFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(static_cast<QChildEvent *>(event)->child()))
            frame->installEventFilter(this);
    } else if (event->type() == QEvent::FocusIn) {
        // Tab passing through a frame goes on to the next control, which is the user's choice.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool tabbing = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        m_clicked = tabbing ? nullptr : qobject_cast<QMdiSubWindow *>(watched);
    }
    return false;
}

QMdiSubWindow *ChildFocus::frameHolding(QWidget &control) const
{
    for (QWidget *w = control.parentWidget(); w; w = w->parentWidget()) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(w); frame && frame->mdiArea() == &m_area) {
            QWidget *window = frame->widget();
            return window && window != &control && window->isAncestorOf(&control) ? frame : nullptr;
        }
    }
    return nullptr;
}

void ChildFocus::remember(QWidget *old, QWidget *now)
{
    if (!now || now->window() != m_area.window())
        return;
    QMdiSubWindow *frame = frameHolding(*now);
    if (!frame)
        return;
    if (old && old == m_clicked) {
        // The frame clicked handed the focus on to a control of its own choosing: the one to give is
        // the control last focused there.
        m_clicked = nullptr;
        giveFocus(frame);
        return;
    }
    if (!m_last.contains(frame))
        connect(frame, &QObject::destroyed, this, [this, frame] { m_last.remove(frame); });
    m_last.insert(frame, now);
}

QWidget *ChildFocus::controlFor(QMdiSubWindow &frame) const
{
    QWidget *window = frame.widget();
    QWidget *mainWindow = m_area.window();
    if (!window || !window->isEnabled())
        return nullptr;
    if (QWidget *last = m_last.value(&frame); last && window->isAncestorOf(last) &&
                                              last->focusPolicy() != Qt::NoFocus &&
                                              canTakeFocus(*last, *mainWindow))
        return last;
    // As Tab walks: controls that take the focus by Tab, a control's focus proxy in its place.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            !w->focusProxy() && canTakeFocus(*w, *mainWindow))
            return w;
    }
    return nullptr;
}

void ChildFocus::giveFocus(QMdiSubWindow *frame)
{
    if (!frame || qobject_cast<Form1 *>(frame->widget()))
        return;
    // Focus held outside the window (a bar's button when the program comes back to the front) stays.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != frame && !frame->isAncestorOf(focus))
        return;
    if (QWidget *control = controlFor(*frame); control && control != focus)
        control->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace plendra
