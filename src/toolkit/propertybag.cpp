/*
 * Finds settings by a linear search over a vector of pairs. Writing a known key replaces its value
 * in place, which keeps keys unique and in the order they were first written.
 */
#include "toolkit/propertybag.h"

#include <QStringList>

namespace plendra {

void PropertyBag::write(const QString &key, const QVariant &value)
{
    for (auto &[k, v] : m_values) {
        if (k == key) {
            v = value;
            return;
        }
    }
    m_values.emplace_back(key, value);
}

void PropertyBag::write(const QString &key, const QVariant &value, const QVariant &defaultValue)
{
    if (value == defaultValue) {
        // The key's place goes with it: a later write of another value puts it at the end.
        remove(key);
        return;
    }
    write(key, value);
}

QVariant PropertyBag::read(const QString &key, const QVariant &defaultValue) const
{
    for (const auto &[k, v] : m_values)
        if (k == key)
            return v;
    return defaultValue;
}

bool PropertyBag::contains(const QString &key) const
{
    for (const auto &[k, v] : m_values)
        if (k == key)
            return true;
    return false;
}

void PropertyBag::remove(const QString &key)
{
    std::erase_if(m_values, [&](const auto &kv) { return kv.first == key; });
}

QStringList PropertyBag::keys() const
{
    QStringList r;
    for (const auto &[k, v] : m_values)
        r << k;
    return r;
}

bool PropertyBag::operator==(const PropertyBag &other) const
{
    // Order counts: the same settings written as A, B and as B, A compare unequal.
    return m_values == other.m_values;
}

} // namespace plendra
