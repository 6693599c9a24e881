// Per-user settings kept in one INI file per application under the user's configuration folder.
#pragma once

#include "system/settingsstore.h"

namespace plendra {

class IniSettingsStore final : public SettingsStore
{
public:
    // Files go to <configFolder>/plendra/<app>.ini; by default the user's configuration folder.
    explicit IniSettingsStore(const QString &configFolder = {});

    QString value(const QString &app, const QString &section, const QString &key,
                  const QString &defaultValue = {}) const override;
    void setValue(const QString &app, const QString &section, const QString &key,
                  const QString &value) override;
    void remove(const QString &app, const QString &section, const QString &key) override;

    QString fileFor(const QString &app) const;

private:
    QString m_folder;
};

} // namespace plendra
