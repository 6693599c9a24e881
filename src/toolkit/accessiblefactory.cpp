#include "toolkit/accessiblefactory.h"

#include "toolkit/objectstack.h"
#include "toolkit/pageaccessible.h"
#include "toolkit/stackedobjectaccessible.h"
#include "toolkit/usercontrol.h"
#include "toolkit/usercontrolaccessible.h"

#include <QAccessible>

namespace plendra {

namespace {

QAccessibleInterface *ownFace(QObject *object)
{
    auto *control = qobject_cast<UserControl *>(object);
    if (!control)
        return nullptr;
    QAccessibleInterface *face = control->createAccessible();
    if (face)
        control->setProperty(kAccessibleMade, true);
    return face;
}

QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    // Qt asks once per class of the object's ancestry; the first answer is taken.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (ObjectStack::of(*widget)) {
        // The object's one face, with the page as its parent.
        if (QAccessibleInterface *face = ownFace(object))
            return face;
        return stackedObjectFace(*widget);
    }
    if (ObjectStack::ofPage(*widget))
        return new PageAccessible(widget);
    return ownFace(object);
}

} // namespace

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    (void)installed;
}

} // namespace plendra
