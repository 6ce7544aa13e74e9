#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/data/StatusCode.h"

namespace tavrelle::server {

/// Ends a request without any change. The player reads the message.
class Refusal : public std::runtime_error {
public:
    Refusal(StatusCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    const StatusCode code;
};

inline void Require(bool holds, StatusCode code, std::string_view message) {
    if (!holds) throw Refusal(code, std::string(message));
}

/// What `found` points to; refuses when it is null.
template <class Pointer>
auto& Existing(const Pointer& found, StatusCode code, std::string_view message) {
    Require(static_cast<bool>(found), code, message);
    return *found;
}

}  // namespace tavrelle::server
