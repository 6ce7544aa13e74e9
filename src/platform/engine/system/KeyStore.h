#pragma once

#include <optional>
#include <string>

namespace tavrelle {

/// Secret keys, in the desktop's key store when one is running and otherwise in files that only the user can read.
/// Each key has a name of its own, so none is ever replaced, not even one that cannot be reached today.
class KeyStore {
public:
    /// Keeps the key, which is text, and returns its new name. Throws when it can be kept nowhere.
    static std::string Add(const std::string& key);
    static std::optional<std::string> Find(const std::string& name);
};

}  // namespace tavrelle
