// The accessible face of one of the program's own controls, made only when an assistive client asks.
// A control is one atomic object (its inner labels and layers are parts of its drawing, not children),
// with a role, a name and the states Qt derives from the widget; pressable kinds add Press.
#pragma once

#include <QAccessibleWidget>
#include <QPoint>
#include <QString>

namespace plendra {

class UserControlAccessible : public QAccessibleWidget
{
public:
    UserControlAccessible(QWidget *widget, QAccessible::Role role);

    // The page, for one of a page's objects.
    QAccessibleInterface *parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

protected:
    // The name when the host gave the widget none of its own.
    virtual QString name() const { return {}; }
    virtual QString description() const;
    // Kinds that can be pressed run press() for the Press action, which the guard lets through only while
    // enabled and in a window no modal window blocks (guardedaccessible.h); the press runs after the
    // action's call has returned.
    virtual bool pressable() const { return false; }
    virtual void press() {}
    // The access key in the form the platform shows it ("Alt+N"); empty when there is none.
    virtual QString accessKey() const { return {}; }
    // False for tools that take no part in the content: then not even SetFocus is offered.
    virtual bool hasActions() const { return true; }

    // A left press and release sent to target at point at: the path of a mouse click.
    static void clickLikeMouse(QWidget *target, QPoint at);
    // A point where a click on the widget lands on it (inside its shape, when it has one).
    static QPoint clickablePoint(const QWidget *target);
};

// The flag the factory sets on a control once a client has asked for its face; until then no change of
// the control is announced (announcing would make the face).
extern const char *const kAccessibleMade;

// A caption as the user reads it: the access-key "&" dropped, "&&" read as one "&".
QString captionAsRead(const QString &caption);

} // namespace plendra
