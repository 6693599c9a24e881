/*
 * Exposes the gradient label to assistive clients as static text; its name is read from the live
 * caption on each query, not stored.
 */
#include "controls/gradientlabelaccessible.h"

#include "controls/gradientlabel.h"

namespace plendra {

GradientLabelAccessible::GradientLabelAccessible(GradientLabel *control)
    : UserControlAccessible(control, QAccessible::StaticText)
{
}

QString GradientLabelAccessible::name() const
{
    return static_cast<GradientLabel *>(widget())->Caption();
}

QAccessibleInterface *GradientLabel::createAccessible()
{
    return new GradientLabelAccessible(this);
}

} // namespace plendra
