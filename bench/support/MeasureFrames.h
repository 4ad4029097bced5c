#pragma once

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"

namespace bench {

// Steps `warmUp` frames (pools, strings, first stages), then one frame per benchmark
// iteration, and reports the heap allocations of the measured frames as allocs_per_frame.
template <class Step>
void MeasureFrames(benchmark::State& state, Step&& step, int warmUp) {
    for (int i = 0; i < warmUp; ++i) step();
    const long long before = AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) / static_cast<double>(frames ? frames : 1));
}

}  // namespace bench
