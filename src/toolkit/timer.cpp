/*
 * Wraps a QTimer whose timeouts are passed on as Tick; the constructor and both setters end in
 * restart(), which alone starts or stops it.
 */
#include "toolkit/timer.h"

namespace plendra {

Timer::Timer(QObject *parent, int interval) : QObject(parent), m_interval(qMax(0, interval))
{
    connect(&m_timer, &QTimer::timeout, this, &Timer::Tick);
    restart();
}

void Timer::setInterval(int milliseconds)
{
    m_interval = qMax(0, milliseconds);
    restart();
}

void Timer::setEnabled(bool on)
{
    m_enabled = on;
    restart();
}

void Timer::restart()
{
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

} // namespace plendra
