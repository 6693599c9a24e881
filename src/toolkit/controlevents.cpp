#include "toolkit/controlevents.h"

#include "toolkit/keys.h"
#include "toolkit/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace plendra {

ControlEvents::ControlEvents(QWidget *widget) : QObject(widget), m_widget(widget)
{
    widget->installEventFilter(this);
}

bool ControlEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_widget || !m_raising)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        const float x = float(me->position().x() * kTwipsPerPixel);
        const float y = float(me->position().y() * kTwipsPerPixel);
        const int shift = shiftFromModifiers(me->modifiers());
        if (event->type() == QEvent::MouseMove) {
            emit MouseMove(buttonsFromQt(me->buttons()), shift, x, y);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const int button = buttonFromQt(me->button());
            const bool click = button == mouse::Left && m_leftDown && m_widget->rect().contains(me->position().toPoint());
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
        auto *ke = static_cast<QKeyEvent *>(event);
        int code = keyCodeFromQt(ke->key());
        if (code != 0) {
            emit KeyDown(code, shiftFromModifiers(ke->modifiers()));
            if (code == 0)
                return true; // the handler took the key
        }
        const QString text = ke->text();
        if (text.size() == 1 && text.at(0).unicode() < 256) {
            int ascii = text.at(0).unicode();
            emit KeyPress(ascii);
            if (ascii == 0)
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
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
