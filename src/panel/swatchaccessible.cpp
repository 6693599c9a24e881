/*
 * Presents a colour swatch as a button whose press is a click at its middle.
 */
#include "panel/swatchaccessible.h"

#include <QWidget>

namespace plendra {

SwatchAccessible::SwatchAccessible(QWidget *swatch) : UserControlAccessible(swatch, QAccessible::Button) {}

void SwatchAccessible::press()
{
    clickLikeMouse(widget(), widget()->rect().center());
}

} // namespace plendra
