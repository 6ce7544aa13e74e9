#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/run/Log.h"

namespace tavrelle {

/// Real time, added up over several measurements.
struct Stopwatch {
    std::chrono::steady_clock::duration elapsed{};
};

struct StopwatchExtension {
    /// Times `action`, and logs the stopwatch's running total.
    template <class Function, class... Values>
    static void GetMethodUseTime(Stopwatch& stopwatch, Function&& action, Values&&... values) {
        const auto start = std::chrono::steady_clock::now();
        std::invoke(action, std::forward<Values>(values)...);
        stopwatch.elapsed += std::chrono::steady_clock::now() - start;
        Log::Info(fmt::format("total: {0} ms",
                              std::chrono::duration_cast<std::chrono::milliseconds>(stopwatch.elapsed).count()));
    }
};

}  // namespace tavrelle
