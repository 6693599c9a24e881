// Colours and font of a standard control: BackColor and ForeColor as stored colour values and a font
// object of the control's own, which code may read, write through, or share with other controls.
#pragma once

#include "toolkit/colors.h"
#include "toolkit/sharedfont.h"

#include <QMetaObject>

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
    ControlLook(QWidget *self, OleColor back, OleColor fore);
    virtual ~ControlLook();
    ControlLook(const ControlLook &) = delete;
    ControlLook &operator=(const ControlLook &) = delete;

    // Shows the current colours and font; a control calls it once its own parts exist.
    void applyLook();
    // Takes the other control's colours and a copy of its font (the copy is not shared).
    void copyLookFrom(const ControlLook &other);

    // The default shows the back colour on the window, base and button roles and the fore colour on
    // the text roles of the widget's palette.
    virtual void applyColors();
    // The default sets the widget's font.
    virtual void applyFont();

    QWidget *lookWidget() const { return m_self; }
    // The Qt font the control shows.
    QFont qFont() const;

private:
    SharedFont &ensureFont() const;
    void watch(const FontRef &font) const;

    QWidget *m_self;
    OleColor m_back;
    OleColor m_fore;
    // Made on first use: most controls keep the default font, and a font object costs a QObject.
    mutable FontRef m_font;
    mutable QMetaObject::Connection m_fontWatch;
};

} // namespace plendra
