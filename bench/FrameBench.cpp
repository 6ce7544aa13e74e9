#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Session.h"
#include "core/time/TimerManager.h"
#include "platform/engine/system/Device.h"
#include "platform/engine/system/Preferences.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

/// What each frame cost, in milliseconds, from now on. It must not outlive the driver's last frame.
class FrameTimes {
public:
    explicit FrameTimes(Driver& driver, std::function<bool()> counts = {}) {
        driver.onFrameDone.Add([this, counts](std::chrono::duration<double, std::milli> time) {
            if (!counts || counts()) times.push_back(time.count());
        });
    }

    void Clear() { times.clear(); }
    double Percentile(std::size_t percent) {
        std::ranges::sort(times);
        return times.at((times.size() - 1) * percent / 100);
    }
    /// Goal: 99 of 100 frames within 16.7 ms.
    void Report(benchmark::State& state) {
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["median_ms"] = Percentile(50);
        state.counters["p99_ms"] = Percentile(99);
    }

private:
    std::vector<double> times;
};

void ScrollTheRoster(benchmark::State& state) {
    constexpr int kDragsToTheEnd = 14;
    Session session;
    session.tour.GoTo(Tour::Find("Hero"));
    FrameTimes frames(session.driver);
    int drags = 0;
    for (auto _ : state) session->Drag({540, 1200}, {0, drags++ < kDragsToTheEnd ? -700 : 700});
    frames.Report(state);
}
BENCHMARK(ScrollTheRoster)->Iterations(28)->Unit(benchmark::kMillisecond);

/// From the frame that opens the screen until the button shows that ends it.
void Watch(benchmark::State& state, const char* screen, const char* endButton) {
    Session session;
    FrameTimes frames(session.driver, [=] { return UIManager::IsShowing(screen); });
    for (auto _ : state) {
        session.tour.Visit(Tour::Find(screen), [&] {
            while (!session->Sees(endButton)) session->Frame();
        });
    }
    frames.Report(state);
}
BENCHMARK_CAPTURE(Watch, TenPull, "LuckyDrawResult", "okBtn")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Watch, Fight, "Fight", "Fight/backBtn")->Iterations(3)->Unit(benchmark::kMillisecond);

/// Goal: within 50 ms. The label names the slowest screen.
void FirstOpeningOfEveryScreen(benchmark::State& state) {
    Session session;
    FrameTimes frames(session.driver);
    std::pair<double, std::string> slowest;
    for (auto _ : state) {
        for (const Tour::Stop& stop : Tour::Stops()) {
            frames.Clear();
            session.tour.Visit(stop, [&] { slowest = std::max(slowest, {frames.Percentile(100), stop.screen}); });
        }
    }
    state.counters["slowest_ms"] = slowest.first;
    state.SetLabel(slowest.second);
}
BENCHMARK(FirstOpeningOfEveryScreen)->Iterations(1)->Unit(benchmark::kSecond);

/// Each tap on the music's switch keeps the setting on the disk itself before the tap's frame ends. Goal: 99 of 100
/// frames within 16.7 ms, as everywhere.
void TapThatKeepsASetting(benchmark::State& state) {
    Session session;
    session->Tap("Menu/setBtn");
    session->Settle();
    FrameTimes frames(session.driver);
    for (auto _ : state) session->Tap("musicBtn");
    frames.Report(state);
}
BENCHMARK(TapThatKeepsASetting)->Iterations(100)->Unit(benchmark::kMillisecond);

/// What keeping one value on the disk itself costs, on the disk of the temporary folder: the part of a tap above that
/// waits for the disk.
void KeepAValue(benchmark::State& state) {
    Session session;
    int value = 0;
    for (auto _ : state) Preferences::SetInt("bench", ++value);
}
BENCHMARK(KeepAValue)->Iterations(500)->Unit(benchmark::kMicrosecond);

/// Goal: nothing is drawn, and the loop uses under 2 % of a core. This one runs in real time.
void SitOnTheMenu(benchmark::State& state) {
    constexpr float kSeconds = 10;
    Session session;
    session->Wait(3);
    int drawn = 0;
    session->GetEngine().onPresented.Add([&] { ++drawn; });
    TimerManager::Delay(kSeconds, [] { Device::Quit(); });
    const std::clock_t start = std::clock();
    for (auto _ : state) session->GetEngine().Run();
    state.counters["percent_of_core"] = 100. * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kSeconds;
    state.counters["frames_drawn"] = drawn;
}
BENCHMARK(SitOnTheMenu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

}  // namespace tavrelle
