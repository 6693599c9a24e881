// When unloaded windows are deleted. A message box or a dialog runs an event loop of its own inside
// the handler that opened it, and a window can be unloaded while it is up (a screen reader presses
// buttons that the box leaves to it); Qt would delete it inside that loop, and the handler would go
// on in a deleted window once the box closed. So a window unloaded while any box or dialog is open
// waits until the last of them has closed and control is back in the event loop.
#pragma once

#include "system/commondialogs.h"
#include "system/prompts.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace plendra {

class ModalLoops
{
public:
    // `prompts` and `dialogs` are the services the boxes and dialogs come from; they outlive this.
    ModalLoops(Prompts &prompts, CommonDialogs &dialogs);
    ~ModalLoops();
    ModalLoops(const ModalLoops &) = delete;
    ModalLoops &operator=(const ModalLoops &) = delete;

    // Held for as long as a box or dialog runs its loop.
    class Open
    {
    public:
        explicit Open(ModalLoops &loops);
        ~Open();
        Open(const Open &) = delete;
        Open &operator=(const Open &) = delete;

    private:
        ModalLoops &m_loops;
    };

    // The services, every call held open for as long as its box or dialog is up.
    Prompts &prompts() { return *m_prompts; }
    CommonDialogs &dialogs() { return *m_dialogs; }

    // Hides the window at once and deletes it once control is back in the event loop with no box or
    // dialog open: never inside a box's loop, also where a handler unloads first and asks after.
    void unload(QWidget &window);

private:
    class Reaper;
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
