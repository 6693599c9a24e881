// The main() of every benchmark program: widgets need an application object, under the offscreen
// platform unless another one is asked for.
#include "sharedfixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace plendra::bench {

namespace {

std::vector<std::function<void()>> &drops()
{
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

void atBenchmarksEnd(std::function<void()> drop)
{
    drops().push_back(std::move(drop));
}

} // namespace plendra::bench

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    auto &drops = plendra::bench::drops();
    while (!drops.empty()) {
        const std::function<void()> drop = std::move(drops.back());
        drops.pop_back();
        drop();
    }
    return 0;
}
