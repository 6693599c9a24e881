// An up-down spinner: two arrow buttons that step Value by Increment between Min and Max. Change is
// raised on every change of Value, by the arrows or by code. With a buddy text box the spinner writes
// each new value into the box's text.
#pragma once

#include "toolkit/control.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace plendra {

class TextBox;

class UpDown : public QWidget, public Control
{
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    int Value() const { return m_value; }
    // Kept within Min and Max.
    void setValue(int value);
    int Min() const { return m_min; }
    void setMin(int min);
    int Max() const { return m_max; }
    void setMax(int max);
    int Increment() const { return m_increment; }
    void setIncrement(int step) { m_increment = qMax(1, step); }
    // Past one end the value goes on from the other.
    bool Wrap() const { return m_wrap; }
    void setWrap(bool on) { m_wrap = on; }
    // 0 vertical (up and down arrows), 1 horizontal (left and right).
    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);

    TextBox *BuddyControl() const { return m_buddy; }
    void setBuddyControl(TextBox *buddy);

    // One step up (towards Max) or down, as the arrows do.
    void stepUp();
    void stepDown();

    void copySettingsFrom(const Control &other) override;

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void step(int direction);
    int clamp(int value) const;

    int m_value = 0;
    int m_min = 0;
    int m_max = 10;
    int m_increment = 1;
    bool m_wrap = false;
    int m_orientation = 0;
    int m_pressed = 0; // +1 the up arrow, -1 the down arrow
    QTimer m_repeat;
    QPointer<TextBox> m_buddy;
};

} // namespace plendra
