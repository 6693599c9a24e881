// StyleButton's mouse, keyboard, focus, hover and access-key handling.
#include "controls/stylebutton.h"

#include "controls/leavewatch.h"

#include "system/codepage.h"
#include "toolkit/controlevents.h"
#include "toolkit/keys.h"
#include "toolkit/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>

#include <algorithm>

namespace plendra {

namespace {

quint8 toByte(int v)
{
    return quint8(std::clamp(v, 0, 255));
}

} // namespace

void StyleButton::pressStep(int &button, int &shift, float &x, float &y)
{
    emit MouseDown(button, shift, x, y);
    m_lastMouseButton = toByte(button);
    // The right button never presses the button; the middle one does, without a Click.
    if (button != mouse::Right)
        PaintButton(2, false);
}

void StyleButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_lastPressTime = event->timestamp();
    m_pressTimeValid = true;
    m_releaseEndsDoubleClick = false;
    m_pressed = true;
    int button = buttonFromQt(event->button());
    int shift = shiftFromModifiers(event->modifiers());
    float x = float(event->position().x() * kTwipsPerPixel);
    float y = float(event->position().y() * kTwipsPerPixel);
    pressStep(button, shift, x, y);
}

void StyleButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    m_pressed = true;
    if (m_lastMouseButton != mouse::Left)
        return;
    // The platform may already have delivered this second press as a press; it counts once.
    const bool pressed = m_pressTimeValid && m_lastPressTime == event->timestamp();
    if (!pressed) {
        int button = mouse::Left;
        int shift = 0;
        float x = 0;
        float y = 0;
        pressStep(button, shift, x, y);
    }
    // The release that ends the double-click reaches this button (the press grabbed the mouse) and
    // draws it up, but clicks nothing: the first click of the pair was the Click.
    m_releaseEndsDoubleClick = true;
}

void StyleButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    int button = buttonFromQt(event->button());
    int shift = shiftFromModifiers(event->modifiers());
    float x = float(event->position().x() * kTwipsPerPixel);
    float y = float(event->position().y() * kTwipsPerPixel);
    emit MouseUp(button, shift, x, y);
    if (button != mouse::Right)
        PaintButton(0, false);
    const bool wasPressed = m_pressed;
    const bool endsDouble = m_releaseEndsDoubleClick;
    m_pressed = false;
    m_releaseEndsDoubleClick = false;
    const QPoint at = event->position().toPoint();
    const bool inside = rect().contains(at) && (mask().isEmpty() || mask().contains(at));
    if (wasPressed && !endsDouble && inside)
        clickStep();
}

void StyleButton::clickStep()
{
    if (m_lastMouseButton != mouse::Left || !m_enabled)
        return;
    if (m_checkBoxBehaviour)
        m_value = !m_value;
    paintUp();
    UserControl::Refresh();
    emit Click();
    if (events()->raising())
        emit events()->Click();
}

void StyleButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    int button = buttonsFromQt(event->buttons());
    int shift = shiftFromModifiers(event->modifiers());
    float x = float(event->position().x() * kTwipsPerPixel);
    float y = float(event->position().y() * kTwipsPerPixel);
    emit MouseMove(button, shift, x, y);
    if (button >= 2)
        return;
    if (!IsMouseOver()) {
        // Dragged out while pressed (the press holds the mouse): the button springs up.
        PaintButton(0, false);
        return;
    }
    if (button == 0 && !m_mouseIsOver) {
        LeaveWatch::watch(*this, [this] { pointerLeft(); });
        m_mouseIsOver = true;
        paintUp();
        emit MouseOver();
    } else if (button == mouse::Left) {
        m_mouseIsOver = true;
        PaintButton(2, false);
        m_mouseIsOver = false;
    }
}

void StyleButton::pointerLeft()
{
    m_mouseIsOver = false;
    paintUp();
    emit MouseOut();
}

void StyleButton::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    int code = keyCodeFromQt(event->key());
    if (code != 0) {
        int shift = shiftFromModifiers(event->modifiers());
        emit KeyDown(code, shift);
        m_lastKeyCode = code >= 0 && code <= 255 ? quint8(code) : 0;
        switch (m_lastKeyCode) {
        case keys::Space:
            PaintButton(2, false);
            break;
        case keys::Left:
        case keys::Up:
            focusNextChild();
            break;
        case keys::Right:
        case keys::Down:
            focusPreviousChild();
            break;
        default:
            break;
        }
    }
    const QString text = event->text();
    if (text.size() == 1) {
        const QByteArray ansi = encodeCp1252(text);
        if (ansi.size() == 1 && (ansi.at(0) != '?' || text == QStringLiteral("?"))) {
            int ascii = quint8(ansi.at(0));
            emit KeyPress(ascii);
        }
    }
}

void StyleButton::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    // A held key repeats its press only; the platform's repeated releases are not releases.
    if (event->isAutoRepeat())
        return;
    int code = keyCodeFromQt(event->key());
    if (code == 0)
        return;
    int shift = shiftFromModifiers(event->modifiers());
    emit KeyUp(code, shift);
    if (m_lastKeyCode != keys::Space || code != keys::Space)
        return;
    // One press clicks once, even when a later press is taken by a handler before it reaches the button.
    m_lastKeyCode = 0;
    if (m_checkBoxBehaviour)
        m_value = !m_value;
    PaintButton(0, false);
    UserControl::Refresh();
    emit Click();
    if (events()->raising())
        emit events()->Click();
}

void StyleButton::focusInEvent(QFocusEvent *)
{
    m_hasFocus = true;
    paintAgain();
}

void StyleButton::focusOutEvent(QFocusEvent *)
{
    m_hasFocus = false;
    paintAgain();
}

bool StyleButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        auto *se = static_cast<QShortcutEvent *>(event);
        if (m_shortcutId != 0 && se->shortcutId() == m_shortcutId) {
            // The access key clicks like the left button, and only while enabled.
            m_lastMouseButton = mouse::Left;
            clickStep();
            return true;
        }
    }
    return UserControl::event(event);
}

} // namespace plendra
