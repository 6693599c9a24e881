// The events a control raises to its window, in the program's terms: buttons and shift as masks,
// positions in twips from the control's top left, key codes by reference so a handler can cancel them.
#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace plendra {

class ControlEvents : public QObject
{
    Q_OBJECT
public:
    // Watches `widget` and the parts added with watch(). The control owns it (a child object would cost
    // every new control a child event).
    explicit ControlEvents(QWidget *widget);

    // While false the control raises nothing: a control whose window is still being built stays quiet.
    void setRaising(bool on) { m_raising = on; }
    bool raising() const { return m_raising; }

    // Also watches a part of the control that takes the input itself (the editor inside a text box, the
    // viewport of a list); positions are given from the control's top left all the same.
    void watch(QWidget *part);

    // Controls whose Click means "the value changed" (lists, option buttons, check boxes) raise it
    // themselves and switch off the Click of a plain press and release.
    void setClickOnRelease(bool on) { m_clickOnRelease = on; }

    // Whether a key filter listens to KeyPress. KeyPress carries only characters that can be typed
    // into a box, and Backspace: never Tab, so a filter cannot hold the focus.
    bool filtersKeys() const;

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void KeyDown(int &keyCode, int shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int &keyCode, int shift);
    void GotFocus();
    void LostFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isWatched(QObject *object) const;
    bool isEchoFromPart(QObject *watched, const QEvent *event);

    QWidget *m_widget;
    QList<QWidget *> m_parts;
    bool m_raising = true;
    bool m_clickOnRelease = true;
    bool m_leftDown = false;
    // The last key event a part saw: the same event travelling on to the control is not raised twice.
    const QEvent *m_partKey = nullptr;
    quint64 m_partKeyTime = 0;
    int m_partKeyCode = 0;
};

} // namespace plendra
