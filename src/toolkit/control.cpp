#include "toolkit/control.h"

#include "toolkit/controlevents.h"
#include "toolkit/controllook.h"
#include "toolkit/objectstack.h"
#include "toolkit/twips.h"

#include <QCursor>
#include <QMdiSubWindow>
#include <QRegion>
#include <QWidget>

namespace plendra {

Control::Control(QWidget *self) : m_self(self)
{
    // A press on a control belongs to that control alone, never also to the window or frame under it.
    self->setAttribute(Qt::WA_NoMousePropagation);
    const QRect g = self->geometry();
    m_left = pixelsToTwips(g.x());
    m_top = pixelsToTwips(g.y());
    m_width = pixelsToTwips(g.width());
    m_height = pixelsToTwips(g.height());
}

Control::~Control()
{
    delete m_events;
}

ControlEvents *Control::events() const
{
    if (!m_events)
        m_events = new ControlEvents(m_self);
    return m_events;
}

QString Control::Name() const
{
    return m_self->objectName();
}

void Control::applyGeometry()
{
    // A window in a sub-window's frame is laid out by the frame, below its title bar: placed here it
    // would cover the title bar until the frame next changed size. Such a window sizes its frame in
    // twipsGeometryChanged.
    auto *frame = qobject_cast<QMdiSubWindow *>(m_self->parentWidget());
    if (!frame || frame->widget() != m_self)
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

void Control::setReaderName(const QString &name)
{
    m_self->setAccessibleName(name);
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
    const QWidget *parent = m_self->parentWidget();
    ObjectStack *stack = ObjectStack::of(*m_self);
    if (!stack && parent)
        stack = ObjectStack::ofPage(*parent);
    if (stack) {
        if (position == 0)
            stack->bringToFront(*m_self);
        else
            stack->sendToBack(*m_self);
        return;
    }
    if (position == 0) {
        // A control just made is already in front: Qt's raise would still search every sibling, twice.
        if (parent && parent->children().constLast() == m_self)
            return;
        m_self->raise();
    } else {
        m_self->lower();
    }
}

void Control::setShape(const QRegion &shape)
{
    if (shape.isEmpty())
        m_self->clearMask();
    else
        m_self->setMask(shape);
    ObjectStack::reshaped(*m_self);
}

void Control::setPressThrough(bool through)
{
    m_self->setAttribute(Qt::WA_TransparentForMouseEvents, through);
    ObjectStack::reshaped(*m_self);
}

void Control::copySettingsFrom(const Control &other)
{
    m_left = other.m_left;
    m_top = other.m_top;
    m_width = other.m_width;
    m_height = other.m_height;
    m_tag = other.m_tag;
    m_dragMode = other.m_dragMode;
    // A new element has most settings as the template already; only what differs is written.
    if (other.m_mousePointer != m_mousePointer)
        setMousePointer(other.m_mousePointer);
    if (other.ToolTipText() != ToolTipText())
        setToolTipText(other.ToolTipText());
    if (other.Enabled() != Enabled())
        m_self->setEnabled(other.Enabled());
    // Standard controls copy their colours and font objects themselves; others take the template's
    // widget font and palette where it has its own.
    if (!dynamic_cast<const ControlLook *>(this)) {
        if (other.m_self->testAttribute(Qt::WA_SetFont))
            m_self->setFont(other.m_self->font());
        if (other.m_self->testAttribute(Qt::WA_SetPalette))
            m_self->setPalette(other.m_self->palette());
    }
    applyGeometry();
}

} // namespace plendra
