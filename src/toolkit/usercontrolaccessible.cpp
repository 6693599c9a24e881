/*
 * Answers an assistive client's questions about one widget, putting a name or description the host
 * set on it ahead of what the control supplies through its virtual hooks. Offering Press, running
 * it and giving its key all depend on pressable(), so a subclass describes a pressable control by
 * overriding the hooks and can leave the action methods alone. What is not decided here passes to
 * Qt's own widget face. Two static helpers turn a press into mouse events at a point inside the
 * control.
 */
#include "toolkit/usercontrolaccessible.h"

#include "toolkit/guardedaccessible.h"
#include "toolkit/stackedobjectaccessible.h"
#include "toolkit/usercontrol.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QMouseEvent>
#include <QWidget>

namespace plendra {

UserControlAccessible::UserControlAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QAccessibleInterface *UserControlAccessible::parent() const
{
    if (QAccessibleInterface *page = pageFaceOf(*widget()))
        return page;
    return QAccessibleWidget::parent();
}

QString UserControlAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? name() : own;
    }
    case QAccessible::Description: {
        const QString own = widget()->accessibleDescription();
        return own.isEmpty() ? description() : own;
    }
    case QAccessible::Accelerator:
        return accessKey();
    default:
        return QAccessibleWidget::text(t);
    }
}

QString UserControlAccessible::description() const
{
    return widget()->toolTip();
}

QAccessible::State UserControlAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    if (const auto *control = qobject_cast<const UserControl *>(widget()))
        s.defaultButton = control->ambientDisplayAsDefault();
    return s;
}

QStringList UserControlAccessible::actionNames() const
{
    if (!hasActions())
        return {};
    QStringList names;
    if (pressable())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void UserControlAccessible::doAction(const QString &actionName)
{
    // With actions off this returns before the base class is reached, so a SetFocus request does
    // nothing either.
    if (!hasActions())
        return;
    if (actionName == pressAction()) {
        // The guard runs it once the reader's call has returned (guardedaccessible.h).
        if (pressable())
            press();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList UserControlAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() && pressable() && !accessKey().isEmpty())
        return {accessKey()};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void UserControlAccessible::clickLikeMouse(QWidget *target, QPoint at)
{
    const QPointF local(at);
    const QPointF global(target->mapToGlobal(at));
    QMouseEvent down(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    // The last button argument is what is still held after the event: the left button for the
    // press, none for the release.
    QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

QPoint UserControlAccessible::clickablePoint(const QWidget *target)
{
    const QPoint centre = target->rect().center();
    const QRegion shape = target->mask();
    // A widget without a mask gives an empty region and takes its plain centre.
    if (shape.isEmpty() || shape.contains(centre))
        return centre;
    // A shaped control: the middle of its largest solid part.
    QRect best;
    // The region is walked as rectangles that do not overlap. With parts of 10 x 4 and 6 x 6, 40
    // beats 36; on equal areas the first one stays.
    for (const QRect &r : shape) {
        if (r.width() * r.height() > best.width() * best.height())
            best = r;
    }
    return best.center();
}

QString captionAsRead(const QString &caption)
{
    QString read;
    read.reserve(caption.size());
    // "Save && E&xit" reads "Save & Exit": the pair adds one "&", and the extra step skips its
    // second half, which would otherwise count as a key mark. A lone "&" at the very end is
    // dropped too.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&') {
            // "&&" is one "&"; a lone "&" marks the key and is not read.
            if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
                read += u'&';
                ++i;
            }
            continue;
        }
        read += caption.at(i);
    }
    return read;
}

} // namespace plendra
