#pragma once

#include <functional>
#include <utility>

namespace tavrelle {

/// A callback without arguments. It may be empty.
using Action = std::function<void()>;

/// Calls a copy of `callback` when there is one, so that the callback may replace or clear itself.
template <class... Parameters, class... Arguments>
void Call(std::function<void(Parameters...)> callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace tavrelle
