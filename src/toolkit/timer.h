// A timer: raises Tick every Interval milliseconds while it is enabled and its interval is above 0.
// It is not a widget; it carries Index and Tag like a control so windows can treat it as one.
#pragma once

#include <QObject>
#include <QTimer>

namespace plendra {

class Timer : public QObject
{
    Q_OBJECT
public:
    explicit Timer(QObject *parent = nullptr, int interval = 0);

    // In milliseconds; 0 stops the timer. Setting it starts the count again.
    int Interval() const { return m_interval; }
    void setInterval(int milliseconds);
    // Enabled at creation; enabling starts the count again.
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool on);

    int Index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    const QString &Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

signals:
    // The timer's event (a member cannot carry its class's name "Timer").
    void Tick();

private:
    void restart();

    QTimer m_timer;
    int m_interval;
    bool m_enabled = true;
    int m_index = -1;
    QString m_tag;
};

} // namespace plendra
