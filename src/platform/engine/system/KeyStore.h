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
/// counts as absent. A new key waits in its file until the desktop's store is seen to hold it, so that what it protects
/// can be kept at once; only a store that says no leaves it there for good, and a key that the store has neither taken
/// nor refused (no answer by the end of the game, a store that went away) is offered again at a later start.
class KeyStore {
public:
    static constexpr std::chrono::seconds kPatience{60};

    /// A key looked up: the key, or why there is none.
    struct Lookup {
        enum class Miss {
            /// Found.
            None,
            /// No store holds it: it cannot come back.
            Gone,
            /// The desktop's key store may hold it, but is locked, refuses or has not answered within the patience.
            Locked,
            /// Its file is there but cannot be read.
            Unreadable,
        };
        std::optional<std::string> key;
        Miss miss = Miss::Gone;

        static bool IsOutOfReach(Miss miss) { return miss == Miss::Locked || miss == Miss::Unreadable; }
    };

    /// Keeps the key, which is text, in its file at once, and gives its new name; the desktop's key store is offered
    /// it meanwhile, and once the store gives the same key back the file is gone. Throws when the file cannot be
    /// written.
    static std::string Add(std::string key);
    /// The key, or why there is none: gone, or out of reach today.
    static Task<Lookup> Look(std::string name);
    /// A key of this run or one in its file, without asking the desktop's key store.
    static std::optional<std::string> FindAtHand(const std::string& name);

    /// Whether the desktop's key store has been asked something that it has not answered yet.
    static bool IsAsking();
    /// Blocks until every question to the desktop's key store has been answered or given up, which the patience
    /// bounds.
    static void WaitForAnswers();
    static void SetPatience(std::chrono::milliseconds patience);
};

}  // namespace tavrelle
