/*
 * Keeps a map from lock name to end time, so a cooldown is a moment compared with the clock it was
 * started on. Expiry is noticed lazily: IsLock erases an entry that has run out when it next looks
 * at it.
 */
#include "core/time/LockManager.h"

#include <cmath>
#include <map>

#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/Time.h"

namespace tavrelle {

namespace {

struct LockInfo {
    double endtime = 0;
    bool isUnScaletime = false;
};
RunLocal<std::map<std::string, LockInfo>> lockMap;

/// Keeps the error of summed frame times from being rounded up to a whole place.
constexpr double kTolerance = 1e-5;

double Now(bool isUnScaletime) {
    return isUnScaletime ? Time::UnscaledNow() : Time::Now();
}

}  // namespace

bool LockManager::TryLock(const std::string& lockName, float duration, bool isUnScaletime) {
    // Rounding goes up, so even a sliver of time left counts as locked.
    if (IsLock(lockName, 2) > 0) return false;
    Lock(lockName, duration, isUnScaletime);
    return true;
}

float LockManager::IsLock(const std::string& lockName, int validNum) {
    const auto found = lockMap->find(lockName);
    if (found == lockMap->end()) return 0;
    const double left = found->second.endtime - Now(found->second.isUnScaletime) - kTolerance,
                 places = std::pow(10.0, validNum);
    // With 1.234 s left, two places give 1.24, one gives 1.3 and none gives 2.
    if (left > 0) return static_cast<float>(std::ceil(left * places) / places);
    UnLock(lockName);
    return 0;
}

void LockManager::Lock(const std::string& lockName, float duration, bool isUnScaletime) {
    (*lockMap)[lockName] = {Now(isUnScaletime) + duration, isUnScaletime};
}

void LockManager::AddTime(const std::string& lockName, float duration) {
    // Extends the stored end, not the present moment; an unknown name is ignored.
    if (const auto found = lockMap->find(lockName); found != lockMap->end()) found->second.endtime += duration;
}

void LockManager::UnLock(const std::string& lockName) {
    lockMap->erase(lockName);
}

}  // namespace tavrelle
