// Scroll: the page's scrolling text. A timer moves a text by a fixed step in one of four directions
// over a coloured or pictured area and starts it again from the other side; the direction is a
// one-character code ("0" rightwards, "1" leftwards, "2" downwards, "3" upwards), the speed the
// timer's interval.
#pragma once

#include "controls/innerlabel.h"
#include "controls/picturearea.h"
#include "system/result.h"
#include "toolkit/hiddenbox.h"
#include "toolkit/usercontrol.h"

#include <QTimer>

namespace plendra {

class Scroll : public UserControl
{
    Q_OBJECT
public:
    explicit Scroll(QWidget *parent = nullptr);

    // Stored and returned only: neither stops the text nor the mouse events, nor draws anything.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);
    qint16 BackStyle() const { return m_backStyle; }
    void setBackStyle(qint16 style);
    qint16 BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(qint16 style);
    // Does nothing.
    void Refresh() {}

    // The direction code; a set that changes it lays the text out for the new direction.
    const QString &Text() const { return m_t.text(); }
    void setText(const QString &code);
    // Milliseconds between two steps, 0 to 65535; 0 stops the text. Other values are refused with 380.
    int Interval() const { return m_interval; }
    Status setInterval(int milliseconds);
    QString Caption() const { return m_label->Caption(); }
    void setCaption(const QString &caption);
    OleColor ForeColor() const { return m_label->ForeColor(); }
    void setForeColor(OleColor color);
    // The text's own font object.
    FontRef Font() const { return m_label->Font(); }
    void setFont(FontRef font);
    bool FontUnderline() const { return m_label->Font()->underline(); }
    void setFontUnderline(bool on);
    bool FontTransparent() const { return m_fontTransparent; }
    void setFontTransparent(bool on);
    bool FontStrikethru() const { return m_label->Font()->strikethrough(); }
    void setFontStrikethru(bool on);
    float FontSize() const { return float(m_label->Font()->size()); }
    // Sizes of 0 or less, or above 2048 points, are refused with 380.
    Status setFontSize(float points);
    QString FontName() const { return m_label->Font()->name(); }
    void setFontName(const QString &name);
    bool FontItalic() const { return m_label->Font()->italic(); }
    void setFontItalic(bool on);
    bool FontBold() const { return m_label->Font()->bold(); }
    void setFontBold(bool on);
    plendra::Picture Picture() const { return m_area->Picture(); }
    void setPicture(const plendra::Picture &picture);
    OleColor BackColor() const { return m_area->BackColor(); }
    void setBackColor(OleColor color);
    bool WordWrap() const { return m_label->WordWrap(); }
    void setWordWrap(bool on);

    // One step of the text; the timer runs it at every tick.
    void Timer1_Timer();

    // The caption of a new control.
    static QString initialCaption();
    static constexpr float kStep = 30;
    static constexpr float kMargin = 100;

    // Inner parts: the area, the moving text, the mouse layer, the step timer and the direction box.
    PictureArea *Picture1() const { return m_area; }
    InnerLabel *Label1() const { return m_label; }
    InnerLabel *l() const { return m_mouseLayer; }
    QTimer *Timer1() const { return m_timer; }
    const HiddenBox &t() const { return m_t; }

    QAccessibleInterface *createAccessible() override;
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void copySettingsFrom(const Control &other) override;

signals:
    void MouseMove(int &Button, int &Shift, float &x, float &y);
    void MouseDown(int &Button, int &Shift, float &x, float &y);
    void DblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void UserControl_Resize() override;

private:
    void t_Change();

    PictureArea *m_area;
    InnerLabel *m_label;
    InnerLabel *m_mouseLayer;
    QTimer *m_timer;
    HiddenBox m_t;
    int m_interval = 0;
    bool m_fontTransparent = false;
    bool m_enabled = false;
    qint16 m_backStyle = 0;
    qint16 m_borderStyle = 0;
};

} // namespace plendra
