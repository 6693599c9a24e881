// Adding a sound to a Data\sound folder of 2,000 files through the sound window (the copy, then the
// list read again), beside the baseline of the same run: the same copy made bare and the folder's
// sound files listed with a plain directory read. Goal: at most 1.5 times the baseline.
#include "app/app.h"
#include "designer/form1.h"
#include "shell/form21.h"
#include "system/folderboundary.h"
#include "system/services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace plendra;

namespace {

// Fills a project's sound folder, then times adding one more sound in two ways: through the sound
// window's button handler, with the open-file dialog replaced by a ready answer, and as a bare
// copy followed by a sorted directory listing. Both copy a file called theme.mp3 from a second
// temporary folder, and each benchmark makes its own folders, so neither sees the other's copy.
constexpr int kFiles = 2000;

// The open-file dialog answered with one file, every time.
class Answer final : public CommonDialogs
{
public:
    explicit Answer(QString file) : m_file(std::move(file)) {}
    std::optional<QString> openFile(const QString &, const QString &, const QString &) override
    {
        return m_file;
    }
    std::optional<QString> saveFile(const QString &, const QString &, const QString &,
                                    const QString &) override
    {
        return std::nullopt;
    }
    std::optional<quint32> chooseColor(quint32) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice &) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return std::nullopt; }

private:
    // Handed out unchanged on every call, so each pass of the loop adds the same file.
    QString m_file;
};

// Both temporary folders are deleted with this object, so it has to outlive whatever uses them;
// the benchmarks declare it first for that reason.
struct Library
{
    QTemporaryDir project;
    QTemporaryDir sources;
    QString source;
    QString folder;

    Library()
    {
        folder = project.path() + QStringLiteral("/Data/sound");
        QDir().mkpath(folder);
        const char *kinds[] = {".mp3", ".wav", ".mid", ".wma", ".txt"};
        // The five endings take turns, 400 files each: 1,600 sounds and 400 .txt files that a
        // listing of sounds has to leave out.
        for (int i = 0; i < kFiles; ++i) {
            QFile f(folder + QStringLiteral("/track%1").arg(i) + QString::fromLatin1(kinds[i % 5]));
            if (f.open(QIODevice::WriteOnly))
                f.write(QByteArray(256, 'x'));
        }
        source = sources.path() + QStringLiteral("/theme.mp3");
        QFile f(source);
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray(200 * 1024, 's'));
    }
};

void BM_AddThroughTheSoundWindow(benchmark::State &state)
{
    Library library;
    Services services = makeRealServices();
    // The dialogs are replaced before the services move into the App, so the click below gets its
    // file without waiting for a user.
    services.dialogs = std::make_unique<Answer>(library.source);
    App app(std::move(services));
    app.form1().Pat.setText(library.project.path());
    Form21 &window = app.form21();
    for (auto _ : state)
        window.Command1_Click();
    // Four of the five endings are sounds: 2000 / 5 * 4 = 1600, and theme.mp3 makes 1601. Repeated
    // passes add no further entry, as the name stays the same.
    if (window.l->ListCount() != kFiles / 5 * 4 + 1)
        state.SkipWithError("the list does not show the sounds");
}
BENCHMARK(BM_AddThroughTheSoundWindow)->Unit(benchmark::kMillisecond);

void BM_BareCopyAndListing(benchmark::State &state)
{
    Library library;
    const QStringList patterns{QStringLiteral("*.mp3"), QStringLiteral("*.wma"), QStringLiteral("*.wav"),
                               QStringLiteral("*.mid")};
    // The boundary is made anew on every pass, so its setup counts towards the baseline.
    for (auto _ : state) {
        (void)FolderBoundary(library.folder, {}, FolderBoundary::Names::Exact)
            .copyFile(library.source, QStringLiteral("theme.mp3"));
        const QStringList names = QDir(library.folder).entryList(patterns, QDir::Files, QDir::Name);
        benchmark::DoNotOptimize(names.size());
    }
}
BENCHMARK(BM_BareCopyAndListing)->Unit(benchmark::kMillisecond);

} // namespace
