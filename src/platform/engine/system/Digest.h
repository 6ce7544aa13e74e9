#pragma once

#include <string>
#include <string_view>

namespace tavrelle {

/// Digests for the floor below the game's own cryptography: names and identifiers that must not collide.
class Digest {
public:
    /// The SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
    static std::string Sha256Hex(std::string_view bytes);
};

}  // namespace tavrelle
