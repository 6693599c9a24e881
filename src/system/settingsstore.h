// Per-user settings by application, section and key. A missing setting reads as the default value.
#pragma once

#include <QString>

namespace plendra {

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    virtual QString value(const QString &app, const QString &section, const QString &key,
                          const QString &defaultValue = {}) const = 0;
    virtual void setValue(const QString &app, const QString &section, const QString &key,
                          const QString &value) = 0;
    // An empty key removes the whole section, an empty section every setting of the application.
    virtual void remove(const QString &app, const QString &section, const QString &key) = 0;
};

} // namespace plendra
