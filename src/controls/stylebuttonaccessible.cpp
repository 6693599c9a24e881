#include "controls/stylebuttonaccessible.h"

#include "controls/stylebutton.h"

#include <QKeySequence>

namespace plendra {

StyleButtonAccessible::StyleButtonAccessible(StyleButton *button)
    : UserControlAccessible(button, QAccessible::Button)
{
}

StyleButton *StyleButtonAccessible::button() const
{
    return static_cast<StyleButton *>(widget());
}

QString StyleButtonAccessible::name() const
{
    const QString read = captionAsRead(button()->Caption());
    // The bars' picture-only buttons say what they do in their tool tip.
    return read.isEmpty() ? button()->toolTip() : read;
}

void StyleButtonAccessible::press()
{
    // The button's own Enabled can differ from the widget's while a host switches it.
    if (button()->Enabled())
        clickLikeMouse(button(), clickablePoint(button()));
}

QString StyleButtonAccessible::accessKey() const
{
    const QString key = button()->AccessKeys();
    if (key.isEmpty())
        return {};
    return QKeySequence::mnemonic(QStringLiteral("&") + key).toString(QKeySequence::NativeText);
}

QAccessibleInterface *StyleButton::createAccessible()
{
    return new StyleButtonAccessible(this);
}

} // namespace plendra
