/*
 * Advances scaled and unscaled engine time once per frame in `BeginFrame`; the other methods read
 * what it left. The wall clock follows the system until `SetWallClock` gives it a value of its
 * own, which `BeginFrame` then moves on.
 */
#include "platform/engine/run/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

struct State {
    float scale = 1;
    float unscaledDelta = 0;
    float delta = 0;
    double now = 0;
    double unscaledNow = 0;
    // In milliseconds and kept fractional: a frame of 1/60 s adds about 16.67, and cutting off the
    // fraction would lose 40 ms every second.
    std::optional<double> steppedWallClock;
};
RunLocal<State> state;

constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

float Time::Delta() {
    return state->delta;
}
float Time::UnscaledDelta() {
    return state->unscaledDelta;
}
double Time::Now() {
    return state->now;
}
double Time::UnscaledNow() {
    return state->unscaledNow;
}
float Time::Scale() {
    return state->scale;
}
void Time::SetScale(float scale) {
    // A negative scale counts as 0, a standstill. `Delta` keeps its value until the next
    // `BeginFrame`.
    state->scale = std::max(scale, 0.F);
}

std::int64_t Time::UnixMilliseconds() {
    using namespace std::chrono;
    if (state->steppedWallClock) return std::llround(*state->steppedWallClock);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Time::UtcOffsetMilliseconds(std::int64_t unixMilliseconds) {
    const std::time_t seconds = unixMilliseconds / kMillisecondsPerSecond;
    std::tm local{};
    // `tm_gmtoff` is in seconds. A moment that cannot be converted counts as UTC.
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * kMillisecondsPerSecond : 0;
}

void Time::SetWallClock(std::int64_t unixMilliseconds) {
    state->steppedWallClock = static_cast<double>(unixMilliseconds);
}

void Time::BeginFrame(float seconds) {
    state->unscaledDelta = seconds;
    state->delta = seconds * state->scale;
    state->unscaledNow += state->unscaledDelta;
    state->now += state->delta;
    // Uses the unscaled length, so pausing the game does not stop the wall clock.
    if (state->steppedWallClock) *state->steppedWallClock += static_cast<double>(seconds) * kMillisecondsPerSecond;
}

}  // namespace tavrelle
