#include "system/modalloops.h"

#include "system/desktopdialogs.h"

#include <QDialog>
#include <QMenu>
#include <QPoint>

#include <utility>

namespace plendra {

// Held for as long as a box, dialog, progress window or menu runs its loop.
class ModalLoops::Open
{
public:
    explicit Open(ModalLoops &loops) : m_loops(loops) { m_loops.opened(); }
    ~Open() { m_loops.closed(); }
    Open(const Open &) = delete;
    Open &operator=(const Open &) = delete;

private:
    ModalLoops &m_loops;
};

class ModalLoops::HeldPrompts final : public Prompts
{
public:
    HeldPrompts(Prompts &inner, ModalLoops &loops) : m_inner(inner), m_loops(loops) {}

    MsgResult message(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) override
    {
        const ModalLoops::Open open(m_loops);
        return m_inner.message(text, buttons, icon, title);
    }
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override
    {
        const ModalLoops::Open open(m_loops);
        return m_inner.input(prompt, title, defaultText);
    }

private:
    Prompts &m_inner;
    ModalLoops &m_loops;
};

class ModalLoops::HeldDialogs final : public CommonDialogs
{
public:
    HeldDialogs(CommonDialogs &inner, ModalLoops &loops) : m_inner(inner), m_loops(loops) {}

    std::optional<QString> openFile(const QString &title, const QString &filter, const QString &dir) override
    {
        const ModalLoops::Open open(m_loops);
        return m_inner.openFile(title, filter, dir);
    }
    std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &dir,
                                    const QString &defaultName) override
    {
        const ModalLoops::Open open(m_loops);
        return m_inner.saveFile(title, filter, dir, defaultName);
    }
    std::optional<quint32> chooseColor(quint32 initial) override
    {
        const ModalLoops::Open open(m_loops);
        return m_inner.chooseColor(initial);
    }
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override
    {
        const ModalLoops::Open open(m_loops);
        return m_inner.chooseFont(initial);
    }
    std::optional<QString> chooseFolder(const QString &title, const QString &dir) override
    {
        const ModalLoops::Open open(m_loops);
        return m_inner.chooseFolder(title, dir);
    }

private:
    CommonDialogs &m_inner;
    ModalLoops &m_loops;
};

ModalLoops::ModalLoops(Prompts &prompts, CommonDialogs &dialogs)
    : m_prompts(std::make_unique<HeldPrompts>(prompts, *this)),
      m_dialogs(std::make_unique<HeldDialogs>(dialogs, *this))
{
}

ModalLoops::~ModalLoops()
{
    // Deletions still due when the program ends; windows their parents took along are gone already.
    m_open = 0;
    const QObjectList reapers = m_reapers.children();
    qDeleteAll(reapers);
    for (const QPointer<QWidget> &window : std::as_const(m_waiting))
        delete window.data();
}

int ModalLoops::exec(QDialog &dialog)
{
    keepAboveStayingWindows(dialog);
    const Open open(*this);
    return dialog.exec();
}

QAction *ModalLoops::exec(QMenu &menu, const QPoint &at)
{
    // A pop-up menu lies above every window by itself.
    const Open open(*this);
    return menu.exec(at);
}

void ModalLoops::show(QWidget &window)
{
    if (!window.isVisible()) {
        window.setWindowModality(Qt::ApplicationModal);
        keepAboveStayingWindows(window);
    }
    window.show();
    window.raise();
}

ModalLoops::Progress::Progress(ModalLoops &loops) : m_loops(loops)
{
    m_loops.opened();
}

ModalLoops::Progress::~Progress()
{
    m_loops.closed();
}

void ModalLoops::Progress::prepare(QWidget &window)
{
    window.setWindowModality(Qt::ApplicationModal);
    keepAboveStayingWindows(window);
}

// Qt carries out a deferred deletion in the first event loop that runs at its level, which may be the
// loop of a box the same handler opens later: so what is deleted later is this stand-in, and the window
// goes with it only where no box is open.
class ModalLoops::Reaper final : public QObject
{
public:
    Reaper(ModalLoops &loops, QWidget &window) : QObject(&loops.m_reapers), m_loops(loops), m_window(&window)
    {
    }
    ~Reaper() override
    {
        if (!m_window)
            return;
        if (m_loops.m_open > 0)
            m_loops.m_waiting.append(m_window);
        else
            delete m_window.data();
    }

private:
    ModalLoops &m_loops;
    QPointer<QWidget> m_window;
};

void ModalLoops::deleteLater(QWidget &window)
{
    (new Reaper(*this, window))->deleteLater();
}

void ModalLoops::closed()
{
    if (--m_open > 0)
        return;
    // Back in the handler that opened the first box, which still runs: the deletion is deferred again.
    const QList<QPointer<QWidget>> waiting = std::exchange(m_waiting, {});
    for (const QPointer<QWidget> &window : waiting)
        if (window)
            deleteLater(*window);
}

void ModalLoops::unload(QWidget &window)
{
    window.hide();
    deleteLater(window);
}

} // namespace plendra
