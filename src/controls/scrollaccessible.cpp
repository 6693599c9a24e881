/*
 * Builds the accessible object for a Scroll and fetches the caption anew on every name query,
 * holding no copy.
 */
#include "controls/scrollaccessible.h"

#include "controls/scroll.h"

namespace plendra {

ScrollAccessible::ScrollAccessible(Scroll *control) : UserControlAccessible(control, QAccessible::StaticText)
{
}

QString ScrollAccessible::name() const
{
    return static_cast<Scroll *>(widget())->Caption();
}

QAccessibleInterface *Scroll::createAccessible()
{
    return new ScrollAccessible(this);
}

} // namespace plendra
