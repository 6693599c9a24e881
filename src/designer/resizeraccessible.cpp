/*
 * Gives the resizer an accessible interface with the border role, created when Qt asks the widget
 * for one.
 */
#include "designer/resizeraccessible.h"

#include "designer/usercontrol1.h"

namespace plendra {

ResizerAccessible::ResizerAccessible(UserControl1 *resizer)
    : UserControlAccessible(resizer, QAccessible::Border)
{
}

QAccessibleInterface *UserControl1::createAccessible()
{
    return new ResizerAccessible(this);
}

} // namespace plendra
