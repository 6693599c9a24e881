#include "system/copyprogress.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressBar>
#include <QProgressDialog>
#include <QThread>

#include <algorithm>
#include <optional>
#include <utility>

namespace plendra {

CopyProgress::CopyProgress(ModalLoops &loops) : m_loops(loops)
{
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &CopyProgress::showProgress);
}

CopyProgress::~CopyProgress()
{
    release();
}

bool CopyProgress::run(const std::function<bool(CopyTalk &)> &work)
{
    const ModalLoops::Progress counted(m_loops);
    hold();
    bool done = false;
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create([&] { done = work(*this); }));
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    if (!worker->isFinished()) {
        // Left from outside (the program quits): the copy is ended as a cancel would end it.
        m_canceled = true;
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_abandoned = true;
        m_answered.notify_all();
    }
    worker->wait();
    m_ended = true;
    m_showTimer.stop();
    if (m_window)
        m_window->hide();
    release();
    return done;
}

MsgResult CopyProgress::ask(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                            bool ends)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_abandoned)
        return MsgResult::Cancel;
    std::optional<MsgResult> answer;
    QMetaObject::invokeMethod(
        this,
        [=, this, &answer] {
            const MsgResult given = askNow(text, buttons, icon, title, ends);
            const std::lock_guard<std::mutex> answered(m_mutex);
            answer = given;
            m_answered.notify_all();
        },
        Qt::QueuedConnection);
    // A loop left before the copy ended (the program quits) answers no more: the copy ends.
    m_answered.wait(lock, [&] { return answer.has_value() || m_abandoned; });
    return answer.value_or(MsgResult::Cancel);
}

MsgResult CopyProgress::askNow(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title,
                               bool ends)
{
    if (ends) {
        m_ended = true;
        m_showTimer.stop();
        if (m_window) {
            m_window->hide();
            m_window.reset();
            m_bar = nullptr;
        }
    }
    // The box is modal: while it is up it blocks the rest, and a box of a disabled window would take no
    // answer.
    m_asking = true;
    release();
    const MsgResult answer = m_loops.prompts().message(text, buttons, icon, title);
    hold();
    m_asking = false;
    if (std::exchange(m_showAfterAsk, false) && !m_ended)
        showProgress();
    return answer;
}

void CopyProgress::progress(int value, int maximum, const QString &file)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_value = value;
    m_maximum = maximum;
    m_file = file;
    // A few dozen times a second at most: a call for every small file would take the processor from
    // the copy. The latest report is shown with the next.
    if (m_posted || (m_sincePost.isValid() && !m_sincePost.hasExpired(30)))
        return;
    m_posted = true;
    m_sincePost.start();
    QMetaObject::invokeMethod(
        this, [this] { applyProgress(); }, Qt::QueuedConnection);
}

void CopyProgress::applyProgress()
{
    int value = 0;
    int maximum = 0;
    QString file;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        value = m_value;
        maximum = m_maximum;
        file = m_file;
        m_posted = false;
    }
    if (m_ended)
        return;
    if (!m_window)
        makeWindow(maximum);
    m_bar->setValue(value);
    if (!m_window->isVisible() && m_made.elapsed() >= m_showTimer.interval())
        showProgress();
    // The name shows only once the window does: a copy too short to show it formats no name at all.
    if (m_window->isVisible() && file != m_named) {
        m_window->setLabelText(
            QStringLiteral("Copying \"%1\"").arg(file.mid(file.lastIndexOf(QLatin1Char('/')) + 1)));
        m_named = file;
    }
}

void CopyProgress::makeWindow(int maximum)
{
    m_window = std::make_unique<QProgressDialog>(QStringLiteral("Copying..."), QStringLiteral("Cancel"), 0,
                                                 maximum, QApplication::activeWindow());
    // Its own bar: the window's setValue would run the pending events inside this call.
    m_bar = new QProgressBar;
    m_window->setBar(m_bar);
    m_window->setRange(0, maximum);
    m_window->setWindowTitle(QStringLiteral("Copying..."));
    ModalLoops::Progress::prepare(*m_window);
    // Its opener is held; the window is not.
    m_window->setEnabled(true);
    connect(m_window.get(), &QProgressDialog::canceled, this, [this] {
        m_canceled = true;
        m_showTimer.stop();
    });
    // After a second, or sooner where the window is told to show sooner.
    m_made.start();
    m_showTimer.start(std::min(1000, m_window->minimumDuration()));
}

void CopyProgress::showProgress()
{
    if (!m_window || m_ended || m_canceled)
        return;
    if (m_asking) {
        m_showAfterAsk = true;
        return;
    }
    m_window->show();
}

void CopyProgress::hold()
{
    if (m_holding)
        return;
    m_holding = true;
    if (m_held.isEmpty()) {
        m_focus = QApplication::focusWidget();
        QWidget *modal = QApplication::activeModalWidget();
        // An application-modal window shown blocks every other window already.
        if (modal && modal->windowModality() == Qt::ApplicationModal) {
            m_held << modal;
        } else {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                if (window->isVisible() && window->isEnabled() && window != m_window.get())
                    m_held << window;
            }
        }
    }
    for (const QPointer<QWidget> &window : std::as_const(m_held)) {
        if (!window)
            continue;
        window->installEventFilter(this);
        window->setEnabled(false);
    }
    if (m_window)
        m_window->setEnabled(true);
}

void CopyProgress::release()
{
    if (!std::exchange(m_holding, false))
        return;
    for (const QPointer<QWidget> &window : std::as_const(m_held)) {
        if (!window)
            continue;
        window->removeEventFilter(this);
        window->setEnabled(true);
    }
    if (m_focus && m_focus->isVisible() && m_focus->isEnabled() && !m_asking)
        m_focus->setFocus();
}

bool CopyProgress::eventFilter(QObject *watched, QEvent *event)
{
    // A held window stays while the copy runs: its opener goes on in it once the copy ends.
    if (event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace plendra
