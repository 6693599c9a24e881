/*
 * Draws a two-arrow spinner and turns presses into changes of its value. A press steps once and
 * starts a repeat timer that goes on stepping until the release. Steps from the mouse, the timer
 * and code meet in step(), which works out the next value and passes it to setValue(), where it is
 * clamped, written to the buddy box and announced.
 */
#include "toolkit/updown.h"

#include "toolkit/controlevents.h"
#include "toolkit/textbox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

namespace plendra {

UpDown::UpDown(QWidget *parent) : QWidget(parent), Control(this)
{
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        // The first timeout comes 400 ms after the press; from then on the steps follow every 50
        // ms.
        m_repeat.setInterval(50);
        step(m_pressed);
    });
}

int UpDown::clamp(int value) const
{
    // Min may be larger than Max, and qBound needs its bounds in order.
    return qBound(qMin(m_min, m_max), value, qMax(m_min, m_max));
}

void UpDown::setValue(int value)
{
    value = clamp(value);
    if (value == m_value)
        return;
    m_value = value;
    // The box is written before Change is raised, so a handler already finds the new text there.
    // An unchanged value returns above and does neither.
    if (m_buddy)
        m_buddy->setText(QString::number(m_value));
    if (events()->raising())
        emit Change();
}

void UpDown::setMin(int min)
{
    m_min = min;
    // Clamps the current value to the new range; if that moves it, the buddy and Change follow as
    // for any other set.
    setValue(m_value);
}

void UpDown::setMax(int max)
{
    m_max = max;
    setValue(m_value);
}

void UpDown::setOrientation(int orientation)
{
    m_orientation = orientation;
    update();
}

void UpDown::setBuddyControl(TextBox *buddy)
{
    m_buddy = buddy;
}

void UpDown::step(int direction)
{
    if (direction == 0)
        return;
    // "Up" walks towards Max, whichever of Min and Max is larger.
    const int towardsMax = m_max >= m_min ? direction : -direction;
    const int low = qMin(m_min, m_max);
    const int high = qMax(m_min, m_max);
    // With Min 0, Max 10, Increment 3 and the value at 9, a step up gives 12: wrapping goes to 0,
    // otherwise setValue() holds it at 10. With Min 10 and Max 0, a step up subtracts.
    int next = m_value + towardsMax * m_increment;
    if (m_wrap && next > high)
        next = low;
    else if (m_wrap && next < low)
        next = high;
    setValue(next);
}

void UpDown::stepUp()
{
    step(1);
}

void UpDown::stepDown()
{
    step(-1);
}

void UpDown::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const bool first = m_orientation == 0 ? at.y() < height() / 2 : at.x() < width() / 2;
    // Vertical: the top half is up; horizontal: the left half is down.
    m_pressed = m_orientation == 0 ? (first ? 1 : -1) : (first ? -1 : 1);
    update();
    step(m_pressed);
    // Starting with 400 also undoes the 50 ms interval left by an earlier press.
    m_repeat.start(400);
}

void UpDown::mouseReleaseEvent(QMouseEvent *)
{
    m_repeat.stop();
    m_pressed = 0;
    update();
}

void UpDown::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool vertical = m_orientation == 0;
    const QRect r = rect();
    const QRect first =
        vertical ? QRect(0, 0, r.width(), r.height() / 2) : QRect(0, 0, r.width() / 2, r.height());
    // The second half takes the odd pixel: a height of 25 splits into 12 and 13, the same border
    // at height() / 2 that the press test uses.
    const QRect second = vertical ? QRect(0, first.height(), r.width(), r.height() - first.height())
                                  : QRect(first.width(), 0, r.width() - first.width(), r.height());
    const int firstDirection = vertical ? 1 : -1;
    const QRect halves[2] = {first, second};
    const int directions[2] = {firstDirection, -firstDirection};
    for (int i = 0; i < 2; ++i) {
        const QRect &h = halves[i];
        const bool down = m_pressed == directions[i];
        qDrawWinButton(&p, h, palette(), down, &palette().brush(QPalette::Button));
        QStyleOption option;
        option.initFrom(this);
        option.rect = h.adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
        const QStyle::PrimitiveElement arrow =
            vertical ? (directions[i] > 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown)
                     : (directions[i] > 0 ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft);
        style()->drawPrimitive(arrow, &option, &p, this);
    }
}

void UpDown::copySettingsFrom(const Control &other)
{
    Control::copySettingsFrom(other);
    const auto *o = dynamic_cast<const UpDown *>(&other);
    if (!o)
        return;
    // The fields are assigned directly, so copying neither raises Change nor writes to a buddy.
    m_min = o->m_min;
    m_max = o->m_max;
    m_increment = o->m_increment;
    m_wrap = o->m_wrap;
    m_orientation = o->m_orientation;
    m_value = o->m_value;
    update();
}

} // namespace plendra
