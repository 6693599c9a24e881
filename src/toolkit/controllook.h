// Colours and font of a standard control: BackColor and ForeColor as stored colour values and a font
// object of the control's own, which code may read, write through, or share with other controls.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/sharedfont.h"

#include <QEvent>
#include <QMetaObject>

// The event() override of a control with a look: `Base` is its Qt widget class.
#define PLENDRA_LOOK_EVENTS(Base)                                                                            \
    bool event(QEvent *e) override                                                                           \
    {                                                                                                        \
        const bool done = Base::event(e);                                                                    \
        polishLook(e);                                                                                       \
        return done;                                                                                         \
    }

class QWidget;

namespace plendra {

class ControlLook
{
public:
    OleColor BackColor() const { return m_back; }
    void setBackColor(OleColor color);
    OleColor ForeColor() const { return m_fore; }
    void setForeColor(OleColor color);

    // The control's font object; a write through it shows on the control at once.
    const FontRef &Font() const;
    // Holds another font object by reference, so a later write through either holder shows on both.
    void setFont(FontRef font);

    QString FontName() const;
    void setFontName(const QString &name);
    double FontSize() const;
    void setFontSize(double points);
    bool FontBold() const;
    void setFontBold(bool on);
    bool FontItalic() const;
    void setFontItalic(bool on);
    bool FontUnderline() const;
    void setFontUnderline(bool on);
    bool FontStrikethru() const;
    void setFontStrikethru(bool on);

protected:
    // The look is set on the widget when the widget is polished, before it is first shown: a hidden
    // control (a template, a new array element) costs no palette or font work until it shows.
    // Each control passes its events through polishLook() (see PLENDRA_LOOK_EVENTS).
    ControlLook(QWidget *self, OleColor back, OleColor fore);
    virtual ~ControlLook();
    ControlLook(const ControlLook &) = delete;
    ControlLook &operator=(const ControlLook &) = delete;

    // Shows what is pending once the widget has been polished (after the style's own polish).
    void polishLook(const QEvent *event)
    {
        if (event->type() == QEvent::Polish)
            showLookNow();
    }

    // Marks colours and font to be shown; a control calls it once its own parts exist.
    void applyLook();
    // Shows the look at once, polished or not (before measuring text, say).
    void showLookNow();
    // Shows the colours again (with their polish rule), for a setting that applyColors() shows.
    void refreshColors();
    // Takes the other control's colours and a copy of its font (the copy is not shared).
    void copyLookFrom(const ControlLook &other);

    // How the colours show. The default sets the back colour on the window, base and button roles and
    // the fore colour on the text roles of the widget's palette.
    virtual void applyColors();
    // How the font shows. The default sets the widget's font.
    virtual void applyFont();
    // Runs at once after any colour or font setting changed, shown or not.
    virtual void lookChanged() {}

    QWidget *lookWidget() const { return m_self; }
    // The Qt font of the font object.
    QFont qFont() const;

private:
    SharedFont &ensureFont() const;
    void watch(const FontRef &font) const;
    void fontObjectChanged();
    void showPending();

    QWidget *m_self;
    OleColor m_back;
    OleColor m_fore;
    // Made on first use: most controls keep the default font, and a font object costs a QObject.
    mutable FontRef m_font;
    mutable QMetaObject::Connection m_fontWatch;
    bool m_colorsPending = false;
    bool m_fontPending = false;
};

} // namespace plendra
