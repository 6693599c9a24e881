// The events a control raises to its window, in the program's terms: buttons and shift as masks,
// positions in twips from the control's top left, key codes by reference so a handler can cancel them.
#pragma once

#include <QObject>

class QWidget;

namespace plendra {

class ControlEvents : public QObject
{
    Q_OBJECT
public:
    // Watches `widget` (and nothing else); it is the parent, so the watcher lives as long as the widget.
    explicit ControlEvents(QWidget *widget);

    // While false the control raises nothing: a control whose window is still being built stays quiet.
    void setRaising(bool on) { m_raising = on; }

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
    QWidget *m_widget;
    bool m_raising = true;
    bool m_leftDown = false;
};

} // namespace plendra
