/*
 * Finds out what a reply did to the resources by comparing the amounts before and after it, then
 * announces the differences. `ChangeItemPrev` has to run before the reply is applied and
 * `AutoBroadcastItemsChange` after it; between them the amounts wait in `itemChange`, and taking
 * the result empties it.
 */
#include "game/RoleModel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/data/GameEvent.h"
#include "core/data/Saturate.h"
#include "core/events/EventCenter.h"
#include "core/time/TimerManager.h"

namespace tavrelle {

namespace {

constexpr float kSecondsBetweenNotices = 0.3F;

/// The resources that have an event of their own.
constexpr std::array kItemEvents{
    std::pair{&SysResourceController::GetGoldSysId, GameEvent::goldChange},
    std::pair{&SysResourceController::GetDiaSysId, GameEvent::diaChange},
    std::pair{&SysResourceController::GetStoneSysId, GameEvent::stoneChange},
    std::pair{&SysResourceController::GetBreakSysId, GameEvent::breakChange},
    std::pair{&SysResourceController::GetAdFreeSysId, GameEvent::adFreeChange},
    std::pair{&SysResourceController::GetAdScoreSysId, GameEvent::adScoreChange},
    std::pair{&SysResourceController::GetReLiveSysId, GameEvent::liveChange},
};

}  // namespace

void RoleModel::ChangeItemPrev() {
    itemChange.emplace();
    // Copies the items themselves, so that later changes in `itemDict` leave the snapshot as it
    // was.
    for (const auto& [sysId, item] : itemDict) itemChange->emplace(sysId, *item);
}

void RoleModel::ChangeItemNext() {
    if (!itemChange) return;
    for (const auto& [sysId, item] : itemDict) {
        // A resource missing from the snapshot is new, and its whole amount is the change.
        const auto [entry, isNew] = itemChange->emplace(sysId, *item);
        if (isNew) continue;
        // From 100 to 130 gives 30, and to 60 gives -40. This overwrites the snapshot, so run it
        // once for each `ChangeItemPrev`.
        entry->second.num = Saturate(std::int64_t{item->num} - entry->second.num);
        if (entry->second.num == 0) itemChange->erase(entry);
    }
}

std::vector<Item> RoleModel::GetItemChange() {
    std::vector<Item> changes;
    if (!itemChange) return changes;
    for (const auto& [sysId, change] : *itemChange) changes.push_back(change);
    itemChange.reset();
    return changes;
}

std::vector<Item> RoleModel::AutoBroadcastItemsChange() {
    ChangeItemNext();
    std::vector<Item> changes = GetItemChange();
    // Puts the advert score first, so that it is announced without delay.
    std::ranges::stable_partition(
        changes, [](const Item& change) { return change.sysId == SysResourceController::GetAdScoreSysId(); });
    BroadcastItems(changes, false);
    return changes;
}

void RoleModel::BroadcastItems(const std::vector<Item>& changes, bool update) const {
    if (lockAll) return;
    for (float place = 0; const Item change : changes) {
        if (update) RaiseItemEvent(change.sysId);
        // Three changes go out after 0, 0.3 and 0.6 seconds. The lambda holds a copy, since
        // `changes` may be gone by then; a lock set meanwhile does not stop them.
        TimerManager::Delay(place++ * kSecondsBetweenNotices,
                            [change] { EventCenter::Broadcast(GameEvent::itemChange, change.sysId, change.num); });
    }
}

void RoleModel::RaiseItemEvent(int sysId) {
    for (const auto& [resource, event] : kItemEvents) {
        if (resource() == sysId) return EventCenter::Broadcast(event);
    }
}

}  // namespace tavrelle
