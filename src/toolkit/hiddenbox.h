// A named text value with a change handler: the program's windows use these as state and as mailboxes.
#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

namespace plendra {

class HiddenBox
{
public:
    using Handler = std::function<void()>;

    explicit HiddenBox(QString name = {}, QString initial = {});

    const QString &text() const { return m_text; }
    const QString &name() const { return m_name; }

    // Stores the text; when it differs from the old one the handler runs at once, inside this call,
    // so the writer sees the handler's work done when setText returns (a nested write completes first).
    void setText(const QString &text);

    // Stores the text without running the handler: for setting state up before the write that acts on it.
    void assign(const QString &text) { m_text = text; }

    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // Runs `watcher` after the handler of every change, for as long as `context` lives: a window that
    // follows a box without owning its handler (it may come and go while the box stays).
    void addWatcher(QObject *context, Handler watcher);

    // A command mailbox: after its handler ran, the box goes back to this value without running the
    // handler again, so every command write is a change, even when the handler failed.
    void setResetValue(const QString &value);

private:
    QString m_name;
    QString m_text;
    Handler m_handler;
    std::vector<std::pair<QPointer<QObject>, Handler>> m_watchers;
    QString m_resetValue;
    bool m_resets = false;
};

} // namespace plendra
