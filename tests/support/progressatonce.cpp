#include "support/progressatonce.h"

#include <QApplication>
#include <QChildEvent>
#include <QProgressDialog>
#include <QTimer>

namespace plendra::test {

ProgressAtOnce::ProgressAtOnce(std::function<void(QProgressDialog &)> shown,
                               std::function<void(QProgressDialog &)> hidden)
    : m_shown(std::move(shown)), m_hidden(std::move(hidden))
{
    qApp->installEventFilter(this);
}

ProgressAtOnce::~ProgressAtOnce()
{
    qApp->removeEventFilter(this);
}

bool ProgressAtOnce::eventFilter(QObject *watched, QEvent *event)
{
    auto *progress = qobject_cast<QProgressDialog *>(watched);
    if (!progress)
        return false;
    switch (event->type()) {
    case QEvent::ChildAdded:
        // Once the timer that would show it is made, the window is whole enough to be told when to show:
        // the parts made after it.
        if (progress->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly))
            progress->setMinimumDuration(0);
        break;
    case QEvent::Show:
        if (m_shown)
            m_shown(*progress);
        break;
    case QEvent::Hide:
        if (m_hidden)
            m_hidden(*progress);
        break;
    default:
        break;
    }
    return false;
}

} // namespace plendra::test
