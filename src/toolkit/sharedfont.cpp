/*
 * Holds a font's settings and emits changed when they are set anew. A setter given the value
 * already held stays silent, so listeners are not woken for nothing. toQFont builds a new QFont
 * from the current values at each call, so one fetched earlier does not follow later changes.
 */
#include "toolkit/sharedfont.h"

#include <QHash>

namespace plendra {

// Neither value is checked here as the setters do; a size of zero or less is kept, and toQFont
// then uses 8.25.
SharedFont::SharedFont(const QString &name, double size) : m_name(name), m_size(size) {}

void SharedFont::touch()
{
    emit changed();
}

void SharedFont::setName(const QString &name)
{
    if (name.isEmpty() || name == m_name)
        return;
    m_name = name;
    touch();
}

void SharedFont::setSize(double size)
{
    if (size <= 0 || size == m_size)
        return;
    m_size = size;
    touch();
}

void SharedFont::setBold(bool on)
{
    if (on == m_bold)
        return;
    m_bold = on;
    touch();
}

void SharedFont::setItalic(bool on)
{
    if (on == m_italic)
        return;
    m_italic = on;
    touch();
}

void SharedFont::setUnderline(bool on)
{
    if (on == m_underline)
        return;
    m_underline = on;
    touch();
}

void SharedFont::setStrikethrough(bool on)
{
    if (on == m_strikethrough)
        return;
    m_strikethrough = on;
    touch();
}

void SharedFont::setWeight(int weight)
{
    // Only the bold flag is kept, not the number: 400 clears it and 700 sets it, while going from
    // 600 to 700 signals nothing.
    setBold(weight >= 550);
}

void SharedFont::setCharset(int charset)
{
    if (charset == m_charset)
        return;
    m_charset = charset;
    touch();
}

void SharedFont::assign(const SharedFont &other)
{
    if (&other == this)
        return;
    m_name = other.m_name;
    m_size = other.m_size;
    m_bold = other.m_bold;
    m_italic = other.m_italic;
    m_underline = other.m_underline;
    m_strikethrough = other.m_strikethrough;
    m_charset = other.m_charset;
    // One signal after the last field, so no listener sees a half-copied font; it is sent even
    // when both fonts were equal.
    touch();
}

QFont SharedFont::toQFont() const
{
    // The classic bitmap UI fonts are not on a Linux desktop; their metric-compatible stand-ins are.
    static const QHash<QString, QString> substitutes = {
        {QStringLiteral("ms sans serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    // The keys are lower case, so "Arial" and "ARIAL" both match; a name not listed goes to Qt as
    // it stands, and m_name itself is left unchanged.
    QFont f(substitutes.value(m_name.toLower(), m_name));
    f.setPointSizeF(m_size > 0 ? m_size : 8.25);
    f.setBold(m_bold);
    f.setItalic(m_italic);
    f.setUnderline(m_underline);
    f.setStrikeOut(m_strikethrough);
    return f;
}

std::shared_ptr<SharedFont> SharedFont::clone() const
{
    auto f = std::make_shared<SharedFont>(m_name, m_size);
    // The constructor took only name and size; this brings the rest. Its signal reaches nobody, as
    // nothing is connected to the new object yet.
    f->assign(*this);
    return f;
}

} // namespace plendra
