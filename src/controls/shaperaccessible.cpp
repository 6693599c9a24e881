/*
 * Gives the shape control the Graphic role for assistive clients and leaves the rest to the base
 * class.
 */
#include "controls/shaperaccessible.h"

#include "controls/shaper.h"

namespace plendra {

ShaperAccessible::ShaperAccessible(Shaper *shaper) : UserControlAccessible(shaper, QAccessible::Graphic) {}

QAccessibleInterface *Shaper::createAccessible()
{
    return new ShaperAccessible(this);
}

} // namespace plendra
