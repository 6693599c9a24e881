#include "toolkit/hiddenbox.h"

#include <QtDebug>
#include <exception>

namespace plendra {

HiddenBox::HiddenBox(QString name, QString initial) : m_name(std::move(name)), m_text(std::move(initial)) {}

namespace {

// Nothing may escape into the caller's event handler; a failed command still resets the box.
void runGuarded(const HiddenBox::Handler &handler, const QString &name)
{
    try {
        handler();
    } catch (const std::exception &e) {
        qWarning() << "handler of" << name << "failed:" << e.what();
    } catch (...) {
        qWarning() << "handler of" << name << "failed";
    }
}

} // namespace

void HiddenBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (m_handler)
        runGuarded(m_handler, m_name);
    if (!m_watchers.empty()) {
        std::erase_if(m_watchers, [](const auto &w) { return w.first.isNull(); });
        // A watcher may add another or end its context: run a copy.
        const auto watchers = m_watchers;
        for (const auto &[context, watcher] : watchers)
            if (!context.isNull())
                runGuarded(watcher, m_name);
    }
    if (m_resets)
        m_text = m_resetValue;
}

void HiddenBox::addWatcher(QObject *context, Handler watcher)
{
    m_watchers.emplace_back(context, std::move(watcher));
}

void HiddenBox::setResetValue(const QString &value)
{
    m_resets = true;
    m_resetValue = value;
    m_text = value;
}

} // namespace plendra
