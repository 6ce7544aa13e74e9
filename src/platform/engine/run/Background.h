#pragma once

#include <chrono>
#include <future>
#include <utility>

#include "platform/engine/run/Task.h"
#include "platform/engine/run/Wait.h"

namespace tavrelle {

/// Does blocking work on a thread of its own, and resumes on the main thread with its outcome.
/// The work must touch nothing of the engine.
template <class Work>
Task<std::invoke_result_t<Work>> InBackground(Work work) {
    auto outcome = std::async(std::launch::async, std::move(work));
    do co_await Wait::NextFrame();
    while (outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    co_return outcome.get();
}

}  // namespace tavrelle
