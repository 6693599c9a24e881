#include "toolkit/optionbutton.h"

#include "toolkit/controlevents.h"
#include "toolkit/frame.h"
#include "toolkit/manywidgets.h"

#include <QPaintEvent>

namespace plendra {

OptionButton::OptionButton(QWidget *parent)
    : QRadioButton(parent), Control(this),
      ControlLook(this, systemColor(SysButtonFace), systemColor(SysButtonText))
{
    events()->setClickOnRelease(false);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && events()->raising())
            emit events()->Click();
    });
    applyLook();
}

void OptionButton::setValue(bool on)
{
    if (on == isChecked())
        return;
    if (on) {
        setChecked(true);
        return;
    }
    // The selected button of a group can only be cleared with the group's rule lifted for a moment.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::paintEvent(QPaintEvent *e)
{
    // On a frame of its own colour the option shows the frame's ground, which the style shades: a fill
    // of the plain colour would stand out around it as a lighter box.
    const auto *frame = qobject_cast<const Frame *>(parentWidget());
    if (!frame || frame->BackColor() != BackColor())
        paintBackground(this, e->rect());
    QRadioButton::paintEvent(e);
}

void OptionButton::setAlignment(int alignment)
{
    m_alignment = alignment;
    setLayoutDirection(alignment == 1 ? Qt::RightToLeft : Qt::LeftToRight);
}

void OptionButton::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const OptionButton *>(&other);
    if (!o)
        return;
    setText(o->text());
    setAlignment(o->m_alignment);
    copyLookFrom(*o);
}

} // namespace plendra
