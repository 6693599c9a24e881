// Message and input boxes shown with Qt's standard dialogs.
#pragma once

#include "system/prompts.h"

#include <QMessageBox>
#include <QPointer>

namespace plendra {

class DesktopPrompts final : public Prompts
{
public:
    DesktopPrompts();

    MsgResult message(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;

    // The window a box belongs to, so it opens over it and stays above it: the modal dialog open, else
    // the active window, else the window that was active last (a box raised while no window is
    // active, from a timer or a window being closed, still opens over the program).
    QWidget *owner() const;

private:
    QObject m_focusWatch;
    QPointer<QWidget> m_lastFocused;
};

// The dialog buttons of a button set, in the order shown; the first is the default button.
QList<QMessageBox::StandardButton> messageButtons(MsgButtons buttons);
// The classic result for the button that closed the box. A box closed without a button (its
// title bar, Escape) answers Cancel where offered, else No, else OK.
MsgResult messageResult(MsgButtons buttons, QMessageBox::StandardButton clicked);
QMessageBox::Icon messageIcon(MsgIcon icon);

} // namespace plendra
