#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/engine/run/Task.h"

namespace tavrelle {

/// Secret keys, in the desktop's key store when one is running and otherwise in files that only the user can read.
/// Each key has a name of its own, so none is ever replaced, not even one that cannot be reached today.
///
/// The desktop's key store may take its time: it can ask the user to unlock or to make a keyring first. It is asked
/// on a thread of its own while the frames go on, and a store that refuses, or has not answered within the patience,
/// counts as absent.
class KeyStore {
public:
    static constexpr std::chrono::seconds kPatience{60};

    /// Keeps the key, which is text, and gives its new name. Throws when it can be kept nowhere.
    static Task<std::string> Add(std::string key);
    static Task<std::optional<std::string>> Find(std::string name);

    /// Whether the desktop's key store has been asked something that it has not answered yet.
    static bool IsAsking();
    /// Blocks until every question to the desktop's key store has been answered or given up, which the patience
    /// bounds.
    static void WaitForAnswers();
    static void SetPatience(std::chrono::milliseconds patience);
};

}  // namespace tavrelle
