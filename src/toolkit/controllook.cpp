/*
 * Keeps a control's two colours and its font, and puts them on the widget as late as it can. A
 * setter stores its value, marks it pending, calls lookChanged() and then showPending(), which
 * waits until the widget is polished; the Polish event reaches showLookNow() through polishLook().
 * A font object is made on the first write or the first call of Font(), and until then the getters
 * answer from a shared default. Changes to the font object come back through its changed signal,
 * so the font setters only write to it.
 */
#include "toolkit/controllook.h"

#include <QHash>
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
    // The lambda behind this connection holds a raw pointer to this object, and a shared font may
    // outlive it, so the link must be cut here.
    QObject::disconnect(m_fontWatch);
}

void ControlLook::setBackColor(OleColor color)
{
    if (color == m_back)
        return;
    m_back = color;
    m_colorsPending = true;
    lookChanged();
    showPending();
}

void ControlLook::setForeColor(OleColor color)
{
    if (color == m_fore)
        return;
    m_fore = color;
    m_colorsPending = true;
    lookChanged();
    showPending();
}

void ControlLook::fontObjectChanged()
{
    m_fontPending = true;
    lookChanged();
    showPending();
}

void ControlLook::refreshColors()
{
    m_colorsPending = true;
    showPending();
}

void ControlLook::showPending()
{
    if (!m_self->testAttribute(Qt::WA_WState_Polished))
        return;
    showLookNow();
}

void ControlLook::showLookNow()
{
    if (m_colorsPending) {
        // Each flag is cleared before its apply call, so a change made inside an override is
        // marked pending again instead of being lost.
        m_colorsPending = false;
        applyColors();
    }
    if (m_fontPending) {
        m_fontPending = false;
        applyFont();
    }
}

void ControlLook::watch(const FontRef &font) const
{
    // Only one font is watched at a time; without this, writes to a font the control has let go
    // would still repaint it.
    QObject::disconnect(m_fontWatch);
    auto *self = const_cast<ControlLook *>(this);
    m_fontWatch =
        QObject::connect(font.get(), &SharedFont::changed, m_self, [self] { self->fontObjectChanged(); });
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
    // A null font is ignored, so a control that has a font object keeps one.
    if (!font || font == m_font)
        return;
    m_font = std::move(font);
    watch(m_font);
    fontObjectChanged();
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
    // A style flag reads false while there is no font object, and reading it does not make one.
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
    m_colorsPending = true;
    m_fontPending = true;
    showPending();
}

void ControlLook::copyLookFrom(const ControlLook &other)
{
    if (other.m_back != m_back || other.m_fore != m_fore) {
        m_back = other.m_back;
        m_fore = other.m_fore;
        m_colorsPending = true;
    }
    if (other.m_font) {
        m_font = other.m_font->clone();
        watch(m_font);
        m_fontPending = true;
    } else if (m_font) {
        // The other control uses the default font, so this one drops its own object and falls back
        // to the default too.
        QObject::disconnect(m_fontWatch);
        m_font.reset();
        m_fontPending = true;
    }
    lookChanged();
    showPending();
}

void ControlLook::applyColors()
{
    // Pages hold many controls in few colours: one palette per pair of colours serves them all.
    static QHash<quint64, QPalette> palettes;
    const QColor back = toQColor(m_back);
    const QColor fore = toQColor(m_fore);
    // The back colour fills the high 32 bits and the fore colour the low ones: black on white
    // gives 0xFFFFFFFFFF000000.
    const quint64 key = (quint64(back.rgb()) << 32) | fore.rgb();
    auto it = palettes.constFind(key);
    if (it == palettes.constEnd()) {
        // The whole cache is dropped once it holds 257 palettes, which bounds its memory; `it` is
        // set again by the insert below.
        if (palettes.size() > 256)
            palettes.clear();
        QPalette pal;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            pal.setColor(role, back);
        // Disabled text keeps the style's grey.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                pal.setColor(group, role, fore);
        it = palettes.insert(key, pal);
    }
    m_self->setPalette(*it);
}

void ControlLook::applyFont()
{
    m_self->setFont(qFont());
}

} // namespace plendra
