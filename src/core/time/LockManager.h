#pragma once

#include <string>

namespace tavrelle {

/// Named cooldowns in engine time. They cost nothing per frame.
class LockManager {
public:
    /// Starts the cooldown unless it is running; returns whether it did.
    static bool TryLock(const std::string& lockName, float duration, bool isUnScaletime = false);
    /// The seconds left, rounded up to `validNum` decimal places.
    static float IsLock(const std::string& lockName, int validNum = 0);
    static void Lock(const std::string& lockName, float duration, bool isUnScaletime = false);
    static void AddTime(const std::string& lockName, float duration);
    static void UnLock(const std::string& lockName);
};

}  // namespace tavrelle
