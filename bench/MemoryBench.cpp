/*
 * Measures the game's memory in two ways: the peak over a tour of the screens, set against a bare
 * window's, and the growth over many repetitions. The growth benchmarks first repeat their work
 * untimed, so that what is allocated once and kept falls before the baseline.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "Memory.h"
#include "Session.h"
#include "platform/engine/system/Preferences.h"

namespace tavrelle {

namespace {

/// Goal: at most 60 MiB above the bare window.
void PeakMemoryAfterEveryScreen(benchmark::State& state) {
    // The bare window runs as a process of its own and prints its peak in MiB, the unit that
    // Memory uses too.
    const double bare = std::stod(Process("tavrelle-bare-window", {}).ReadLine().value());
    Session session;
    for (auto _ : state) {
        for (const Tour::Stop& stop : Tour::Stops()) session.tour.Visit(stop);
    }
    state.counters["bare_MiB"] = bare;
    state.counters["above_bare_MiB"] = Memory::Peak() - bare;
}
BENCHMARK(PeakMemoryAfterEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

/// Goal: under 2 MiB once warm.
void GrowthOver200OpeningsOfEveryScreen(benchmark::State& state) {
    constexpr int kWarmUpRounds = 5;
    Session session;
    // Frames are not drawn on the way; each stop draws once by itself in the visit below.
    session->drawsFrames = false;
    const auto round = [&] {
        // Visits can use up resources and daily attempts, so each round starts with them topped
        // up.
        session.Endow();
        for (const Tour::Stop& stop : Tour::Stops())
            session.tour.Visit(stop, [&] { session->GetEngine().DrawIfChanged(); });
    };
    for (int i = 0; i < kWarmUpRounds; ++i) round();
    const double warm = Memory::Now();
    for (auto _ : state) round();
    state.counters["growth_MiB"] = Memory::Now() - warm;
}
BENCHMARK(GrowthOver200OpeningsOfEveryScreen)->Iterations(200)->Unit(benchmark::kMillisecond);

/// Goal: under 2 MiB once warm.
void GrowthOver1000AutomaticDraws(benchmark::State& state) {
    constexpr int kWarmUpRuns = 10;
    Session session;
    session.tour.GoTo(Tour::Find("LuckyDrawResultAuto"));
    session->Tap("skipBtn");
    const auto twentyDraws = [&] {
        session->Tap("auto20Btn");
        while (!session->Sees("auto20Btn")) session->Frame();
    };
    for (int i = 0; i < kWarmUpRuns; ++i) twentyDraws();
    const double warm = Memory::Now();
    while (state.KeepRunningBatch(20)) twentyDraws();
    state.counters["growth_MiB"] = Memory::Now() - warm;
}
// The 1,000 iterations count draws: at 20 a batch the loop body runs 50 times.
BENCHMARK(GrowthOver1000AutomaticDraws)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace tavrelle
