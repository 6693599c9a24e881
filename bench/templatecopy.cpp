// A project from a sample template of 2,000 files: the whole start-screen command (the desktop's
// folder copy with its progress window, the nine program files, the project opened in the designer)
// beside a bare recursive copy of the same tree in the same run (each file read whole and written
// whole, no temporary file, no wait for the disk), and the desktop's folder copy alone. Goal: the
// command at most 1.3 times the bare copy.
#include "app/app.h"
#include "designer/form1.h"
#include "shell/form4.h"
#include "system/desktopshell.h"
#include "system/quietservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plendra;

namespace {

constexpr int kFiles = 2000;

class SilentPrompts final : public Prompts
{
public:
    MsgResult message(const QString &, MsgButtons, MsgIcon, const QString &) override
    {
        return MsgResult::Yes;
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};

class ChosenFolder final : public quiet::NoDialogs
{
public:
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return folder; }
    QString folder;
};

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// A program folder whose "good" template holds 2,000 files in 20 folders, a page among them.
struct ProgramFolder
{
    QTemporaryDir dir;
    QString templateFolder;

    ProgramFolder()
    {
        const QString root = dir.path();
        for (const char *file : {"Exe files/AUTORUN.exe", "Exe files/setup.exe", "Exe files/AUTORUN.INF",
                                 "Exe files/MCIWNDX.OCX", "Exe files/RICHTX32.OCX", "Flash.ocx",
                                 "MSVBVM60.DLL", "Sound/cross.wav", "Sound/enter.wav"})
            write(root + '/' + QLatin1String(file), QByteArray(20000, 'p'));
        templateFolder = root + QStringLiteral("/smp/good");
        write(templateFolder + QStringLiteral("/Data/sys1 .esr"), QByteArray());
        for (int i = 1; i < kFiles; ++i)
            write(templateFolder + QStringLiteral("/Data/f%1/file%2.pic").arg(i % 20).arg(i),
                  QByteArray(2000 + i % 7 * 500, char('a' + i % 26)));
    }
};

ProgramFolder &program()
{
    static ProgramFolder folder;
    return folder;
}

// Read whole, written whole: no temporary file, no wait for the disk.
void plainCopy(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(in.readAll());
}

void bareCopy(const QString &from, const QString &to)
{
    const QDir root(from);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QDir().mkpath(to);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + '/' + root.relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            plainCopy(path, target);
    }
}

void BM_BareRecursiveCopy(benchmark::State &state)
{
    const QString source = program().templateFolder;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        state.ResumeTiming();
        bareCopy(source, target.path() + QStringLiteral("/good"));
        state.PauseTiming();
        target.remove();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareRecursiveCopy)->Unit(benchmark::kMillisecond);

// The desktop's folder copy alone, without the rest of the command.
void BM_ShellCopyFolder(benchmark::State &state)
{
    SilentPrompts prompts;
    quiet::NoDialogs dialogs;
    ModalLoops loops(prompts, dialogs);
    DesktopShell shell(loops);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        state.ResumeTiming();
        shell.copyFolder(program().templateFolder, target.path());
        state.PauseTiming();
        target.remove();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShellCopyFolder)->Unit(benchmark::kMillisecond);

void BM_ProjectFromTemplate(benchmark::State &state)
{
    Services services = quiet::services(program().dir.path());
    services.prompts = std::make_unique<SilentPrompts>();
    auto dialogs = std::make_unique<ChosenFolder>();
    ChosenFolder &chooser = *dialogs;
    services.dialogs = std::move(dialogs);
    services.makeShell = [](ModalLoops &loops) { return std::make_unique<DesktopShell>(loops); };
    App app(std::move(services));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        chooser.folder = target.path();
        app.showStartScreen();
        StyleButton *button = app.form4().StyleButton11;
        // The start screen is drawn before the user can click it: not part of the command.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Q_EMIT button->Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.PauseTiming();
        if (app.form1().Pat.text() != target.path() + QStringLiteral("/good")) {
            state.SkipWithError("the project was not opened");
            break;
        }
        target.remove();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProjectFromTemplate)->Unit(benchmark::kMillisecond);

} // namespace
