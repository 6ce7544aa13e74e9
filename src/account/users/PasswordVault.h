#pragma once

#include <optional>
#include <string>

#include "platform/engine/run/Task.h"
#include "platform/engine/system/KeyStore.h"

namespace tavrelle {

/// The protected form of a stored password: AES-256-GCM, tied to its account, under a key of the `KeyStore`.
/// It reads "sealed:", the key's name, ":", and the nonce, cipher text and tag in Base64. Opening may wait for the key
/// store, which may take its time; sealing never does.
class PasswordVault {
public:
    using Miss = KeyStore::Lookup::Miss;

    /// A stored password opened, or why it is not.
    struct Opened {
        std::optional<std::string> password;
        /// A text that has been changed is gone as well.
        Miss miss = Miss::None;
    };

    static Task<std::string> Seal(std::string account, std::string password);
    /// A password that was stored unprotected comes back as it is. Absent when the key is out of reach, or the text
    /// has been changed.
    static Task<std::optional<std::string>> Open(std::string account, std::string stored);
    /// As `Open`, and tells a password that can never be opened from one whose key is out of reach today.
    static Task<Opened> OpenOrSayWhy(std::string account, std::string stored);
};

}  // namespace tavrelle
