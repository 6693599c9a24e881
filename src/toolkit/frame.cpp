#include "toolkit/frame.h"

namespace plendra {

Frame::Frame(QWidget *parent)
    : QGroupBox(parent), Control(this),
      ControlLook(this, systemColor(SysButtonFace), systemColor(SysButtonText))
{
    setAutoFillBackground(true);
    applyLook();
}

void Frame::setBorderStyle(int style)
{
    m_borderStyle = style;
    update();
}

void Frame::paintEvent(QPaintEvent *event)
{
    // A frame without border draws neither its line nor its caption, only its background.
    if (m_borderStyle != 0)
        QGroupBox::paintEvent(event);
}

void Frame::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const Frame *>(&other);
    if (!o)
        return;
    setTitle(o->title());
    setBorderStyle(o->m_borderStyle);
    copyLookFrom(*o);
}

} // namespace plendra
