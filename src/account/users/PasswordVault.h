#pragma once

#include <optional>
#include <string>

namespace tavrelle {

/// The protected form of a stored password: AES-256-GCM, tied to its account, under a key of the `KeyStore`.
/// It reads "sealed:", the key's name, ":", and the nonce, cipher text and tag in Base64.
class PasswordVault {
public:
    static std::string Seal(const std::string& account, const std::string& password);
    /// A password that was stored unprotected comes back as it is. Absent when the key is out of reach, or the text
    /// has been changed.
    static std::optional<std::string> Open(const std::string& account, const std::string& stored);
};

}  // namespace tavrelle
