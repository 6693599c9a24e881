#include "controls/linklabelaccessible.h"

#include "controls/innerlabel.h"
#include "controls/linklabel.h"

namespace plendra {

LinkLabelAccessible::LinkLabelAccessible(LinkLabel *link) : UserControlAccessible(link, QAccessible::Link) {}

LinkLabel *LinkLabelAccessible::link() const
{
    return static_cast<LinkLabel *>(widget());
}

QString LinkLabelAccessible::name() const
{
    return link()->Caption();
}

void LinkLabelAccessible::press()
{
    // The text takes the clicks; the rest of the control is its surface.
    InnerLabel *text = link()->Label1();
    clickLikeMouse(text, text->rect().center());
}

QAccessibleInterface *LinkLabel::createAccessible()
{
    return new LinkLabelAccessible(this);
}

} // namespace plendra
