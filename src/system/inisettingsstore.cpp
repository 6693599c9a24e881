#include "system/inisettingsstore.h"

#include <QDir>
#include <QFile>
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

// The files may hold a password: they are the user's alone. The file is made private before the
// settings are written into it (the rewrite keeps the permissions of the file it replaces), and again
// after, in case it was written by something else meanwhile.
const QFile::Permissions kPrivate =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

void makePrivate(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        file.open(QIODevice::WriteOnly);
    file.setPermissions(kPrivate);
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
    const QString path = fileFor(app);
    makePrivate(path);
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue(keyOf(section, key), value);
        s.sync();
    }
    makePrivate(path);
}

void IniSettingsStore::remove(const QString &app, const QString &section, const QString &key)
{
    const QString path = fileFor(app);
    if (!QFile::exists(path))
        return;
    makePrivate(path);
    QSettings s(path, QSettings::IniFormat);
    if (section.isEmpty())
        s.clear();
    else if (key.isEmpty())
        s.remove(escapeName(section));
    else
        s.remove(keyOf(section, key));
    s.sync();
}

} // namespace plendra
