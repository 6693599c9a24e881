/*
 * Stands in for the program's services in tests. Prompts, dialogs and shell requests are first
 * recorded in public lists, then answered from queues the test filled or from a default. The hooks
 * for messages and dialogs run between the record and the answer, so a test can look at the state,
 * or still queue an answer, while one counts as open. Settings and registry entries live in flat
 * maps keyed by joined strings, and the shell can copy on the real disk. makeFakeServices gives
 * the ownership away and leaves the test raw pointers.
 */
#include "support/fakeservices.h"

#include "support/appfixture.h"

#include "system/desktopshell.h"
#include "system/folderboundary.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace plendra::test {

MsgResult FakePrompts::message(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    shown.push_back({text, buttons, icon, title.isEmpty() ? QStringLiteral("Plendra") : title});
    if (whileShown) {
        // A copy, since the hook may bring up another message, whose push_back can move the
        // records and leave a reference dangling.
        const PromptRecord record = shown.back();
        whileShown(record);
    }
    // Read only after the hook: a message nested in it takes the front answer first, and an answer
    // the hook queues still counts here.
    if (!answers.empty()) {
        const MsgResult r = answers.front();
        answers.pop_front();
        return r;
    }
    // RetryCancel gives Retry, so a caller that retries until it succeeds needs a scripted answer
    // to get out. OKCancel falls to the default and gives OK.
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
    case MsgButtons::AbortRetryIgnore:
        return MsgResult::Abort;
    case MsgButtons::RetryCancel:
        return MsgResult::Retry;
    default:
        return MsgResult::OK;
    }
}

// Goes into the same list as the messages, so a test can check their order. whileShown does not
// run here, and the default text is ignored.
QString FakePrompts::input(const QString &prompt, const QString &title, const QString &)
{
    shown.push_back(
        {prompt, MsgButtons::OKCancel, MsgIcon::None, title.isEmpty() ? QStringLiteral("Plendra") : title});
    if (inputs.empty())
        return {};
    const QString r = inputs.front();
    inputs.pop_front();
    return r;
}

// Callers append to asked before this, as last() needs an entry. The copy keeps its text if the
// hook opens a further dialog.
void FakeDialogs::opened()
{
    if (whileOpen) {
        const QString what = asked.last();
        whileOpen(what);
    }
}

// An empty queue and a queued nullopt both come back as nullopt, so a dialog without a script acts
// as if cancelled.
template <typename T> static std::optional<T> take(std::deque<std::optional<T>> &queue)
{
    std::optional<T> r;
    if (!queue.empty()) {
        r.swap(queue.front());
        queue.pop_front();
    }
    return r;
}

std::optional<QString> FakeDialogs::openFile(const QString &title, const QString &filter, const QString &dir)
{
    openedAt << dir;
    asked << QStringLiteral("open:%1|%2").arg(title, filter);
    opened();
    // Looked at after the hook, which may therefore still set it. The files queue stays untouched
    // when the real chooser answers.
    if (realFileChooser)
        return realFileChooser->openFile(title, filter, dir);
    return take(files);
}

std::optional<QString> FakeDialogs::saveFile(const QString &title, const QString &filter, const QString &,
                                             const QString &)
{
    asked << QStringLiteral("save:%1|%2").arg(title, filter);
    opened();
    return take(files);
}

std::optional<quint32> FakeDialogs::chooseColor(quint32 initial)
{
    colorsStartedAt << initial;
    asked << QStringLiteral("color");
    opened();
    if (realColorChooser)
        return realColorChooser->chooseColor(initial);
    return take(colors);
}

std::optional<FontChoice> FakeDialogs::chooseFont(const FontChoice &initial)
{
    asked << QStringLiteral("font");
    fontsStartedAt << initial;
    opened();
    if (realFontChooser)
        return realFontChooser->chooseFont(initial);
    return take(fonts);
}

std::optional<QString> FakeDialogs::chooseFolder(const QString &title, const QString &)
{
    asked << QStringLiteral("folder:%1").arg(title);
    opened();
    return take(folders);
}

bool FakeShell::open(const QString &target)
{
    opened << target;
    return result;
}

bool FakeShell::start(const QString &program, const QStringList &arguments, const QString &)
{
    started << (arguments.isEmpty() ? program : program + ' ' + arguments.join(' '));
    if (onStart)
        onStart(program);
    return result;
}

bool FakeShell::copyFolder(const QString &from, const QString &to)
{
    copied << from + QStringLiteral(" -> ") + to;
    // A refused copy is still on record, but nothing reaches the disk.
    if (!result)
        return false;
    if (!copyForReal)
        return true;
    // cleanPath drops a trailing slash, which would leave fileName() empty: "/a/b/" copied to "/t"
    // gets the root "/t/b".
    const QFileInfo source(QDir::cleanPath(from));
    if (!source.exists())
        return false;
    // Like the real shell: the folder (or file) itself goes under the target folder.
    const QString root = to + '/' + source.fileName();
    QDir().mkpath(to);
    if (!source.isDir()) {
        // QFile::copy does not overwrite, so a file already there has to go first.
        QFile::remove(root);
        return QFile::copy(from, root);
    }
    const QDir src(from);
    // A folder already at the target is merged into: files of the same name are replaced, others
    // stay.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QDir().mkpath(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = root + '/' + src.relativeFilePath(path);
        if (QFileInfo(path).isDir()) {
            // Folders are made for themselves, so empty ones are copied too.
            QDir().mkpath(target);
        } else {
            QFile::remove(target);
            if (!QFile::copy(path, target))
                return false;
        }
    }
    return true;
}

bool FakeShell::copyFolder(const FolderBoundary &from, const QString &to)
{
    return copyFolder(from.where().valueOr(from.folder()), to);
}

bool FakeShell::copyFolder(const QString &from, const FolderBoundary &project, const QString &below)
{
    return copyFolder(from, project.path(below).valueOr(project.shown(below)));
}

QString FakeSettings::value(const QString &app, const QString &section, const QString &key,
                            const QString &defaultValue) const
{
    return values.value(app + '/' + section + '/' + key, defaultValue);
}

void FakeSettings::setValue(const QString &app, const QString &section, const QString &key,
                            const QString &value)
{
    values.insert(app + '/' + section + '/' + key, value);
}

void FakeSettings::remove(const QString &app, const QString &section, const QString &key)
{
    if (!key.isEmpty() && !section.isEmpty()) {
        values.remove(app + '/' + section + '/' + key);
        return;
    }
    // An empty key removes the whole section, an empty section everything of the app. The closing
    // slash keeps section "Main2" when "Main" is removed.
    const QString prefix = section.isEmpty() ? app + '/' : app + '/' + section + '/';
    for (auto it = values.begin(); it != values.end();)
        it = it.key().startsWith(prefix) ? values.erase(it) : std::next(it);
}

bool FakeRegistry::setValue(const QString &keyPath, const QString &name, const QString &value)
{
    // value() and removeKey() lower-case in the same way, so lookups ignore case: key "Soft\A"
    // with name "N" is stored as "soft\a|n".
    values.insert(keyPath.toLower() + '|' + name.toLower(), value);
    return true;
}

std::optional<QString> FakeRegistry::value(const QString &keyPath, const QString &name) const
{
    const auto it = values.find(keyPath.toLower() + '|' + name.toLower());
    if (it == values.end())
        return std::nullopt;
    return *it;
}

bool FakeRegistry::removeKey(const QString &keyPath)
{
    const QString prefix = keyPath.toLower();
    for (auto it = values.begin(); it != values.end();) {
        // A key's own values follow '|' and its subkeys '\'. Testing for these keeps "a\bc" when
        // "a\b" is removed.
        if (it.key().startsWith(prefix + '|') || it.key().startsWith(prefix + '\\'))
            it = values.erase(it);
        else
            ++it;
    }
    return true;
}

bool FakeRegistry::projectFileType(const DesktopFileType &type)
{
    projected.push_back(type);
    return true;
}

bool FakeSound::play(const QByteArray &waveFile)
{
    played << waveFile;
    return true;
}

Services makeFakeServices(FakeServices &out, const QString &programFolder)
{
    Services s;
    auto prompts = std::make_unique<FakePrompts>();
    auto dialogs = std::make_unique<FakeDialogs>();
    auto shell = std::make_unique<FakeShell>();
    auto settings = std::make_unique<FakeSettings>();
    auto registry = std::make_unique<FakeRegistry>();
    auto sound = std::make_unique<FakeSound>();
    auto projectLock = std::make_unique<TestProjectLock>();
    // Taken before the moves below, which leave these unique_ptrs null, and listed in the order of
    // the fields of FakeServices. The pointers hold only as long as the services live.
    out = {prompts.get(),  dialogs.get(), shell.get(),      settings.get(),
           registry.get(), sound.get(),   projectLock.get()};
    s.prompts = std::move(prompts);
    s.dialogs = std::move(dialogs);
    s.shell = std::move(shell);
    s.settings = std::move(settings);
    s.registry = std::move(registry);
    s.sound = std::move(sound);
    s.projectLock = std::move(projectLock);
    s.programFolder = programFolder;
    return s;
}

void useDesktopShell(Services &services, const DiskSync &sync)
{
    // Its copies wait in a loop of their own: an end of the program an earlier test left is cleared.
    clearEndOfProgram();
    // Destroys the shell held so far, so a pointer to it kept in FakeServices must not be used
    // after this.
    services.shell.reset();
    services.makeShell = [&sync](ModalLoops &loops) { return std::make_unique<DesktopShell>(loops, sync); };
}

} // namespace plendra::test
