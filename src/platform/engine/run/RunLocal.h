#pragma once

#include <functional>
#include <utility>

namespace tavrelle {

namespace detail {
void AtEndOfRun(std::function<void()> cleanUp);
void EndRun();
}  // namespace detail

/// A static value that belongs to one run of the engine: made on first use and destroyed when the engine ends.
/// All static state of the client is kept in these, so that one process can start the game again and again.
template <class T>
class RunLocal {
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;

    T& operator*() {
        if (!value) {
            value = new T();
            detail::AtEndOfRun([this] { delete std::exchange(value, nullptr); });
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    T* value = nullptr;
};

}  // namespace tavrelle
