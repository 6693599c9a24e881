// The GUI thread's side of a folder copy that runs on a worker thread: one loop from the copy's first
// moment to its end, the windows that could start another held, the progress window, the questions.
#pragma once

#include "system/foldercopy.h"
#include "system/modalloops.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QProgressBar;
class QProgressDialog;
class QWidget;

namespace plendra {

// While the copy runs, the windows that could take input (the modal window on top, or every window shown
// where none is) are disabled and refuse to close, so nothing starts another copy or closes what the
// copy's opener still runs in, from the first moment, whatever sends the input: only a box the copy asks
// lifts that, being modal itself. The progress window is made at the copy's first report and shown once it
// has run a second, or the window's own minimum duration if shorter (modal, above the staying windows); its
// bar moves within a file; Cancel sets a flag the worker reads. The worker touches no window: its reports
// come as queued calls, its questions are asked here while it waits.
class CopyProgress final : public QObject, public CopyTalk
{
public:
    explicit CopyProgress(ModalLoops &loops);
    ~CopyProgress() override;

    // `work` run on a worker thread with this as its talk, while this thread waits in one loop for it;
    // what it returns.
    bool run(const std::function<bool(CopyTalk &)> &work);

    MsgResult ask(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                  bool ends) override;
    void progress(int value, int maximum, const QString &file) override;
    bool canceled() const override { return m_canceled.load(); }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MsgResult askNow(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title, bool ends);
    void showProgress();
    void applyProgress();
    void makeWindow(int maximum);
    void hold();
    void release();

    ModalLoops &m_loops;
    std::atomic<bool> m_canceled = false;

    // The latest report, and whether a call to show it is on its way.
    std::mutex m_mutex;
    int m_value = 0;
    int m_maximum = 0;
    QString m_file;
    bool m_posted = false;
    QElapsedTimer m_sincePost;
    // Questions asked and answered, or no more answered once the loop was left before the copy ended.
    std::condition_variable m_answered;
    bool m_abandoned = false;

    std::unique_ptr<QProgressDialog> m_window;
    QProgressBar *m_bar = nullptr; // the window's own
    QString m_named;
    QTimer m_showTimer;
    QElapsedTimer m_made;
    bool m_asking = false;
    bool m_showAfterAsk = false;
    bool m_ended = false;

    QList<QPointer<QWidget>> m_held;
    bool m_holding = false;
    QPointer<QWidget> m_focus;
};

} // namespace plendra
