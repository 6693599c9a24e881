// Pages built alike run a step at speeds up to 1.8x apart on a shared virtual machine, by where their
// code and lists land in memory and by what the machine does meanwhile, so a ratio of two sizes read
// from one build of each may say more of the machine than of the page.
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace plendra::bench {

// Each size is built three times and the least is its figure (the `_min` rows).
inline void leastOfThree(benchmark::internal::Benchmark *b)
{
    b->Repetitions(3)
        ->ComputeStatistics(
            "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
}

} // namespace plendra::bench
