/*
 * Shows modal message and input boxes over a window of the program and turns their outcome into
 * the program's own results. The button set drives both directions: it decides which buttons a box
 * gets and, when no known button closed it, which answer stands in. The window a box opens over is
 * looked up at each call, with the one last seen active kept as a fallback by a connection made in
 * the constructor.
 */
#include "system/desktopprompts.h"

#include "system/desktopdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QWindow>

namespace plendra {

namespace {

QString shownTitle(const QString &title)
{
    return title.isEmpty() ? QStringLiteral("Plendra") : title;
}

} // namespace

QList<QMessageBox::StandardButton> messageButtons(MsgButtons buttons)
{
    using B = QMessageBox::StandardButton;
    switch (buttons) {
    case MsgButtons::OK:
        return {B::Ok};
    case MsgButtons::OKCancel:
        return {B::Ok, B::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {B::Abort, B::Retry, B::Ignore};
    case MsgButtons::YesNoCancel:
        return {B::Yes, B::No, B::Cancel};
    case MsgButtons::YesNo:
        return {B::Yes, B::No};
    case MsgButtons::RetryCancel:
        return {B::Retry, B::Cancel};
    }
    // Reached only for a value outside the enum; it keeps the list from being empty, which
    // message() relies on when it takes the first button.
    return {B::Ok};
}

MsgResult messageResult(MsgButtons buttons, QMessageBox::StandardButton clicked)
{
    using B = QMessageBox::StandardButton;
    switch (clicked) {
    case B::Ok:
        return MsgResult::OK;
    case B::Cancel:
        return MsgResult::Cancel;
    case B::Abort:
        return MsgResult::Abort;
    case B::Retry:
        return MsgResult::Retry;
    case B::Ignore:
        return MsgResult::Ignore;
    case B::Yes:
        return MsgResult::Yes;
    case B::No:
        return MsgResult::No;
    default:
        break;
    }
    // No known button was clicked, so the mildest one offered answers: NoButton gives No for
    // YesNo, Ignore for AbortRetryIgnore and OK for a lone OK.
    const QList<B> offered = messageButtons(buttons);
    if (offered.contains(B::Cancel))
        return MsgResult::Cancel;
    if (offered.contains(B::No))
        return MsgResult::No;
    if (offered.contains(B::Ignore))
        return MsgResult::Ignore;
    return MsgResult::OK;
}

QMessageBox::Icon messageIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

DesktopPrompts::DesktopPrompts()
{
    // Without a widget application there are no windows to follow, and nothing is connected. The
    // member m_focusWatch is the context object, so the connection ends with this object and the
    // captured pointer is not used after it.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::focusWindowChanged, &m_focusWatch, [this] {
            // When focus leaves the program there is no active window; the last one is then kept.
            if (QWidget *active = QApplication::activeWindow())
                m_lastFocused = active;
        });
}

QWidget *DesktopPrompts::owner() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // The pointer clears itself when its window is deleted, and a hidden window is passed over;
    // with neither usable the box has no parent.
    return m_lastFocused && m_lastFocused->isVisible() ? m_lastFocused.data() : nullptr;
}

MsgResult DesktopPrompts::message(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    QMessageBox box(messageIcon(icon), shownTitle(title), text, QMessageBox::NoButton, owner());
    const QList<QMessageBox::StandardButton> offered = messageButtons(buttons);
    for (QMessageBox::StandardButton b : offered)
        box.addButton(b);
    // Comes after the buttons are added, since Qt looks for the default among those the box
    // already has.
    box.setDefaultButton(offered.first());
    // Escape closes a box only where it has a button that means "no thanks".
    if (offered.contains(QMessageBox::Cancel))
        box.setEscapeButton(QMessageBox::Cancel);
    else if (offered.size() == 1)
        box.setEscapeButton(offered.first());
    keepAboveStayingWindows(box);
    box.exec();
    // With no clicked button, standardButton() gives NoButton, and messageResult() picks the
    // answer.
    return messageResult(buttons, box.standardButton(box.clickedButton()));
}

QString DesktopPrompts::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    QInputDialog dialog(owner());
    dialog.setWindowTitle(shownTitle(title));
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(defaultText);
    keepAboveStayingWindows(dialog);
    // Cancelling gives an empty string, as does accepting an emptied field, so a caller testing
    // isEmpty() cannot tell the two apart.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

} // namespace plendra
