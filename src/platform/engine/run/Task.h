#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace tavrelle {

namespace detail {

/// What a task and whoever finishes it share.
struct TaskState {
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    /// Logs a failure that nobody awaited.
    ~TaskState();

    bool done = false;
    std::exception_ptr failure;
    std::coroutine_handle<> waiter;
};

template <class T>
struct TaskOutcome : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Keeps track of the coroutines that have not finished, so that the end of the run can destroy them.
void CoroutineStarted(std::coroutine_handle<> coroutine);
void CoroutineEnded(std::coroutine_handle<> coroutine);
void DestroyWaitingCoroutines();

template <class T>
struct Returning {
    void return_value(T value) { outcome->value.emplace(std::move(value)); }
    std::shared_ptr<TaskOutcome<T>> outcome = std::make_shared<TaskOutcome<T>>();
};

template <>
struct Returning<void> {
    void return_void() {}
    std::shared_ptr<TaskOutcome<void>> outcome = std::make_shared<TaskOutcome<void>>();
};

/// Frees a finished coroutine and then goes on with the one that awaits it.
struct HandOver {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> finished) const noexcept;
    void await_resume() const noexcept {}
    TaskState* state;
};

}  // namespace detail

/// The result of a coroutine, which starts at once and resumes on the main thread. A task that is dropped runs on,
/// and its exception is logged. Coroutines take their arguments by value and are never capturing lambdas.
template <class T = void>
class Task {
public:
    struct promise_type : detail::Returning<T> {
        Task get_return_object() {
            detail::CoroutineStarted(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->outcome);
        }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        detail::HandOver final_suspend() const noexcept { return {this->outcome.get()}; }
        void unhandled_exception() { this->outcome->failure = std::current_exception(); }
    };

    explicit Task(std::shared_ptr<detail::TaskOutcome<T>> outcome) : outcome(std::move(outcome)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;
    ~Task() {
        if (outcome) outcome->waiter = {};
    }

    bool IsDone() const { return outcome->done; }

    /// The value of a finished task; throws what the coroutine threw.
    T Take() {
        if (outcome->failure) std::rethrow_exception(std::exchange(outcome->failure, nullptr));
        if constexpr (!std::is_void_v<T>) return std::move(outcome->value.value());
    }

    bool await_ready() const noexcept { return IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { outcome->waiter = waiter; }
    T await_resume() { return Take(); }

private:
    std::shared_ptr<detail::TaskOutcome<T>> outcome;
};

/// The other end of a task that no coroutine produces: whoever holds it says when the task is done.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(outcome); }

    /// Finishes the task and resumes its waiter. Only the first call counts.
    template <class... Value>
    void Finish(Value&&... value) const {
        if (std::exchange(outcome->done, true)) return;
        outcome->value.emplace(std::forward<Value>(value)...);
        if (const auto waiter = std::exchange(outcome->waiter, {})) waiter.resume();
    }

private:
    std::shared_ptr<detail::TaskOutcome<T>> outcome = std::make_shared<detail::TaskOutcome<T>>();
};

}  // namespace tavrelle
