// fuzz-libs: plendra_windows
// Any bytes as a page file: loading ends without a crash, a hang or a sanitizer report, whatever the
// records hold, and the page it leaves is saved and loaded again.
#include "app/app.h"
#include "designer/form1.h"
#include "system/services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

using namespace plendra;

namespace {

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

struct Harness
{
    QTemporaryDir project;
    std::unique_ptr<App> app;
    QString pageFile;
};

Harness *harness = nullptr;

void loadAndSettle(Form1 &form)
{
    form.LoadOpen();
    // Unloaded page objects are deleted once control would return to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never torn down: the windows would outlive Qt's own globals at exit.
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
    harness = &h;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Long inputs add nothing but time: a page's records are short.
    if (size > 4096)
        return 0;
    Form1 &form = harness->app->form1();
    form.page.setText(QStringLiteral("1"));
    form.chb.setText(QStringLiteral("0"));
    {
        QFile file(harness->pageFile);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    loadAndSettle(form);
    // The reader may have changed the project folder or page boxes only through the records' own
    // fields, which never name them; the page is saved where it was read from.
    if (form.Pat.text() != harness->project.path() || form.page.text() != QStringLiteral("1"))
        __builtin_trap();
    if (form.Save().ok()) {
        QFile saved(harness->pageFile);
        if (!saved.open(QIODevice::ReadOnly) || !saved.readAll().endsWith(",,"))
            __builtin_trap();
        loadAndSettle(form);
    }
    return 0;
}
