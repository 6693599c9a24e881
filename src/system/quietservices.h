// Services for programs that drive the designer with nobody at the screen (the template generator,
// benchmarks, fuzz targets): every message is answered OK, every dialog is
// cancelled, nothing is opened, started, stored, registered or played. A program replaces the one
// seam it needs to answer otherwise.
#pragma once

#include "system/services.h"

namespace plendra::quiet {

class NoPrompts : public Prompts
{
public:
    MsgResult message(const QString &, MsgButtons, MsgIcon, const QString &) override
    {
        return MsgResult::OK;
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};

class NoDialogs : public CommonDialogs
{
public:
    std::optional<QString> openFile(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> saveFile(const QString &, const QString &, const QString &,
                                    const QString &) override
    {
        return {};
    }
    std::optional<quint32> chooseColor(quint32) override { return {}; }
    std::optional<FontChoice> chooseFont(const FontChoice &) override { return {}; }
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return {}; }
};

class NoShell final : public Shell
{
public:
    bool open(const QString &) override { return false; }
    bool start(const QString &, const QStringList &, const QString &) override { return false; }
    bool copyFolder(const QString &, const QString &) override { return false; }
    bool copyFolder(const FolderBoundary &, const QString &) override { return false; }
    bool copyFolder(const QString &, const FolderBoundary &, const QString &) override { return false; }
};

// Every setting reads as its default, and the tip of the day is off so that no window opens over
// the designer.
class NoSettings : public SettingsStore
{
public:
    QString value(const QString &, const QString &, const QString &key,
                  const QString &defaultValue) const override
    {
        return key == QLatin1String("show") ? QStringLiteral("0") : defaultValue;
    }
    void setValue(const QString &, const QString &, const QString &, const QString &) override {}
    void remove(const QString &, const QString &, const QString &) override {}
};

class NoRegistry final : public ClassesRegistry
{
public:
    bool setValue(const QString &, const QString &, const QString &) override { return true; }
    std::optional<QString> value(const QString &, const QString &) const override { return {}; }
    bool removeKey(const QString &) override { return true; }
    bool projectFileType(const DesktopFileType &) override { return true; }
};

class NoSound final : public Sound
{
public:
    bool play(const QByteArray &) override { return true; }
};

inline Services services(const QString &programFolder)
{
    Services s;
    s.prompts = std::make_unique<NoPrompts>();
    s.dialogs = std::make_unique<NoDialogs>();
    s.shell = std::make_unique<NoShell>();
    s.settings = std::make_unique<NoSettings>();
    s.registry = std::make_unique<NoRegistry>();
    s.sound = std::make_unique<NoSound>();
    s.programFolder = programFolder;
    return s;
}

} // namespace plendra::quiet
