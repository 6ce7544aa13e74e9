/*
 * Lists running coroutines from start to finish, so that those still waiting can be destroyed, and
 * passes control from a finished coroutine to its waiter.
 */
#include "platform/engine/run/Task.h"

#include <vector>

#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace detail {
namespace {

/// Oldest first.
RunLocal<std::vector<std::coroutine_handle<>>> unfinished;

}  // namespace

TaskState::~TaskState() {
    if (failure) Log::Failure(failure);
}

void CoroutineStarted(std::coroutine_handle<> coroutine) {
    unfinished->push_back(coroutine);
}

void CoroutineEnded(std::coroutine_handle<> coroutine) {
    std::erase(*unfinished, coroutine);
    coroutine.destroy();
}

// Newest first. The list is read again on each pass, since destroying a coroutine may change it.
void DestroyWaitingCoroutines() {
    while (!unfinished->empty()) CoroutineEnded(unfinished->back());
}

void HandOver::await_suspend(std::coroutine_handle<> finished) const noexcept {
    state->done = true;
    // Taken out before the coroutine is destroyed: that frees this awaiter and may free `state`,
    // so only locals are used afterwards.
    const auto waiter = std::exchange(state->waiter, {});
    CoroutineEnded(finished);
    if (waiter) waiter.resume();
}

}  // namespace detail

}  // namespace tavrelle
