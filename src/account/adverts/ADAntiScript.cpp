/*
 * Judges a touch by the ones kept before it, failing it on a point repeated too often or on
 * intervals too regular. Check tests first, then adds the touch, trims or clears the list and
 * saves it as text, from which a new History is loaded.
 */
#include "account/adverts/ADAntiScript.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/data/JsonBinding.h"
#include "core/storage/LocalData.h"
#include "core/time/TimeExtenstion.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

using Touches = std::vector<ADTouchInfo>;

struct History {
    Touches list = JsonBinding::FromText<Touches>(LocalData::GetString(ADAntiScript::DataKey));
};
RunLocal<History> history;

double CutToHundredths(double value) {
    // Truncates towards zero, so 12.349 becomes 12.34. IsAt compares exactly and relies on this to
    // match nearly equal points.
    return std::trunc(value * 100) / 100;
}

bool RepeatsAPoint(const Touches& kept) {
    return std::ranges::any_of(kept, [&](const ADTouchInfo& touch) {
        // A touch counts itself, so five kept at one point exceed the limit of 4 and fail the next
        // touch, wherever it lands.
        const auto atPoint = std::ranges::count_if(kept, [&](const ADTouchInfo& other) { return other.IsAt(touch); });
        return atPoint > ADAntiScript::连续性的相近点检查数量;
    });
}

/// Looks at the intervals between the kept touches at the new touch's point.
bool KeepsARhythm(const Touches& kept, const ADTouchInfo& touch) {
    std::vector<Milliseconds> intervals;
    std::optional<Milliseconds> previous;
    for (const ADTouchInfo& earlier : kept) {
        if (!earlier.IsAt(touch)) continue;
        if (previous) intervals.push_back(Between(*previous, earlier.time));
        previous = earlier.time;
    }
    // Sorting brings similar intervals side by side: 1000, 3000 and 1040 ms leave 1000 next to
    // 1040, and that one rhythm is enough to fail.
    std::ranges::sort(intervals);
    int rhythms = 0;
    for (std::size_t i = 1; i < intervals.size(); ++i)
        rhythms += Between(intervals[i - 1], intervals[i]) <= ADAntiScript::offsetMs;
    return rhythms >= ADAntiScript::errorNum;
}

}  // namespace

bool ADAntiScript::Check(double x, double y) {
    Touches& list = history->list;
    const ADTouchInfo touch{TimeExtenstion::Now(), CutToHundredths(x), CutToHundredths(y)};
    const bool passes = !RepeatsAPoint(list) && !KeepsARhythm(list, touch);
    list.push_back(touch);
    if (list.size() > MaxDataNum) list.erase(list.begin());
    if (!passes) list.clear();
    LocalData::SetString(DataKey, JsonBinding::ToText(list));
    return passes;
}

}  // namespace tavrelle
