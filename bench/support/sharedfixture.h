// A fixture made at its first use and shared by every benchmark of the program, destroyed when the
// benchmarks are done but before the application object: widgets must never outlive it.
#pragma once

#include <functional>

namespace plendra::bench {

// Runs `drop` once the benchmarks are done, the latest registered first.
void atBenchmarksEnd(std::function<void()> drop);

template <typename T>
T &sharedFixture()
{
    static T *fixture = [] {
        auto *made = new T;
        atBenchmarksEnd([made] { delete made; });
        return made;
    }();
    return *fixture;
}

} // namespace plendra::bench
