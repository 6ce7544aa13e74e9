#pragma once

#include <string>
#include <string_view>

namespace tavrelle {

/// Digests, Base64 and the table cipher, on raw bytes.
class Crypto {
public:
    static std::string Md5(std::string_view bytes);
    static std::string Sha256(std::string_view bytes);
    /// Two lower-case digits to a byte.
    static std::string Hex(std::string_view bytes);
    static std::string ToBase64(std::string_view bytes);
    /// White space is skipped; anything else that is not Base64 throws.
    static std::string FromBase64(std::string_view text);
    /// AES in ECB mode with PKCS#7 padding. The key has 16, 24 or 32 bytes. Both throw on failure.
    static std::string EncryptEcb(std::string_view bytes, std::string_view key);
    static std::string DecryptEcb(std::string_view bytes, std::string_view key);
};

}  // namespace tavrelle
