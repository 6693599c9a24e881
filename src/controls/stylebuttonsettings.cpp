// StyleButton's stored settings: every key written in a fixed order, read back with fixed defaults.
#include "controls/stylebutton.h"

#include "controls/storedvalues.h"

namespace plendra {

using namespace stored;

void StyleButton::WriteProperties(PropertyBag &bag) const
{
    // Every key is written, defaults included.
    bag.write(QStringLiteral("BTYPE"), m_buttonType);
    bag.write(QStringLiteral("TX"), m_caption);
    bag.write(QStringLiteral("ENAB"), m_enabled);
    // The store keeps its own font object, so a button read from it does not share this one.
    bag.write(QStringLiteral("FONT"), QVariant::fromValue(m_font->clone()));
    bag.write(QStringLiteral("COLTYPE"), m_colorScheme);
    bag.write(QStringLiteral("FOCUSR"), m_showFocusRect);
    bag.write(QStringLiteral("BCOL"), m_backColor);
    bag.write(QStringLiteral("BCOLO"), m_backOver);
    bag.write(QStringLiteral("FCOL"), m_foreColor);
    bag.write(QStringLiteral("FCOLO"), m_foreOver);
    bag.write(QStringLiteral("MCOL"), m_maskColor);
    bag.write(QStringLiteral("MPTR"), Control::MousePointer());
    bag.write(QStringLiteral("MICON"), QVariant::fromValue(m_mouseIcon));
    bag.write(QStringLiteral("PICN"), QVariant::fromValue(m_pictureNormal));
    bag.write(QStringLiteral("PICH"), QVariant::fromValue(m_pictureOver));
    bag.write(QStringLiteral("UMCOL"), m_useMaskColor);
    bag.write(QStringLiteral("SOFT"), m_softBevel);
    bag.write(QStringLiteral("PICPOS"), m_picturePosition);
    bag.write(QStringLiteral("NGREY"), m_useGreyscale);
    bag.write(QStringLiteral("FX"), m_specialEffect);
    bag.write(QStringLiteral("HAND"), m_handPointer);
    bag.write(QStringLiteral("CHECK"), m_checkBoxBehaviour);
    bag.write(QStringLiteral("VALUE"), m_value);
}

void StyleButton::ReadProperties(const PropertyBag &bag)
{
    // A value of the wrong type reads as its key's default, so a damaged store still loads.
    m_buttonType = readInt(bag, QStringLiteral("BTYPE"), 2);
    m_caption = readString(bag, QStringLiteral("TX"), QString());
    m_enabled = readBool(bag, QStringLiteral("ENAB"), true);
    // Without a stored font the button keeps its font object (and whoever shares it).
    if (bag.contains(QStringLiteral("FONT"))) {
        m_font = readFont(bag, QStringLiteral("FONT"), m_font);
        watchFont();
    }
    m_colorScheme = readInt(bag, QStringLiteral("COLTYPE"), 1);
    m_showFocusRect = readBool(bag, QStringLiteral("FOCUSR"), true);
    m_backColor = readColor(bag, QStringLiteral("BCOL"), translateColor(systemColor(SysButtonFace)));
    m_backOver = readColor(bag, QStringLiteral("BCOLO"), m_backColor);
    m_foreColor = readColor(bag, QStringLiteral("FCOL"), translateColor(systemColor(SysButtonText)));
    m_foreOver = readColor(bag, QStringLiteral("FCOLO"), m_foreColor);
    m_maskColor = readColor(bag, QStringLiteral("MCOL"), 0xC0C0C0);
    Control::setMousePointer(readShort(bag, QStringLiteral("MPTR"), 0));
    m_mouseIcon = readPicture(bag, QStringLiteral("MICON"));
    applyPointer();
    m_pictureNormal = readPicture(bag, QStringLiteral("PICN"));
    m_pictureOver = readPicture(bag, QStringLiteral("PICH"));
    m_useMaskColor = readBool(bag, QStringLiteral("UMCOL"), true);
    m_softBevel = readBool(bag, QStringLiteral("SOFT"), false);
    m_picturePosition = readInt(bag, QStringLiteral("PICPOS"), 0);
    m_useGreyscale = readBool(bag, QStringLiteral("NGREY"), false);
    m_specialEffect = readInt(bag, QStringLiteral("FX"), 0);
    // The hand pointer cannot fail, so a stored True never cuts the reading short.
    {
        const QSignalBlocker quiet(this);
        setHandPointer(readBool(bag, QStringLiteral("HAND"), false));
    }
    m_checkBoxBehaviour = readBool(bag, QStringLiteral("CHECK"), false);
    m_value = readBool(bag, QStringLiteral("VALUE"), false);

    QWidget::setEnabled(m_enabled);
    measurePicture();
    layoutFace();
    SetAccessKeyFromCaption();
}

void StyleButton::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *source = dynamic_cast<const StyleButton *>(&other);
    if (!source)
        return;
    setAmbientUserMode(source->ambientUserMode());
    PropertyBag bag;
    source->WriteProperties(bag);
    ReadProperties(bag);
    recompute();
}

} // namespace plendra
