#include "system/inisettingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace plendra {

namespace {

// Section and key names may hold any text; the INI file's own separators and the characters a
// file name cannot hold are written as %XX, so every name is its own entry.
QString escapeName(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        if (c == QLatin1Char('%') || c == QLatin1Char('/') || c == QLatin1Char('\\') ||
            c == QLatin1Char(':') || c.unicode() < 0x20)
            out += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    return out.isEmpty() ? QStringLiteral("%00") : out;
}

QString keyOf(const QString &section, const QString &key)
{
    return escapeName(section) + QLatin1Char('/') + escapeName(key);
}

} // namespace

IniSettingsStore::IniSettingsStore(const QString &configFolder)
    : m_folder(configFolder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                   : configFolder)
{
}

QString IniSettingsStore::fileFor(const QString &app) const
{
    return m_folder + QStringLiteral("/plendra/") + escapeName(app) + QStringLiteral(".ini");
}

QString IniSettingsStore::value(const QString &app, const QString &section, const QString &key,
                                const QString &defaultValue) const
{
    const QSettings s(fileFor(app), QSettings::IniFormat);
    const QVariant v = s.value(keyOf(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

void IniSettingsStore::setValue(const QString &app, const QString &section, const QString &key,
                                const QString &value)
{
    QDir().mkpath(m_folder + QStringLiteral("/plendra"));
    QSettings s(fileFor(app), QSettings::IniFormat);
    s.setValue(keyOf(section, key), value);
    s.sync();
}

void IniSettingsStore::remove(const QString &app, const QString &section, const QString &key)
{
    QSettings s(fileFor(app), QSettings::IniFormat);
    if (section.isEmpty())
        s.clear();
    else if (key.isEmpty())
        s.remove(escapeName(section));
    else
        s.remove(keyOf(section, key));
    s.sync();
}

} // namespace plendra
