#include "panel/swatchaccessible.h"

#include "panel/panelcontrols.h"

#include <QAccessible>
#include <QLabel>

namespace plendra {

namespace {

QAccessibleInterface *swatchInterface(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (!label || !label->property(panel::kSwatchProperty).toBool())
        return nullptr;
    return new SwatchAccessible(label);
}

} // namespace

SwatchAccessible::SwatchAccessible(QWidget *swatch) : UserControlAccessible(swatch, QAccessible::Button) {}

void SwatchAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(swatchInterface);
        return true;
    }();
    (void)installed;
}

void SwatchAccessible::press()
{
    clickLikeMouse(widget(), widget()->rect().center());
}

} // namespace plendra
