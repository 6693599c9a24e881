// Opening a project of one page whose folder holds 20,000 folders, beside the same open of the same project
// with those folders moved out of it, so the sweep of stale temporaries has nothing to walk. Goal: the open
// of the large project within 1.2 times the other: the sweep runs beside the designer, which does not wait
// for it.
#include "app/app.h"
#include "designer/form1.h"
#include "system/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plendra;

namespace {

struct Project
{
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("Menu"));
    QString archive = folder + QStringLiteral("/Docs/archive");
    QString aside = dir.filePath(QStringLiteral("archive"));
    std::unique_ptr<App> app;

    Project()
    {
        QDir().mkpath(folder + QStringLiteral("/Data/sound"));
        // 200 folders of 100 folders each, and the folders above them.
        for (int outer = 0; outer < 200; ++outer) {
            const QString parent = archive + QStringLiteral("/year%1").arg(outer);
            for (int inner = 0; inner < 99; ++inner)
                QDir().mkpath(parent + QStringLiteral("/disc%1").arg(inner));
        }
        app = std::make_unique<App>(makeRealServices());
        app->form1().openProject(folder);
        (void)app->form1().Save();
    }
    // The folders in the project, or moved out of it.
    void holdFolders(bool held)
    {
        if (held != QFileInfo::exists(archive))
            QDir().rename(held ? aside : archive, held ? archive : aside);
    }
};

Project &project()
{
    static Project p;
    return p;
}

// range(0): 1 with the 20,000 folders in the project, 0 without.
void BM_OpenProject(benchmark::State &state)
{
    Project &p = project();
    p.holdFolders(state.range(0) != 0);
    for (auto _ : state) {
        p.app->form1().openProject(p.folder);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenProject)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
