#pragma once

#include <string>
#include <string_view>

namespace tavrelle {

/// The client's one SHA-256 in hex, on the lowest floor so that every floor has it: for names that must not collide,
/// and for the advert signatures, which the game and the advert network's stand-in both make.
class Digest {
public:
    /// The SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
    static std::string Sha256Hex(std::string_view bytes);
};

}  // namespace tavrelle
