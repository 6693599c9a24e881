#include "toolkit/controlevents.h"

#include "toolkit/keys.h"
#include "toolkit/twips.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QWidget>

namespace plendra {

namespace {

// What a key filter sees: a character that can be typed into a box, and Backspace, which edits it. Tab
// and Shift+Tab move the focus (a filter that dropped them would hold it in the box), and Enter,
// Escape and the Ctrl keys are commands of the box or its window, not text.
bool isTypedCharacter(QChar c)
{
    const char16_t code = c.unicode();
    return code < 256 && (code == 8 || (code >= 32 && code != 127));
}

} // namespace

ControlEvents::ControlEvents(QWidget *widget) : m_widget(widget)
{
    widget->installEventFilter(this);
}

void ControlEvents::watch(QWidget *part)
{
    if (!part || part == m_widget || m_parts.contains(part))
        return;
    m_parts.append(part);
    part->setAttribute(Qt::WA_NoMousePropagation);
    part->installEventFilter(this);
    // A part that goes away before the control must not be looked at again.
    connect(part, &QObject::destroyed, this,
            [this](QObject *gone) { m_parts.removeAll(static_cast<QWidget *>(gone)); });
}

bool ControlEvents::filtersKeys() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&ControlEvents::KeyPress));
}

bool ControlEvents::isWatched(QObject *object) const
{
    return object == m_widget || (!m_parts.isEmpty() && m_parts.contains(static_cast<QWidget *>(object)));
}

bool ControlEvents::isEchoFromPart(QObject *watched, const QEvent *event)
{
    // A key that a part left unhandled travels on, as the same event, to the control itself; it was
    // raised already.
    const auto *ke = static_cast<const QKeyEvent *>(event);
    if (watched != m_widget) {
        m_partKey = event;
        m_partKeyTime = ke->timestamp();
        m_partKeyCode = ke->key();
        return false;
    }
    return event == m_partKey && ke->timestamp() == m_partKeyTime && ke->key() == m_partKeyCode;
}

bool ControlEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_raising || !isWatched(watched))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        QPointF pos = me->position();
        if (watched != m_widget)
            pos = static_cast<QWidget *>(watched)->mapTo(m_widget, pos);
        const float x = float(pos.x() * kTwipsPerPixel);
        const float y = float(pos.y() * kTwipsPerPixel);
        const int shift = shiftFromModifiers(me->modifiers());
        if (event->type() == QEvent::MouseMove) {
            emit MouseMove(buttonsFromQt(me->buttons()), shift, x, y);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const int button = buttonFromQt(me->button());
            const bool click = m_clickOnRelease && button == mouse::Left && m_leftDown &&
                               m_widget->rect().contains(pos.toPoint());
            if (button == mouse::Left)
                m_leftDown = false;
            emit MouseUp(button, shift, x, y);
            if (click)
                emit Click();
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // The second press of a double-click raises DblClick in place of MouseDown.
            if (me->button() == Qt::LeftButton) {
                m_leftDown = false;
                emit DblClick();
            } else {
                emit MouseDown(buttonFromQt(me->button()), shift, x, y);
            }
        } else {
            const int button = buttonFromQt(me->button());
            if (button == mouse::Left)
                m_leftDown = true;
            emit MouseDown(button, shift, x, y);
        }
        return false;
    }
    case QEvent::KeyPress: {
        if (isEchoFromPart(watched, event))
            return false;
        auto *ke = static_cast<QKeyEvent *>(event);
        int code = keyCodeFromQt(ke->key());
        if (code != 0) {
            emit KeyDown(code, shiftFromModifiers(ke->modifiers()));
            if (code == 0)
                return true; // the handler took the key
        }
        const QString text = ke->text();
        if (text.size() == 1 && isTypedCharacter(text.at(0))) {
            int ascii = text.at(0).unicode();
            emit KeyPress(ascii);
            if (ascii == 0)
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        if (isEchoFromPart(watched, event))
            return false;
        auto *ke = static_cast<QKeyEvent *>(event);
        int code = keyCodeFromQt(ke->key());
        if (code != 0)
            emit KeyUp(code, shiftFromModifiers(ke->modifiers()));
        return false;
    }
    case QEvent::FocusIn:
        emit GotFocus();
        return false;
    case QEvent::FocusOut:
        emit LostFocus();
        return false;
    default:
        return false;
    }
}

} // namespace plendra
