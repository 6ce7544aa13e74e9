/*
 * Parks each waiting coroutine behind a `Completion` in one of two run-local lists. `ResumeDue`
 * finishes the sleepers whose time has come by `Time::Now`, and `ResumeEndOfFrame` finishes its
 * whole list.
 */
#include "platform/engine/run/Wait.h"

#include <utility>
#include <vector>

#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/Time.h"

namespace tavrelle {

namespace {

struct Sleeper {
    double wakeAt;
    Completion<> completion;
};
RunLocal<std::vector<Sleeper>> sleepers;
RunLocal<std::vector<Completion<>>> atEndOfFrame;

/// Frame times add up inexactly: fifteen frames of 1/60 s must count as a quarter of a second.
constexpr double kTolerance = 1e-5;

Task<> Until(double time) {
    return sleepers->emplace_back(Sleeper{time, {}}).completion.GetTask();
}

}  // namespace

Task<> Wait::Seconds(float seconds) {
    if (seconds > 0) co_await Until(Time::Now() + seconds - kTolerance);
}

Task<> Wait::NextFrame() {
    // Time 0 has already come, so the next `ResumeDue` lets it go.
    return Until(0);
}

Task<> Wait::EndOfFrame() {
    return atEndOfFrame->emplace_back().GetTask();
}

void Wait::ResumeDue() {
    // Collected first and finished after the sweep, because a resumed coroutine may wait again and
    // add to `sleepers`. Such a new wait is left for a later call.
    std::vector<Completion<>> due;
    std::erase_if(*sleepers, [&](const Sleeper& sleeper) {
        if (sleeper.wakeAt > Time::Now()) return false;
        due.push_back(sleeper.completion);
        return true;
    });
    for (const auto& completion : due) completion.Finish();
}

void Wait::ResumeEndOfFrame() {
    for (const auto& completion : std::exchange(*atEndOfFrame, {})) completion.Finish();
}

}  // namespace tavrelle
