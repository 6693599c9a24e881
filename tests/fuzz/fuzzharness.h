// What the page-file fuzz targets share: one App on services that answer nothing and show nothing,
// made once and kept across inputs, with a project folder of its own.
#pragma once

#include "app/app.h"
#include "designer/form1.h"
#include "system/services.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

namespace plendra::fuzz {

// Services that answer nothing and show nothing: the reader may tell of an unreadable page.
class NoPrompts final : public Prompts
{
public:
    MsgResult message(const QString &, MsgButtons, MsgIcon, const QString &) override
    {
        return MsgResult::OK;
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};

class NoDialogs final : public CommonDialogs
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
};

class NoSettings final : public SettingsStore
{
public:
    QString value(const QString &, const QString &, const QString &,
                  const QString &defaultValue) const override
    {
        return defaultValue;
    }
    void setValue(const QString &, const QString &, const QString &, const QString &) override {}
    void remove(const QString &, const QString &, const QString &) override {}
};

class NoRegistry final : public ClassesRegistry
{
public:
    bool setValue(const QString &, const QString &, const QString &) override { return false; }
    std::optional<QString> value(const QString &, const QString &) const override { return {}; }
    bool removeKey(const QString &) override { return false; }
    bool projectFileType(const DesktopFileType &) override { return false; }
};

class NoSound final : public Sound
{
public:
    bool play(const QString &) override { return false; }
};

// A memory file system where there is one: every input is saved, and a save waits for its bytes to
// reach the disk.
inline QString projectTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    return QFileInfo(memory).isDir() && QFileInfo(memory).isWritable()
               ? memory + QStringLiteral("/plendra-fuzz-XXXXXX")
               : QDir::tempPath() + QStringLiteral("/plendra-fuzz-XXXXXX");
}

struct Harness
{
    QTemporaryDir project{projectTemplate()};
    std::unique_ptr<App> app;
    QString pageFile;
};

// Made once, never torn down: the windows would outlive Qt's own globals at exit.
inline Harness &makeHarness(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    Harness &h = *new Harness;
    QDir(h.project.path()).mkpath(QStringLiteral("Data"));
    Services services;
    services.prompts = std::make_unique<NoPrompts>();
    services.dialogs = std::make_unique<NoDialogs>();
    services.shell = std::make_unique<NoShell>();
    services.settings = std::make_unique<NoSettings>();
    services.registry = std::make_unique<NoRegistry>();
    services.sound = std::make_unique<NoSound>();
    services.programFolder = h.project.path();
    h.app = std::make_unique<App>(std::move(services));
    h.app->form1().Pat.setText(h.project.path());
    h.pageFile = h.project.path() + QStringLiteral("/Data/sys1 .esr");
    return h;
}

} // namespace plendra::fuzz
