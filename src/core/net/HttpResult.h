#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tavrelle {

/// The outcome of one exchange.
struct HttpResult {
    /// True for every failure.
    bool isNetworkError = false;
    std::string error;
    /// The HTTP status of a failure; 0 when there is none, and -5 without a network.
    std::int64_t responseCode = 0;
    /// The body, on success only.
    std::string text;

    bool IsOk() const { return !isNetworkError; }
    std::span<const std::byte> data() const { return std::as_bytes(std::span(text)); }
};

}  // namespace tavrelle
