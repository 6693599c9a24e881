#include "toolkit/accessiblefactory.h"

#include "toolkit/objectlayeraccessible.h"
#include "toolkit/objectlayers.h"
#include "toolkit/pageaccessible.h"
#include "toolkit/usercontrol.h"
#include "toolkit/usercontrolaccessible.h"

#include <QAccessible>

namespace plendra {

namespace {

QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    // Qt asks once per class of the object's ancestry; the first answer is taken.
    if (auto *layer = qobject_cast<ObjectLayer *>(object))
        return new ObjectLayerAccessible(layer);
    if (object && object->isWidgetType() &&
        object->findChild<ObjectLayers *>(QString(), Qt::FindDirectChildrenOnly))
        return new PageAccessible(static_cast<QWidget *>(object));
    auto *control = qobject_cast<UserControl *>(object);
    if (!control)
        return nullptr;
    QAccessibleInterface *face = control->createAccessible();
    if (face)
        control->setProperty(kAccessibleMade, true);
    return face;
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
