#pragma once

#include <chrono>
#include <thread>

namespace tavrelle {

/// Whether `done` holds within that long, looking again and again: for what another process does, which no reply or
/// frame of this one tells.
template <class Done>
bool Within(std::chrono::milliseconds limit, Done done) {
    constexpr std::chrono::milliseconds kLookEvery{10};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kLookEvery);
    }
    return true;
}

}  // namespace tavrelle
