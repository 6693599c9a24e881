// A control's stored design settings: named values, one key per property, kept in write order.
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace plendra {

class PropertyBag
{
public:
    // Stores the value; with a default given, a value equal to it is left out (and an older one removed).
    void write(const QString &key, const QVariant &value);
    void write(const QString &key, const QVariant &value, const QVariant &defaultValue);

    // The stored value, or the default when the key is absent.
    QVariant read(const QString &key, const QVariant &defaultValue = {}) const;

    bool contains(const QString &key) const;
    void remove(const QString &key);
    // Keys in the order they were first written.
    QStringList keys() const;
    bool isEmpty() const { return m_values.empty(); }
    void clear() { m_values.clear(); }

    bool operator==(const PropertyBag &other) const;

private:
    std::vector<std::pair<QString, QVariant>> m_values;
};

} // namespace plendra
