/*
 * Turns lines and caught exceptions into log output. Both the switch and the listeners live in one
 * run-local state, so each run starts disabled and with nobody listening.
 */
#include "platform/engine/run/Log.h"

#include <array>
#include <cstddef>

#include <fmt/format.h>

#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

struct State {
    bool enabled = false;
    Signal<Log::Level, std::string_view> written;
};
RunLocal<State> state;

// Indexed by the number of the `Level`, so the order must match the enum.
constexpr std::array kLevelNames{"info", "warning", "error"};

}  // namespace

void Log::Failure(const std::exception_ptr& failure) {
    try {
        // Rethrowing gives access to the exception's type and text; `failure` must not be null.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Error(error.what());
    } catch (...) {
        Error("unknown exception");
    }
}

void Log::SetEnabled(bool enabled) {
    state->enabled = enabled;
}

Signal<Log::Level, std::string_view>& Log::Written() {
    return state->written;
}

void Log::Write(Level level, std::string_view line) {
    if (state->enabled) fmt::print(stderr, "{}: {}\n", kLevelNames.at(static_cast<std::size_t>(level)), line);
    state->written(level, line);
}

}  // namespace tavrelle
