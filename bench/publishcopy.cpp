// The publish dialog's folder copy (the shell's copy with its progress window, no question asked) of
// a 2,000-file project beside `cp -r` of the same tree, in one run (goal: at most 1.2 times cp).
#include "system/desktopshell.h"
#include "system/prompts.h"
#include "system/quietservices.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace plendra;

// Answers every box with OK; a fresh target never asks anything.
class SilentPrompts final : public Prompts
{
public:
    MsgResult message(const QString &, MsgButtons, MsgIcon, const QString &) override
    {
        return MsgResult::OK;
    }
    QString input(const QString &, const QString &, const QString &) override { return {}; }
};

// A project of 2,000 files: pages, pictures and sounds of a few sizes in a handful of folders.
struct Project
{
    Project() : folder(dir.filePath(QStringLiteral("Menu")))
    {
        const QStringList subfolders = {QStringLiteral("Data"), QStringLiteral("Data/pictures"),
                                        QStringLiteral("Data/sound"), QStringLiteral("Docs")};
        for (const QString &sub : subfolders)
            QDir().mkpath(folder + '/' + sub);
        for (int i = 0; i < 2000; ++i) {
            QFile f(
                QStringLiteral("%1/%2/file%3.dat").arg(folder, subfolders.at(i % subfolders.size())).arg(i));
            if (!f.open(QIODevice::WriteOnly))
                qFatal("cannot write the project");
            f.write(QByteArray(512 + (i % 7) * 4096, char('a' + i % 26)));
        }
    }
    QTemporaryDir dir;
    QString folder;
};

Project &project()
{
    static Project p;
    return p;
}

void BM_CpRecursive(benchmark::State &state)
{
    Project &p = project();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        state.ResumeTiming();
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), p.folder, target.path()}) != 0)
            state.SkipWithError("cp failed");
        state.PauseTiming();
        target.remove();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CpRecursive)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShellCopyFolder(benchmark::State &state)
{
    Project &p = project();
    SilentPrompts prompts;
    quiet::NoDialogs dialogs;
    ModalLoops loops(prompts, dialogs);
    DesktopShell shell(loops);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        state.ResumeTiming();
        if (!shell.copyFolder(p.folder, target.path()))
            state.SkipWithError("the copy failed");
        state.PauseTiming();
        target.remove();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShellCopyFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
