// StyleButton: the program's own owner-drawn push button, drawn in fourteen looks (`ButtonType`) with
// colours from four colour schemes; the page's button object and the push button of most windows.
#pragma once

#include "controls/buttoncolours.h"
#include "controls/buttonlayout.h"
#include "system/picture.h"
#include "toolkit/usercontrol.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

namespace plendra {

class StyleButton : public UserControl
{
    Q_OBJECT
public:
    explicit StyleButton(QWidget *parent = nullptr);
    ~StyleButton() override;

    // Colours are &H00BBGGRR values; &H80000000 and up name system colours. They make the look only under
    // ColorScheme 2. While the host is in design mode, setting BackColor also sets BackOver, and setting
    // ForeColor also sets ForeOver.
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor colour);
    OleColor BackOver() const { return m_backOver; }
    void setBackOver(OleColor colour);
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor colour);
    OleColor ForeOver() const { return m_foreOver; }
    void setForeOver(OleColor colour);
    OleColor MaskColor() const { return m_maskColor; }
    void setMaskColor(OleColor colour);

    // The look, 1 to 14; any number is stored. In design mode, 5 makes the font bold.
    int ButtonType() const { return m_buttonType; }
    void setButtonType(int type);

    // "&" marks the access key and underlines the next character; "&&" shows one "&". Every assignment,
    // also of the same text, lays the face out again and repaints it.
    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // The access key taken from the caption, in lower case; empty when there is none.
    QString AccessKeys() const { return m_accessKey; }

    // False: the button ignores clicks and access keys and draws its disabled look.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);

    // The caption's font object, shared by reference: writing its size through the returned object
    // changes the caption at once, and two buttons given one object show it alike.
    FontRef Font() const { return m_font; }
    void setFont(FontRef font);
    using QWidget::setFont;
    bool FontBold() const;
    void setFontBold(bool on);
    bool FontItalic() const;
    void setFontItalic(bool on);
    bool FontUnderline() const;
    void setFontUnderline(bool on);
    // Whole points; reading rounds the font's size, halves to even. A size outside 16 bits overflows.
    int FontSize() const;
    Status setFontSize(int points);
    QString FontName() const;
    void setFontName(const QString &name);

    // 1 system colours, 2 custom (BackColor, BackOver, ForeColor, ForeOver), 3 grey, 4 the parent's colours.
    int ColorScheme() const { return m_colorScheme; }
    void setColorScheme(int scheme);
    bool ShowFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool on);

    // The window's pointer (the numbering of Control::MousePointer); a value outside 16 bits overflows.
    using Control::MousePointer;
    Status setMousePointer(int pointer);
    // The custom pointer picture, shown while MousePointer is 99; a picture that makes no pointer is ignored.
    const Picture &MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const Picture &icon);
    // True: the pointing hand over the button (MousePointer 99); False: the arrow (MousePointer 1).
    bool HandPointer() const { return m_handPointer; }
    void setHandPointer(bool on);
    // The button's window; a widget, so asking for it never turns the button into a native window.
    QWidget *hWnd() { return this; }

    // Halves every colour shift of the looks.
    bool SoftBevel() const { return m_softBevel; }
    void setSoftBevel(bool on);

    // Pictures are shared handles: two buttons may show one picture object.
    const Picture &PictureNormal() const { return m_pictureNormal; }
    void setPictureNormal(const Picture &picture);
    // Shown while the pointer is over the button, at the size of PictureNormal; alone it shows nothing.
    const Picture &PictureOver() const { return m_pictureOver; }
    void setPictureOver(const Picture &picture);
    // 0 left of the caption, 1 right, 2 above, 3 below, 4 behind.
    int PicturePosition() const { return m_picturePosition; }
    void setPicturePosition(int position);
    // Pixels of MaskColor in a picture are transparent while this is True.
    bool UseMaskColor() const { return m_useMaskColor; }
    void setUseMaskColor(bool on);
    // The normal picture is drawn grey until the pointer is over the button.
    bool UseGreyscale() const { return m_useGreyscale; }
    void setUseGreyscale(bool on);
    // Copies of the caption and picture: 0 none, 1 raised, 2 sunken, 3 and more a shadow.
    int SpecialEffect() const { return m_specialEffect; }
    void setSpecialEffect(int effect);

    // Under CheckBoxBehaviour each click toggles Value, and the button stays drawn down while it is True.
    bool CheckBoxBehaviour() const { return m_checkBoxBehaviour; }
    void setCheckBoxBehaviour(bool on);
    bool Value() const { return m_value; }
    void setValue(bool on);

    QString Version() const { return QStringLiteral("1.0.0"); }

    // Nothing is painted until Refresh() or the next show.
    void DisableRefresh();
    // Takes the background anew for look 11, recomputes colours and layout, allows painting and repaints.
    void Refresh();

    QAccessibleInterface *createAccessible() override;
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void copySettingsFrom(const Control &other) override;

    // Inner state, read by the drawing code and by tests.
    int faceWidth() const { return m_faceWidth; }
    int faceHeight() const { return m_faceHeight; }
    const EdgeRect &focusRect() const { return m_focusRect; }
    const ButtonLayout &layout() const { return m_layout; }
    const SchemeColours &schemeColours() const { return m_colours; }
    const QRegion &windowRegion() const { return m_windowRegion; }
    // The copy of what lies beneath, for the part of it that can show: backgroundCopyArea() in the
    // button's coordinates, inside the size the copy took when it was made.
    const QImage &backgroundCopy() const { return m_backgroundCopy; }
    QRect backgroundCopyArea() const { return m_backgroundCopyArea; }
    bool paintingAllowed() const { return m_paintingAllowed; }
    bool mouseIsOver() const { return m_mouseIsOver; }
    bool hasFocusFlag() const { return m_hasFocus; }
    int lastState() const { return m_lastState; }
    int lastCaptionStyle() const { return m_lastCaptionStyle; }
    bool hoverPollActive() const;
    // How many paints drew something since the button was made; skipped paints do not count.
    int paintCount() const { return m_paintCount; }

    // Paints state 0 (up) or 2 (down) into the persistent image; an unforced paint with the state and
    // caption of the last one is skipped.
    void PaintButton(int state, bool force);
    // True when the window under the pointer is this button (a window over it counts as outside).
    bool IsMouseOver() const;

signals:
    void Click();
    void MouseDown(int &button, int &shift, float &x, float &y);
    void MouseMove(int &button, int &shift, float &x, float &y);
    void MouseUp(int &button, int &shift, float &x, float &y);
    void KeyPress(int &keyAscii);
    void KeyDown(int &keyCode, int &shift);
    void KeyUp(int &keyCode, int &shift);
    void MouseOver();
    void MouseOut();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintVisibleArea() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void ambientChanged() override;

private:
    friend class ButtonPainter;
    friend class ButtonContent;

    void paintUp() { PaintButton(0, true); }
    void paintAgain() { PaintButton(m_lastState, true); }
    void recompute();
    void layoutFace();
    void measurePicture();
    void SetAccessKeyFromCaption();
    void resizeSteps();
    void CaptureParentBackground();
    void createBackgroundCopy();
    // Gives the background copy the part of its size that can show where the button stands now.
    void fitBackgroundCopy();
    void fontChanged();
    void fontSetterDone(const QString &name, bool changed);
    void watchFont();
    void applyPointer();

    void pressStep(int &button, int &shift, float &x, float &y);
    void clickStep();
    // The hover ends: the leave watch found the pointer elsewhere.
    void pointerLeft();

    // Stored settings.
    OleColor m_backColor = 0;
    OleColor m_backOver = 0;
    OleColor m_foreColor = 0;
    OleColor m_foreOver = 0;
    OleColor m_maskColor = 0;
    int m_buttonType = 0;
    QString m_caption;
    bool m_enabled = false;
    FontRef m_font;
    QMetaObject::Connection m_fontConnection;
    int m_colorScheme = 0;
    bool m_showFocusRect = false;
    Picture m_mouseIcon;
    bool m_handPointer = false;
    bool m_softBevel = false;
    Picture m_pictureNormal;
    Picture m_pictureOver;
    int m_picturePosition = 0;
    bool m_useMaskColor = false;
    bool m_useGreyscale = false;
    int m_specialEffect = 0;
    bool m_checkBoxBehaviour = false;
    bool m_value = false;

    // Inner state.
    int m_faceWidth = 0;
    int m_faceHeight = 0;
    EdgeRect m_focusRect;
    ButtonLayout m_layout;
    SchemeColours m_colours;
    QRegion m_windowRegion;
    QImage m_backgroundCopy; // null until look 11 needs it
    QSize m_backgroundCopySize;
    QRect m_backgroundCopyArea;
    bool m_paintingAllowed = true;
    bool m_mouseIsOver = false;
    bool m_inCapture = false;
    bool m_hasFocus = false;
    quint8 m_lastState = 0;
    QString m_lastCaption;
    quint8 m_lastCaptionStyle = 0;
    // The text colour the last caption or focus rectangle was drawn with; kept from paint to paint.
    OleColor m_dcTextColour = 0;
    quint8 m_lastMouseButton = 0;
    quint8 m_lastKeyCode = 0;
    QString m_accessKey;
    int m_shortcutId = 0;
    // A press on this button is under way (its release may click).
    bool m_pressed = false;
    // The release that ends a double-click raises no Click.
    bool m_releaseEndsDoubleClick = false;
    // The timestamp of the last press handled, so the double-click that the platform sends right after
    // the second press does not press the button twice.
    quint64 m_lastPressTime = 0;
    bool m_pressTimeValid = false;
    int m_paintCount = 0;
};

} // namespace plendra
