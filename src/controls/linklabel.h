// LinkLabel: the page's link label. A line of text that takes the link colour and an underline while
// the pointer is over it, and opens its address through the shell when clicked; the host can cancel
// the jump in BeforeJump and hears of every click in Click.
#pragma once

#include "controls/innerlabel.h"
#include "controls/picturearea.h"
#include "system/result.h"
#include "toolkit/usercontrol.h"

namespace plendra {

class Shell;

class LinkLabel : public UserControl
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // The shell that opens addresses; without one a jump opens nothing.
    void setShell(Shell *shell) { m_shell = shell; }
    Shell *shell() const { return m_shell; }

    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color);
    // 0 transparent, 1 opaque; other values are refused with error 380.
    int BackStyle() const { return m_backStyle; }
    Status setBackStyle(int style);
    QString Caption() const;
    void setCaption(const QString &caption);
    // Always empty.
    QString Caption2() const { return {}; }
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor color);
    // Stored only; never drawn.
    OleColor DropColor() const { return m_dropColor; }
    void setDropColor(OleColor color);
    // Stored only; a set keeps the value within -50..50.
    qint16 DropColorAngleLeft() const { return m_dropAngleLeft; }
    void setDropColorAngleLeft(int angle);
    qint16 DropColorAngleTop() const { return m_dropAngleTop; }
    void setDropColorAngleTop(int angle);
    bool Enabled() const;
    void setEnabled(bool on);
    // The text's own font object: changes made through it show at once, but fit, recolour and
    // notification wait for the host's next Refresh.
    FontRef Font() const;
    void setFont(FontRef font);
    bool Hover() const { return m_hover; }
    void setHover(bool on);
    OleColor LinkColor() const { return m_linkColor; }
    void setLinkColor(OleColor color);
    const plendra::Picture &Picture() const { return m_picture; }
    void setPicture(const plendra::Picture &picture);
    // 0 text link, 1 picture mode; other values are refused with error 380.
    int Style() const { return m_style; }
    Status setStyle(int style);
    const QString &URL() const { return m_url; }
    void setURL(const QString &url);
    // The inner size in twips.
    int ScaleHeight() const;
    int ScaleWidth() const;

    // Opens the address; 0 for an empty one, otherwise the shell's result code (above 32 when it opened).
    int HyperJump(const QString &url);
    // Recolours the text for the hover state and repaints it.
    void Refresh();

    // Result codes of HyperJump.
    static constexpr int kJumpOpened = 42;
    static constexpr int kJumpFailed = 2;
    // The address of a new control.
    static QString defaultURL();
    static plendra::Picture builtInIcon();

    // Inner parts: the link text, and the picture element of picture mode (never shown).
    InnerLabel *Label1() const { return m_label; }
    PictureArea *Image1() const { return m_image; }
    bool hovering() const { return m_hovering; }

    QAccessibleInterface *createAccessible() override;
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void copySettingsFrom(const Control &other) override;

signals:
    void Click();
    void BeforeJump(bool &Cancel);
    void Change();
    void Resize();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void UserControl_Resize() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The colours and underline of the hover state; the face painted at once, or with the next paint.
    void refreshLook(bool now);
    void FitLabelToControl();
    void Label1_Change();
    void Label1_MouseMove();
    void Label1_DragOverLeave();
    void Label1_Click();
    void Label1_DragDrop();
    void showHandCursor();

    Shell *m_shell = nullptr;
    InnerLabel *m_label;
    PictureArea *m_image;

    bool m_busy = false;
    bool m_hovering = false;
    // The hover drag of the text is in progress: it takes the pointer's moves and turns a click into a drop.
    bool m_dragging = false;
    bool m_pressed = false;
    bool m_hover = true;
    OleColor m_backColor = systemColor(SysButtonFace);
    OleColor m_foreColor = systemColor(SysButtonText);
    OleColor m_dropColor = 0xFFFFFF;
    qint16 m_dropAngleLeft = 15;
    qint16 m_dropAngleTop = 15;
    OleColor m_linkColor = 0xFF0000;
    plendra::Picture m_picture;
    plendra::Picture m_builtInIcon;
    int m_style = 0;
    QString m_url = defaultURL();
    int m_backStyle = 1;
};

} // namespace plendra
