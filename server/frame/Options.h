#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace tavrelle::server {

/// How a server is set up. Tests give it their own clock and seed.
struct Options {
    std::filesystem::path dataFolder;
    /// Opens "/role/addResource".
    bool allowGrants = false;
    /// Empty for the system's clock.
    std::function<Milliseconds()> clock;
    std::optional<std::uint64_t> seed;
    /// The cost of hashing a password.
    int passwordRounds = 210'000;
};

}  // namespace tavrelle::server
