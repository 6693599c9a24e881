// Fake services for tests: prompts and dialogs answer from a script, the rest record what they are asked.
#pragma once

#include "system/disksync.h"
#include "system/services.h"

#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <vector>

namespace plendra::test {

struct PromptRecord
{
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
    QString title; // as shown: "Plendra" when the caller gave none
};

class FakePrompts final : public Prompts
{
public:
    MsgResult message(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title) override;
    QString input(const QString &prompt, const QString &title, const QString &defaultText) override;

    std::deque<MsgResult> answers;   // taken in order; when empty: OK, or Yes where offered
    std::deque<QString> inputs;      // answers to input boxes; "" (cancel) when empty
    std::vector<PromptRecord> shown; // every message and input box, in order
    // Runs while a message is up, before it is answered: what the event loop may do meanwhile (a timer's
    // save), and what the test looks at then.
    std::function<void(const PromptRecord &)> whileShown;
};

class FakeDialogs final : public CommonDialogs
{
public:
    std::optional<QString> openFile(const QString &title, const QString &filter, const QString &dir) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &dir,
                                    const QString &defaultName) override;
    std::optional<quint32> chooseColor(quint32 initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    std::optional<QString> chooseFolder(const QString &title, const QString &dir) override;

    std::deque<std::optional<QString>> files; // open and save answers
    std::deque<std::optional<quint32>> colors;
    std::deque<std::optional<FontChoice>> fonts;
    std::deque<std::optional<QString>> folders;
    QStringList asked;    // "open:<title>|<filter>", "save:...", "color", "font", "folder:<title>"
    QStringList openedAt; // the folder or file each open dialog started at
    // The colour each colour dialog opened on.
    QList<quint32> colorsStartedAt;
    // The font each font chooser opened on.
    QList<FontChoice> fontsStartedAt;
    // Runs while a dialog is open, before it answers (with what `asked` got for it): what the event loop
    // may do meanwhile, and what the test looks at then.
    std::function<void(const QString &asked)> whileOpen;
    // When set, fonts are chosen in this chooser (the desktop one, driven by the test) instead.
    CommonDialogs *realFontChooser = nullptr;
    // The same for colours.
    CommonDialogs *realColorChooser = nullptr;
    // The same for the open-file dialog.
    CommonDialogs *realFileChooser = nullptr;

private:
    void opened();
};

class FakeShell final : public Shell
{
public:
    bool open(const QString &target) override;
    bool start(const QString &program, const QStringList &arguments, const QString &workingDir) override;
    bool copyFolder(const QString &from, const QString &to) override;
    // Recorded and copied as the path where the folder held is now.
    bool copyFolder(const FolderBoundary &from, const QString &to) override;
    // Recorded and copied as the path where that folder of the project held is now.
    bool copyFolder(const QString &from, const FolderBoundary &project, const QString &below) override;

    QStringList opened;
    QStringList started;
    // Runs as a program is started, before start() returns: a test looks at the disk at that moment.
    std::function<void(const QString &program)> onStart;
    QStringList copied;      // "from -> to"
    bool copyForReal = true; // copy on disk so later steps find the files: `from` lands in `to`/<its name>
    bool result = true;
};

class FakeSettings final : public SettingsStore
{
public:
    QString value(const QString &app, const QString &section, const QString &key,
                  const QString &defaultValue) const override;
    void setValue(const QString &app, const QString &section, const QString &key,
                  const QString &value) override;
    void remove(const QString &app, const QString &section, const QString &key) override;

    QMap<QString, QString> values; // "app/section/key" -> value
};

class FakeRegistry final : public ClassesRegistry
{
public:
    bool setValue(const QString &keyPath, const QString &name, const QString &value) override;
    std::optional<QString> value(const QString &keyPath, const QString &name) const override;
    bool removeKey(const QString &keyPath) override;
    bool projectFileType(const DesktopFileType &type) override;

    QMap<QString, QString> values; // lower-cased "key\path|name" -> value
    std::vector<DesktopFileType> projected;
};

class FakeSound final : public Sound
{
public:
    bool play(const QByteArray &waveFile) override;
    QList<QByteArray> played;
};

// The real project lock in a temporary folder of its own; two Apps share one through lockFolder().
class TempFolderLock
{
protected:
    QTemporaryDir m_lockFolder;
};

class TestProjectLock final : private TempFolderLock, public ProjectLock
{
public:
    TestProjectLock() : ProjectLock(m_lockFolder.path()) {}
};

// Fake services plus raw pointers to them, so a test can script and inspect them after App owns them.
struct FakeServices
{
    FakePrompts *prompts;
    FakeDialogs *dialogs;
    FakeShell *shell;
    FakeSettings *settings;
    FakeRegistry *registry;
    FakeSound *sound;
    ProjectLock *projectLock;
};

Services makeFakeServices(FakeServices &out, const QString &programFolder);

// The desktop's own shell in place of the fake: it asks and shows its progress through the one counted
// way the windows use, which App makes over the services' prompts and dialogs as they stand then. Its
// copies reach the disk through `sync`, which outlives them.
void useDesktopShell(Services &services, const DiskSync &sync = DiskSync::system());

} // namespace plendra::test
