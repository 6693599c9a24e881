// Sizes of one step compared within one run. This machine's speed drifts for seconds at a time:
// measured one size after the other, a ratio can read a slow spell on one side only (emptying an array
// of 4,000 against 1,000 read anything from 3.2 to 6.2 from one run to the next, and a page switch of
// 16,000 against 4,000 once 6.0 where it reads 4.1). Taken in turns, all sizes meet the same spells.
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace plendra::bench {

// Each iteration of `state` is a round in which every size takes a turn: `turn(i)` runs the step at
// `sizes[i]` and returns the milliseconds it took. The sizes go from the smallest in one round and from
// the largest in the next. Reported: "ms_<size>", the median of each size's turns, and for each size
// and the next smaller one "ratio_<size>_<smaller>", the median over the rounds of their ratio within
// the round, and "ratio_max_<size>_<smaller>", the largest of them (the worst round).
template <typename Turn> void inTurns(benchmark::State &state, const std::vector<int> &sizes, Turn turn)
{
    const size_t n = sizes.size();
    std::vector<std::vector<double>> ms(n);
    std::vector<std::vector<double>> ratios(n);
    size_t round = 0;
    for (auto _ : state) {
        std::vector<double> took(n);
        for (size_t k = 0; k < n; ++k) {
            const size_t i = round % 2 == 0 ? k : n - 1 - k;
            took[i] = turn(i);
        }
        double total = 0;
        for (size_t i = 0; i < n; ++i) {
            ms[i].push_back(took[i]);
            if (i > 0)
                ratios[i].push_back(took[i] / took[i - 1]);
            total += took[i];
        }
        state.SetIterationTime(total / 1e3);
        ++round;
    }
    if (round == 0)
        return;
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    for (size_t i = 0; i < n; ++i) {
        state.counters["ms_" + std::to_string(sizes[i])] = median(ms[i]);
        if (i > 0) {
            const std::string pair = std::to_string(sizes[i]) + "_" + std::to_string(sizes[i - 1]);
            state.counters["ratio_" + pair] = median(ratios[i]);
            state.counters["ratio_max_" + pair] = *std::max_element(ratios[i].begin(), ratios[i].end());
        }
    }
}

// A benchmark of `inTurns`, over `Count` rounds.
template <int Count> void rounds(benchmark::internal::Benchmark *b)
{
    b->Iterations(Count)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace plendra::bench
