#include "toolkit/controllook.h"

#include <QPalette>
#include <QWidget>

namespace plendra {

namespace {

const SharedFont &defaultFont()
{
    static const SharedFont font;
    return font;
}

const QFont &defaultQFont()
{
    static const QFont font = defaultFont().toQFont();
    return font;
}

} // namespace

ControlLook::ControlLook(QWidget *self, OleColor back, OleColor fore)
    : m_self(self), m_back(back), m_fore(fore)
{
}

ControlLook::~ControlLook()
{
    QObject::disconnect(m_fontWatch);
}

void ControlLook::setBackColor(OleColor color)
{
    if (color == m_back)
        return;
    m_back = color;
    applyColors();
}

void ControlLook::setForeColor(OleColor color)
{
    if (color == m_fore)
        return;
    m_fore = color;
    applyColors();
}

void ControlLook::watch(const FontRef &font) const
{
    QObject::disconnect(m_fontWatch);
    auto *self = const_cast<ControlLook *>(this);
    m_fontWatch = QObject::connect(font.get(), &SharedFont::changed, m_self, [self] { self->applyFont(); });
}

SharedFont &ControlLook::ensureFont() const
{
    if (!m_font) {
        m_font = makeFont();
        watch(m_font);
    }
    return *m_font;
}

const FontRef &ControlLook::Font() const
{
    ensureFont();
    return m_font;
}

void ControlLook::setFont(FontRef font)
{
    if (!font || font == m_font)
        return;
    m_font = std::move(font);
    watch(m_font);
    applyFont();
}

QString ControlLook::FontName() const
{
    return (m_font ? *m_font : defaultFont()).name();
}

void ControlLook::setFontName(const QString &name)
{
    ensureFont().setName(name);
}

double ControlLook::FontSize() const
{
    return (m_font ? *m_font : defaultFont()).size();
}

void ControlLook::setFontSize(double points)
{
    ensureFont().setSize(points);
}

bool ControlLook::FontBold() const
{
    return m_font && m_font->bold();
}

void ControlLook::setFontBold(bool on)
{
    ensureFont().setBold(on);
}

bool ControlLook::FontItalic() const
{
    return m_font && m_font->italic();
}

void ControlLook::setFontItalic(bool on)
{
    ensureFont().setItalic(on);
}

bool ControlLook::FontUnderline() const
{
    return m_font && m_font->underline();
}

void ControlLook::setFontUnderline(bool on)
{
    ensureFont().setUnderline(on);
}

bool ControlLook::FontStrikethru() const
{
    return m_font && m_font->strikethrough();
}

void ControlLook::setFontStrikethru(bool on)
{
    ensureFont().setStrikethrough(on);
}

QFont ControlLook::qFont() const
{
    return m_font ? m_font->toQFont() : defaultQFont();
}

void ControlLook::applyLook()
{
    applyColors();
    applyFont();
}

void ControlLook::copyLookFrom(const ControlLook &other)
{
    m_back = other.m_back;
    m_fore = other.m_fore;
    if (other.m_font) {
        m_font = other.m_font->clone();
        watch(m_font);
    } else if (m_font) {
        QObject::disconnect(m_fontWatch);
        m_font.reset();
    }
    applyLook();
}

void ControlLook::applyColors()
{
    QPalette pal = m_self->palette();
    const QColor back = toQColor(m_back);
    const QColor fore = toQColor(m_fore);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        pal.setColor(role, back);
    // Disabled text keeps the style's grey.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(group, role, fore);
    m_self->setPalette(pal);
}

void ControlLook::applyFont()
{
    m_self->setFont(qFont());
}

} // namespace plendra
