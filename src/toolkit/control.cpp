#include "toolkit/control.h"

#include "toolkit/controlevents.h"
#include "toolkit/twips.h"

#include <QCursor>
#include <QWidget>

namespace plendra {

Control::Control(QWidget *self) : m_self(self), m_events(new ControlEvents(self))
{
    // A press on a control belongs to that control alone, never also to the window or frame under it.
    self->setAttribute(Qt::WA_NoMousePropagation);
    const QRect g = self->geometry();
    m_left = pixelsToTwips(g.x());
    m_top = pixelsToTwips(g.y());
    m_width = pixelsToTwips(g.width());
    m_height = pixelsToTwips(g.height());
}

Control::~Control() = default;

QString Control::Name() const
{
    return m_self->objectName();
}

void Control::applyGeometry()
{
    m_self->setGeometry(twipsToPixelPos(m_left), twipsToPixelPos(m_top), twipsToPixelSize(m_width),
                        twipsToPixelSize(m_height));
    twipsGeometryChanged();
}

void Control::setLeft(float twips)
{
    m_left = twips;
    applyGeometry();
}

void Control::setTop(float twips)
{
    m_top = twips;
    applyGeometry();
}

Status Control::setWidth(float twips)
{
    if (twips < 0)
        return errors::invalidProperty(Name());
    m_width = twips;
    applyGeometry();
    return {};
}

Status Control::setHeight(float twips)
{
    if (twips < 0)
        return errors::invalidProperty(Name());
    m_height = twips;
    applyGeometry();
    return {};
}

Status Control::Move(float left, float top, float width, float height)
{
    if ((width != kKeep && width < 0) || (height != kKeep && height < 0))
        return errors::invalidProperty(Name());
    m_left = left;
    if (top != kKeep)
        m_top = top;
    if (width != kKeep)
        m_width = width;
    if (height != kKeep)
        m_height = height;
    applyGeometry();
    return {};
}

bool Control::Visible() const
{
    return !m_self->isHidden();
}

bool Control::Enabled() const
{
    return !m_self->testAttribute(Qt::WA_ForceDisabled);
}

QString Control::ToolTipText() const
{
    return m_self->toolTip();
}

void Control::setToolTipText(const QString &text)
{
    m_self->setToolTip(text);
}

static Qt::CursorShape cursorFor(int pointer)
{
    switch (pointer) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    case 99:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void Control::setMousePointer(int pointer)
{
    m_mousePointer = pointer;
    if (pointer == 0)
        m_self->unsetCursor();
    else
        m_self->setCursor(cursorFor(pointer));
}

void Control::ZOrder(int position)
{
    if (position == 0)
        m_self->raise();
    else
        m_self->lower();
}

void Control::copySettingsFrom(const Control &other)
{
    m_left = other.m_left;
    m_top = other.m_top;
    m_width = other.m_width;
    m_height = other.m_height;
    m_tag = other.m_tag;
    m_dragMode = other.m_dragMode;
    setMousePointer(other.m_mousePointer);
    setToolTipText(other.ToolTipText());
    m_self->setEnabled(other.Enabled());
    m_self->setFont(other.m_self->font());
    m_self->setPalette(other.m_self->palette());
    applyGeometry();
}

} // namespace plendra
