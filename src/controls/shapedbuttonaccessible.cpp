/*
 * Answers name and press requests from the button itself at the time of each call, so a changed
 * caption or tool tip needs no update here.
 */
#include "controls/shapedbuttonaccessible.h"

#include "controls/shapedbutton.h"

namespace plendra {

ShapedButtonAccessible::ShapedButtonAccessible(ShapedButton *button)
    : UserControlAccessible(button, QAccessible::Button)
{
}

ShapedButton *ShapedButtonAccessible::button() const
{
    // The constructor accepts only a ShapedButton, so this downcast holds.
    return static_cast<ShapedButton *>(widget());
}

QString ShapedButtonAccessible::name() const
{
    const QString caption = button()->Caption();
    return caption.isEmpty() ? button()->toolTip() : caption;
}

void ShapedButtonAccessible::press()
{
    clickLikeMouse(button(), clickablePoint(button()));
}

QAccessibleInterface *ShapedButton::createAccessible()
{
    return new ShapedButtonAccessible(this);
}

} // namespace plendra
