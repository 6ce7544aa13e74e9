/*
 * Hashes the bytes with OpenSSL and writes each of the 32 digest bytes as two digits, leading zero
 * included.
 */
#include "platform/engine/system/Digest.h"

#include <array>

#include <fmt/format.h>
#include <openssl/sha.h>

namespace tavrelle {

std::string Digest::Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace tavrelle
