/*
 * Compares the time the game needs to start, draw and exit with that of the bare window. Each
 * iteration runs both programs one after the other, so a change in the machine's load tends to
 * touch both sums.
 */
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "support/Process.h"
#include "support/TempFolder.h"

namespace tavrelle {

namespace {

double MillisecondsToRun(const std::string& program, const std::vector<std::string>& arguments) {
    const auto start = std::chrono::steady_clock::now();
    // A failed run ends the benchmark, since its short time would flatter the result.
    if (!Process(program, arguments).Finish()) throw std::runtime_error(program + " failed");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Goal: at most twice the bare window's time. Both programs exit as soon as they have drawn.
void StartToLoginScreen(benchmark::State& state) {
    const TempFolder data;
    double bare = 0, game = 0;
    for (auto _ : state) {
        bare += MillisecondsToRun("tavrelle-bare-window", {});
        game += MillisecondsToRun("tavrelle", {"--smoke", "--data-dir", data.Path()});
    }
    state.counters["bare_ms"] = {bare, benchmark::Counter::kAvgIterations};
    state.counters["game_ms"] = {game, benchmark::Counter::kAvgIterations};
    // The sums need no averaging here, as the number of iterations cancels out.
    state.counters["ratio"] = game / bare;
}
BENCHMARK(StartToLoginScreen)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace tavrelle
