// GradientLabel's properties, stored settings and mouse events; its painting is in gradientlabelpaint.cpp.
#include "controls/gradientlabel.h"

#include "controls/storedvalues.h"
#include "toolkit/keys.h"
#include "toolkit/twips.h"

#include <QHash>
#include <QMouseEvent>
#include <limits>

namespace plendra {

namespace {

namespace key {
// Each name serves as the key in the property bag, as the name reported by changed() and, where
// there is a help text, as the key in memberDescription(). Altering a string makes settings stored
// under the old one read as their defaults.
const QString GradientType = QStringLiteral("GradientType");
const QString Caption = QStringLiteral("Caption");
const QString Fount = QStringLiteral("Fount");
const QString CaptionColour = QStringLiteral("CaptionColour");
// Indexed like m_colour, from zero: Colour1 is entry 0 and Colour4 entry 3.
const QString Colour[4] = {QStringLiteral("Colour1"), QStringLiteral("Colour2"), QStringLiteral("Colour3"),
                           QStringLiteral("Colour4")};
const QString LabelType = QStringLiteral("LabelType");
const QString CaptionAlignment = QStringLiteral("CaptionAlignment");
const QString BorderStyle = QStringLiteral("BorderStyle");
const QString HighlightColour = QStringLiteral("HighlightColour");
const QString HighlightDKColour = QStringLiteral("HighlightDKColour");
const QString ShadowColour = QStringLiteral("ShadowColour");
const QString ShadowDKColour = QStringLiteral("ShadowDKColour");
const QString FlatBorderColour = QStringLiteral("FlatBorderColour");
const QString TextShadowColour = QStringLiteral("TextShadowColour");
const QString TextShadow = QStringLiteral("TextShadow");
const QString TextShadowYOffset = QStringLiteral("TextShadowYOffset");
const QString TextShadowXOffset = QStringLiteral("TextShadowXOffset");
} // namespace key

namespace defaults {
// Used by InitProperties, ReadProperties and WriteProperties alike, so a new label and one read
// from an empty bag get the same values. The member initialisers in the class repeat these numbers
// and have to change with them.
constexpr OleColor CaptionColour = 0xFFFFFF;
constexpr OleColor Colour[4] = {0, 0xFF0000, 0xFFFF, 255};
constexpr OleColor HighlightColour = 0x80000014;
constexpr OleColor HighlightDKColour = 0x80000016;
constexpr OleColor ShadowColour = 0x80000010;
constexpr OleColor ShadowDKColour = 0x80000015;
constexpr qint16 ShadowOffset = 2;
} // namespace defaults

// Both ends are allowed: 32767 passes and 32768 does not. It has to be asked before the cast to
// qint16, which would turn 40000 into -25536.
bool fitsShort(int v)
{
    return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
}

} // namespace

// The ambient font is cloned so that the label starts with a font object of its own. The caption
// stays empty until InitProperties or ReadProperties fills it.
GradientLabel::GradientLabel(QWidget *parent) : UserControl(parent), m_fount(ambientFont()->clone())
{
    // Every pixel is painted: Qt paints nothing the label covers.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

GradientLabel::~GradientLabel() = default;

// The common end of the setters. The member has to be stored before this is called, because the
// repaint works from the members. Nothing compares old and new values, so setting the same value
// again also reports and repaints.
void GradientLabel::changed(const QString &name)
{
    propertyChanged(name);
    PaintGradient();
}

// The number is stored without a range check, as in the setters for label type, alignment and
// border style. It reads back as it was given, and the painting decides what an unknown value
// looks like.
void GradientLabel::setGradientType(int type)
{
    m_gradientType = type;
    changed(key::GradientType);
}

void GradientLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    changed(key::Caption);
}

// A null font is refused before anything changes, so the old font stays and nothing is reported or
// painted. An accepted font is held as passed, not cloned as in the constructor, so the caller and
// the label can share one object.
Status GradientLabel::setFount(FontRef fount)
{
    if (!fount)
        return errors::invalidProperty(Name());
    m_fount = std::move(fount);
    changed(key::Fount);
    return {};
}

void GradientLabel::setCaptionColour(OleColor colour)
{
    m_captionColour = colour;
    changed(key::CaptionColour);
}

// The property numbers start at one and the array at zero, so this setter and the three after it
// use the number less one for both the value and its key.
void GradientLabel::setColour1(OleColor colour)
{
    m_colour[0] = colour;
    changed(key::Colour[0]);
}

void GradientLabel::setColour2(OleColor colour)
{
    m_colour[1] = colour;
    changed(key::Colour[1]);
}

void GradientLabel::setColour3(OleColor colour)
{
    m_colour[2] = colour;
    changed(key::Colour[2]);
}

void GradientLabel::setColour4(OleColor colour)
{
    m_colour[3] = colour;
    changed(key::Colour[3]);
}

void GradientLabel::setLabelType(int type)
{
    m_labelType = type;
    changed(key::LabelType);
}

void GradientLabel::setCaptionAlignment(int alignment)
{
    m_captionAlignment = alignment;
    changed(key::CaptionAlignment);
}

void GradientLabel::setBorderStyle(int style)
{
    m_borderStyle = style;
    changed(key::BorderStyle);
}

void GradientLabel::setHighlightColour(OleColor colour)
{
    m_highlightColour = colour;
    changed(key::HighlightColour);
}

void GradientLabel::setHighlightDKColour(OleColor colour)
{
    m_highlightDKColour = colour;
    changed(key::HighlightDKColour);
}

void GradientLabel::setShadowColour(OleColor colour)
{
    m_shadowColour = colour;
    changed(key::ShadowColour);
}

void GradientLabel::setShadowDKColour(OleColor colour)
{
    m_shadowDKColour = colour;
    changed(key::ShadowDKColour);
}

void GradientLabel::setFlatBorderColour(OleColor colour)
{
    m_flatBorderColour = colour;
    changed(key::FlatBorderColour);
}

void GradientLabel::setTextShadowColour(OleColor colour)
{
    m_textShadowColour = colour;
    changed(key::TextShadowColour);
}

void GradientLabel::setTextShadow(bool on)
{
    m_textShadow = on;
    changed(key::TextShadow);
}

// An offset outside the 16-bit range returns the overflow error before the store, leaving the old
// offset, the report and the picture untouched. Negative offsets are accepted, down to -32768.
Status GradientLabel::setTextShadowYOffset(int pixels)
{
    if (!fitsShort(pixels))
        return errors::overflow();
    m_textShadowYOffset = qint16(pixels);
    changed(key::TextShadowYOffset);
    return {};
}

Status GradientLabel::setTextShadowXOffset(int pixels)
{
    if (!fitsShort(pixels))
        return errors::overflow();
    m_textShadowXOffset = qint16(pixels);
    changed(key::TextShadowXOffset);
    return {};
}

QString GradientLabel::memberDescription(const QString &member)
{
    // Built at the first call and kept for later ones. Members without an entry, such as
    // CaptionAlignment and BorderStyle, get the empty string that QHash::value returns for a
    // missing key. The lookup is case-sensitive.
    static const QHash<QString, QString> descriptions = {
        {key::GradientType, QStringLiteral("The direction the gradient follows.")},
        {key::Caption, QStringLiteral("The text the GradientLabel contains.")},
        {key::Fount, QStringLiteral("The fount used by the Caption property.")},
        {key::CaptionColour, QStringLiteral("The colour of the Caption text.")},
        {key::Colour[0], QStringLiteral("The first gradient colour.")},
        {key::Colour[1], QStringLiteral("The second gradient colour.")},
        {key::Colour[2], QStringLiteral("The third gradient colour.")},
        {key::Colour[3], QStringLiteral("The fourth gradient colour.")},
        {key::LabelType, QStringLiteral("The alignment of the Caption.")},
        {key::TextShadowColour,
         QStringLiteral("The colour of the shadow under the text when TextShadow is set to True.")},
        {key::TextShadow, QStringLiteral("Determines whether or not a shadow is drawn under the caption.")},
        {key::TextShadowYOffset,
         QStringLiteral("The distance between the text shadow and the Caption vertically.")},
        {key::TextShadowXOffset,
         QStringLiteral("The distance between the text shadow and the Caption horizontally.")},
    };
    return descriptions.value(member);
}

// Gives a label without stored settings its starting values, with the display name as caption and
// a fresh clone of the ambient font in place of the constructor's. The text alignment, surface
// unit and left button state are not settings and keep their values.
void GradientLabel::InitProperties()
{
    m_gradientType = 0;
    m_caption = ambientDisplayName();
    m_fount = ambientFont()->clone();
    m_captionColour = defaults::CaptionColour;
    for (int i = 0; i < 4; ++i)
        m_colour[i] = defaults::Colour[i];
    m_labelType = 0;
    m_captionAlignment = 0;
    m_borderStyle = 0;
    m_highlightColour = defaults::HighlightColour;
    m_highlightDKColour = defaults::HighlightDKColour;
    m_shadowColour = defaults::ShadowColour;
    m_shadowDKColour = defaults::ShadowDKColour;
    m_flatBorderColour = 0;
    m_textShadowColour = 0;
    m_textShadow = false;
    m_textShadowYOffset = defaults::ShadowOffset;
    m_textShadowXOffset = defaults::ShadowOffset;
}

// A setting missing from the bag takes the default given here, so each default has to match the
// one WriteProperties passes for the same key. The members are assigned directly, since the
// setters would report and repaint once for each setting.
void GradientLabel::ReadProperties(const PropertyBag &bag)
{
    m_gradientType = stored::readInt(bag, key::GradientType, 0);
    // The fallback is the display name at the time of reading, not a fixed text.
    m_caption = stored::readString(bag, key::Caption, ambientDisplayName());
    m_fount = stored::readFont(bag, key::Fount, ambientFont());
    m_captionColour = stored::readColor(bag, key::CaptionColour, defaults::CaptionColour);
    for (int i = 0; i < 4; ++i)
        m_colour[i] = stored::readColor(bag, key::Colour[i], defaults::Colour[i]);
    m_labelType = stored::readInt(bag, key::LabelType, 0);
    m_captionAlignment = stored::readInt(bag, key::CaptionAlignment, 0);
    m_borderStyle = stored::readInt(bag, key::BorderStyle, 0);
    m_highlightColour = stored::readColor(bag, key::HighlightColour, defaults::HighlightColour);
    m_highlightDKColour = stored::readColor(bag, key::HighlightDKColour, defaults::HighlightDKColour);
    m_shadowColour = stored::readColor(bag, key::ShadowColour, defaults::ShadowColour);
    m_shadowDKColour = stored::readColor(bag, key::ShadowDKColour, defaults::ShadowDKColour);
    m_flatBorderColour = stored::readColor(bag, key::FlatBorderColour, 0);
    m_textShadowColour = stored::readColor(bag, key::TextShadowColour, 0);
    m_textShadow = stored::readBool(bag, key::TextShadow, false);
    m_textShadowYOffset = stored::readShort(bag, key::TextShadowYOffset, defaults::ShadowOffset);
    m_textShadowXOffset = stored::readShort(bag, key::TextShadowXOffset, defaults::ShadowOffset);
}

// The counterpart of ReadProperties: a new setting needs a line in both, with the same key and the
// same default. Each value goes out together with its default, and colours are written as stored,
// system colours unresolved.
void GradientLabel::WriteProperties(PropertyBag &bag) const
{
    bag.write(key::GradientType, m_gradientType, 0);
    bag.write(key::Caption, m_caption, ambientDisplayName());
    stored::writeFont(bag, key::Fount, m_fount, ambientFont());
    stored::writeColor(bag, key::CaptionColour, m_captionColour, defaults::CaptionColour);
    for (int i = 0; i < 4; ++i)
        stored::writeColor(bag, key::Colour[i], m_colour[i], defaults::Colour[i]);
    bag.write(key::LabelType, m_labelType, 0);
    bag.write(key::CaptionAlignment, m_captionAlignment, 0);
    bag.write(key::BorderStyle, m_borderStyle, 0);
    stored::writeColor(bag, key::HighlightColour, m_highlightColour, defaults::HighlightColour);
    stored::writeColor(bag, key::HighlightDKColour, m_highlightDKColour, defaults::HighlightDKColour);
    stored::writeColor(bag, key::ShadowColour, m_shadowColour, defaults::ShadowColour);
    stored::writeColor(bag, key::ShadowDKColour, m_shadowDKColour, defaults::ShadowDKColour);
    stored::writeColor(bag, key::FlatBorderColour, m_flatBorderColour, 0);
    stored::writeColor(bag, key::TextShadowColour, m_textShadowColour, 0);
    bag.write(key::TextShadow, m_textShadow, false);
    bag.write(key::TextShadowYOffset, m_textShadowYOffset, defaults::ShadowOffset);
    bag.write(key::TextShadowXOffset, m_textShadowXOffset, defaults::ShadowOffset);
}

// Copies by writing the other label's settings to a temporary bag and reading them back, so a
// setting handled by both WriteProperties and ReadProperties is copied without further code here.
// A control of another type passes on only what the base class copies.
void GradientLabel::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    if (const auto *o = dynamic_cast<const GradientLabel *>(&other)) {
        PropertyBag bag;
        o->WriteProperties(bag);
        // A caption that is not in the bag becomes this label's own display name, not the other's.
        ReadProperties(bag);
        // Reading does not paint, so one repaint follows once all the settings are in place.
        PaintGradient();
    }
}

void GradientLabel::showEvent(QShowEvent *event)
{
    UserControl::showEvent(event);
    // Drawn by the paint that shows the label.
    leaveFaceForPaint();
}

// The whole face is painted anew, because the gradient and the edges are laid out over the label's
// full size.
void GradientLabel::resizeEvent(QResizeEvent *event)
{
    UserControl::resizeEvent(event);
    PaintGradient();
}

void GradientLabel::mousePressEvent(QMouseEvent *event)
{
    // Positions are in the surface's unit: twips until the first paint switched it to pixels.
    const float unit = m_scaleIsPixels ? 1.0f : float(kTwipsPerPixel);
    // Arms the click that mouseReleaseEvent completes. Other buttons raise MouseDown as well but
    // never lead to Click.
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    // MouseDown takes its arguments by reference, so they need variables of their own. A handler
    // may write to them, but the values are dropped when this method returns.
    int button = buttonFromQt(event->button());
    int shift = shiftFromModifiers(event->modifiers());
    float x = float(event->position().x()) * unit;
    float y = float(event->position().y()) * unit;
    emit MouseDown(button, shift, x, y);
}

void GradientLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Worked out before the flag is cleared below. A click needs a left press on the label and a
    // release inside it, so dragging off before letting go cancels it. toPoint() rounds: on a
    // label 100 pixels wide, a release at x = 99.6 counts as 100 and is outside.
    const bool click =
        event->button() == Qt::LeftButton && m_leftDown && rect().contains(event->position().toPoint());
    // Cleared before Click is raised, so a handler that runs its own event loop does not find the
    // press still pending.
    if (event->button() == Qt::LeftButton)
        m_leftDown = false;
    if (click)
        emit Click();
}

void GradientLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click raises DblClick in place of MouseDown.
    if (event->button() == Qt::LeftButton) {
        // With the flag down, the release that ends the double-click raises no second Click. A
        // left double-click therefore gives MouseDown, Click and DblClick, in that order.
        m_leftDown = false;
        emit DblClick();
    } else {
        // For the other buttons the second press counts as an ordinary one, so a right
        // double-click raises MouseDown twice.
        mousePressEvent(event);
    }
}

} // namespace plendra
