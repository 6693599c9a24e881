// The one way a window that blocks the others is opened: message and input boxes, dialogs, progress
// windows and menus. Each of them that runs an event loop of its own inside the handler that opened it
// is counted while it is up, and a window unloaded meanwhile (a screen reader presses buttons that the
// box leaves to it) waits until the last of them has closed and control is back in the event loop: Qt
// would delete it inside that loop, and the handler would go on in a deleted window once the box closed.
// Every modal window is shown above the windows that keep themselves on top (keepAboveStayingWindows),
// which it would otherwise block while they cover it.
#pragma once

#include "system/commondialogs.h"
#include "system/prompts.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

class QAction;
class QDialog;
class QMenu;
class QPoint;

namespace plendra {

class ModalLoops
{
public:
    // `prompts` and `dialogs` are the services the boxes and dialogs come from; they outlive this.
    ModalLoops(Prompts &prompts, CommonDialogs &dialogs);
    ~ModalLoops();
    ModalLoops(const ModalLoops &) = delete;
    ModalLoops &operator=(const ModalLoops &) = delete;

    // The services, every call counted for as long as its box or dialog is up.
    Prompts &prompts() { return *m_prompts; }
    CommonDialogs &dialogs() { return *m_dialogs; }

    // Runs a dialog modally until it closes; its result.
    int exec(QDialog &dialog);
    // Runs a pop-up menu at a screen point until it closes; the item chosen, if any (its command has run
    // by then).
    QAction *exec(QMenu &menu, const QPoint &at);
    // Shows a window modal without waiting for it, for an opener with nothing left to do once it shows.
    // A window already shown keeps its modality and is only raised.
    void show(QWidget &window);

    // A long step of its opener, done elsewhere while the opener waits in a loop of its own from the
    // step's first moment: counted for as long as this is held.
    class Progress
    {
    public:
        explicit Progress(ModalLoops &loops);
        ~Progress();
        Progress(const Progress &) = delete;
        Progress &operator=(const Progress &) = delete;

        // Makes `window`, which shows how far a step has come, modal above the staying windows.
        static void prepare(QWidget &window);

    private:
        ModalLoops &m_loops;
    };

    // Hides the window at once and deletes it once control is back in the event loop with no box or
    // dialog open: never inside a box's loop, also where a handler unloads first and asks after.
    void unload(QWidget &window);

private:
    class Open;
    class HeldPrompts;
    class HeldDialogs;
    class Reaper;
    void opened() { ++m_open; }
    void closed();
    // Deletes the window from the event loop, or keeps it waiting if that is inside a box's loop.
    void deleteLater(QWidget &window);

    int m_open = 0;
    QList<QPointer<QWidget>> m_waiting;
    QObject m_reapers; // the deletions asked and not yet carried out; they go with this
    std::unique_ptr<Prompts> m_prompts;
    std::unique_ptr<CommonDialogs> m_dialogs;
};

} // namespace plendra
