#pragma once

#include <utility>

namespace tavrelle {

/// Runs a function when its scope ends, however it ends.
template <class Function>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Function atExit) : atExit(std::move(atExit)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ~ScopeGuard() { atExit(); }

private:
    Function atExit;
};

/// Holds a flag up for the length of a scope.
class ScopedFlag {
public:
    [[nodiscard]] explicit ScopedFlag(bool& flag) : flag(flag) { flag = true; }
    ScopedFlag(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag = false; }

private:
    bool& flag;
};

}  // namespace tavrelle
