#include "toolkit/hiddenbox.h"

#include <QtDebug>
#include <exception>

namespace plendra {

HiddenBox::HiddenBox(QString name, QString initial) : m_name(std::move(name)), m_text(std::move(initial)) {}

void HiddenBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (m_handler) {
        // Nothing may escape into the caller's event handler; a failed command still resets the box.
        try {
            m_handler();
        } catch (const std::exception &e) {
            qWarning() << "handler of" << m_name << "failed:" << e.what();
        } catch (...) {
            qWarning() << "handler of" << m_name << "failed";
        }
    }
    if (m_resets)
        m_text = m_resetValue;
}

void HiddenBox::setResetValue(const QString &value)
{
    m_resets = true;
    m_resetValue = value;
    m_text = value;
}

} // namespace plendra
