/*
 * Builds the shape control from two inner parts, a drawing primitive and a label stacked on top
 * that takes the mouse. The primitive-backed setters hand the value on first and report a change
 * only if it was accepted; the colours are reported at once. A resize fits the primitive, and the
 * label then copies its size. Settings travel through a PropertyBag, and copying from another
 * instance uses that same write and read, so the two must stay a matching pair.
 */
#include "controls/shaper.h"

#include "controls/storedvalues.h"
#include "toolkit/controlevents.h"
#include "toolkit/twips.h"

namespace plendra {

// Moves itself last, when both parts exist. The starting size of 1215 by 855 twips is 81 by 57
// pixels at 96 dpi, where a pixel is 15 twips.
Shaper::Shaper(QWidget *parent)
    : UserControl(parent, Face::Painted), m_shape(new ShapeFigure(this)), m_label(new InnerLabel(this))
{
    m_shape->setObjectName(QStringLiteral("Shape1"));
    m_label->setObjectName(QStringLiteral("Label1"));
    // Only the label's events are connected below, so a primitive on top would take the clicks and
    // this control would stay silent.
    m_label->raise();
    connect(m_label->events(), &ControlEvents::Click, this, &Shaper::Click);
    connect(m_label->events(), &ControlEvents::DblClick, this, &Shaper::DblClick);
    // Mouse arguments go to handlers by reference, as with every control of the program's own.
    connect(m_label->events(), &ControlEvents::MouseDown, this,
            [this](int button, int shift, float x, float y) { emit MouseDown(button, shift, x, y); });
    // The lambda's parameters are its own copies, which gives the reference signal something to
    // bind to. What a handler writes into them does not reach the label's event.
    connect(m_label->events(), &ControlEvents::MouseMove, this,
            [this](int button, int shift, float x, float y) { emit MouseMove(button, shift, x, y); });
    (void)Move(0, 0, 1215, 855);
}

// Properties

void Shaper::setForeColor(OleColor color)
{
    m_foreColor = color;
    propertyChanged(QStringLiteral("ForeColor"));
}

void Shaper::setEnabled(bool on)
{
    m_enabled = on;
    propertyChanged(QStringLiteral("Enabled"));
}

void Shaper::setFont(FontRef font)
{
    // A null font leaves the current one in place and reports nothing.
    if (!font)
        return;
    m_font = std::move(font);
    propertyChanged(QStringLiteral("Font"));
}

Status Shaper::setBackStyle(int style)
{
    Status s = m_shape->setBackStyle(style);
    if (s)
        propertyChanged(QStringLiteral("BackStyle"));
    return s;
}

Status Shaper::setBorderStyle(int style)
{
    Status s = m_shape->setBorderStyle(style);
    if (s)
        propertyChanged(QStringLiteral("BorderStyle"));
    return s;
}

Status Shaper::setBorderWidth(int width)
{
    Status s = m_shape->setBorderWidth(width);
    if (s)
        propertyChanged(QStringLiteral("BorderWidth"));
    return s;
}

void Shaper::setFillColor(OleColor color)
{
    m_shape->setFillColor(color);
    propertyChanged(QStringLiteral("FillColor"));
}

Status Shaper::setShape(int kind)
{
    Status s = m_shape->setShape(kind);
    // A refused kind returns here, so the primitive is neither fitted nor repainted for a shape it
    // did not take.
    if (!s)
        return s;
    propertyChanged(QStringLiteral("Shape"));
    fitShape();
    update();
    return s;
}

void Shaper::setBackColor(OleColor color)
{
    m_shape->setBackColor(color);
    propertyChanged(QStringLiteral("BackColor"));
}

void Shaper::setBorderColor(OleColor color)
{
    m_shape->setBorderColor(color);
    propertyChanged(QStringLiteral("BorderColor"));
}

// Surface

void Shaper::fitShape()
{
    // The control's twips as set, unless the widget was resized without them.
    const bool inStep = twipsToPixelSize(Width()) == width() && twipsToPixelSize(Height()) == height();
    (void)m_shape->Move(0, 0, inStep ? Width() : pixelsToTwips(width()),
                        inStep ? Height() : pixelsToTwips(height()));
}

void Shaper::UserControl_Resize()
{
    // The label reads its size from the primitive, so the primitive must be fitted first; in the
    // other order the label would keep the previous size. fitShape prefers the twips as set
    // because they are finer than pixels, and converting back from pixels would lose the
    // remainder.
    fitShape();
    (void)m_label->Move(0, 0, m_shape->Width(), m_shape->Height());
    update();
}

void Shaper::paintEvent(QPaintEvent *)
{
    // The primitive draws; the control's own surface is transparent.
}

// Stored settings

void Shaper::InitProperties()
{
    fitShape();
    m_foreColor = 0;
    m_enabled = false;
    // A copy, so later changes to this control's font do not alter the ambient one.
    m_font = ambientFont() ? ambientFont()->clone() : makeFont();
}

// Writes the fields and the primitive directly instead of going through this class's setters, so
// loading raises no propertyChanged from them.
void Shaper::ReadProperties(const PropertyBag &bag)
{
    using namespace stored;
    m_foreColor = readColor(bag, QStringLiteral("ForeColor"), 0);
    m_enabled = readBool(bag, QStringLiteral("Enabled"), false);
    m_font = readFont(bag, QStringLiteral("Font"), ambientFont());
    // A stored value the primitive refuses leaves that setting as it is; the rest still loads.
    (void)m_shape->setBackStyle(readInt(bag, QStringLiteral("BackStyle"), 0));
    (void)m_shape->setBorderStyle(readInt(bag, QStringLiteral("BorderStyle"), 1));
    (void)m_shape->setBorderWidth(readInt(bag, QStringLiteral("BorderWidth"), 1));
    m_shape->setFillColor(readColor(bag, QStringLiteral("FillColor"), 0));
    (void)m_shape->setShape(readInt(bag, QStringLiteral("Shape"), 0));
    m_shape->setBackColor(readColor(bag, QStringLiteral("BackColor"), systemColor(SysWindow)));
    m_shape->setBorderColor(readColor(bag, QStringLiteral("BorderColor"), 0));
}

// The defaults given here equal the fallbacks in ReadProperties, such as 1 for BorderStyle and
// BorderWidth. Change them in pairs, or a setting left out as default would load as another value.
void Shaper::WriteProperties(PropertyBag &bag) const
{
    using namespace stored;
    writeColor(bag, QStringLiteral("ForeColor"), m_foreColor, 0);
    bag.write(QStringLiteral("Enabled"), m_enabled, false);
    writeFont(bag, QStringLiteral("Font"), m_font, ambientFont());
    bag.write(QStringLiteral("BackStyle"), int(BackStyle()), 0);
    bag.write(QStringLiteral("BorderStyle"), int(BorderStyle()), 1);
    bag.write(QStringLiteral("BorderWidth"), int(BorderWidth()), 1);
    writeColor(bag, QStringLiteral("FillColor"), FillColor(), 0);
    bag.write(QStringLiteral("Shape"), int(Shape()), 0);
    writeColor(bag, QStringLiteral("BackColor"), BackColor(), systemColor(SysWindow));
    writeColor(bag, QStringLiteral("BorderColor"), BorderColor(), 0);
}

void Shaper::copySettingsFrom(const Control &other)
{
    UserControl::copySettingsFrom(other);
    const auto *source = dynamic_cast<const Shaper *>(&other);
    // Another kind of control passes on only what the base class copies.
    if (!source)
        return;
    // Must come before the write and read. WriteProperties leaves out a font that equals the
    // source's ambient font, and ReadProperties then falls back on this control's ambient font, so
    // the two have to agree.
    setAmbientFont(source->ambientFont());
    PropertyBag bag;
    source->WriteProperties(bag);
    ReadProperties(bag);
}

} // namespace plendra
