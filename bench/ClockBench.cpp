#include <benchmark/benchmark.h>

#include "core/time/TimerManager.h"
#include "driver/Driver.h"
#include "support/TempFolder.h"

namespace tavrelle {

namespace {

/// Goal: the cost does not grow with the clocks that have come and gone before.
void FrameWith1000Clocks(benchmark::State& state) {
    constexpr int kClocks = 1000;
    const TempFolder data;
    Driver driver({.dataDir = data.Path(), .headless = true});
    long updates = 0;
    for (int gone = 1; gone <= state.range(); ++gone) {
        TimerManager::Delay(0, [] {});
        if (gone % kClocks == 0) driver.Frame();
    }
    for (int i = 0; i < kClocks; ++i) TimerManager::Get().OnUpdate([&] { ++updates; });

    for (auto _ : state) driver.Frame();
    state.counters["updates"] = {static_cast<double>(updates), benchmark::Counter::kAvgIterations};
}
BENCHMARK(FrameWith1000Clocks)->ArgName("gone")->Arg(0)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace tavrelle
