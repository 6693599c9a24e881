// Two sizes of one step compared within one run. This machine's speed drifts for seconds at a time:
// measured one size after the other, a ratio can read a slow spell on one side only (emptying an array
// of 4,000 against 1,000 read anything from 3.2 to 6.2 from one run to the next). Taken in turns, both
// sizes meet the same spells.
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace plendra::bench {

// Each iteration of `state` is a round: `smaller()` and `larger()` each take their turn and return the
// milliseconds it took, the larger first every other round. Reported: the median of each size
// ("smaller_ms", "larger_ms") and the median over the rounds of larger over smaller ("ratio").
template <typename Smaller, typename Larger>
void inTurns(benchmark::State &state, Smaller smaller, Larger larger)
{
    std::vector<double> small, large, ratios;
    for (auto _ : state) {
        double a = 0, b = 0;
        if (ratios.size() % 2 == 0) {
            a = smaller();
            b = larger();
        } else {
            b = larger();
            a = smaller();
        }
        small.push_back(a);
        large.push_back(b);
        ratios.push_back(b / a);
        state.SetIterationTime((a + b) / 1e3);
    }
    if (ratios.empty())
        return;
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    state.counters["smaller_ms"] = median(small);
    state.counters["larger_ms"] = median(large);
    state.counters["ratio"] = median(ratios);
}

// A benchmark of `inTurns`, over `Count` rounds.
template <int Count> void rounds(benchmark::internal::Benchmark *b)
{
    b->Iterations(Count)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace plendra::bench
