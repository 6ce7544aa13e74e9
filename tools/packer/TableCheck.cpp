/*
 * Looks for broken references between the loaded tables and stops at the first one with an
 * exception. CheckTables first asks for the resources that must exist by name, and then goes
 * through the fields that hold ids. CheckPairs takes the ids out of a pair list and leaves the
 * lookup to CheckIds. The tables must be loaded before, as the rows come from the static
 * controllers.
 */
#include "packer/TableCheck.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/data/Item.h"
#include "game/rules/tables/PairList.h"
#include "game/rules/tables/SysAchi.h"
#include "game/rules/tables/SysLuckyDraw.h"
#include "game/rules/tables/SysNotice.h"
#include "game/rules/tables/SysNumber.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "game/rules/tables/SysStore.h"
#include "game/rules/tables/SysTable.h"
#include "game/rules/tables/SysTask.h"
#include "game/rules/tables/SysWeek.h"

namespace tavrelle {

namespace {

// When one of these rows is renamed in SysResource, the name must change here too, or packing
// stops.
constexpr std::array kNamedResources{
    "金币",          "钻石",         "玉石",         "突破石",       "转生石",        "vip经验",
    "免广告券",      "15分钟加速卡", "30分钟加速卡", "60分钟加速卡", "英雄自选包·天", "英雄自选包·地",
    "英雄自选包·人", "下品自选包",   "中品自选包",   "上品自选包",   "极品自选包",
};

// The two overloads let CheckIds treat a single id and a list alike. A single id is looked up
// whatever its value, 0 included, while an empty list asks for nothing.
std::vector<int> IdsIn(int id) {
    return {id};
}
// The copy is needed: CheckPairs hands over a temporary list, and a reference to it could dangle
// while CheckIds loops over the ids.
std::vector<int> IdsIn(const std::vector<int>& ids) {
    return ids;
}

/// `idsOf` gives the ids that a row of `Reader` holds of `Target`'s rows.
template <class Reader, class Target, class Ids>
void CheckIds(std::string_view field, Ids idsOf) {
    // The place is the row's position in the list, counted from 1, and not its sysId.
    for (int place = 1; const auto* row : Reader::GetList()) {
        for (const int id : IdsIn(std::invoke(idsOf, *row))) {
            if (!Target::GetBySysId(id))
                throw std::runtime_error(fmt::format("{} row {}: {} names {}, which {} lacks", Reader::kName, place,
                                                     field, id, Target::kName));
        }
        ++place;
    }
}

template <class Reader, class Row>
void CheckPairs(std::string_view field, PairList Row::*pairs) {
    CheckIds<Reader, SysResourceController>(field, [&](const Row& row) {
        // Five numbers leave a remainder of 1 and are refused before ItemsOf pairs them up; an
        // empty list passes and yields no ids. The message gives the sysId, because the place is
        // known only to CheckIds.
        if ((row.*pairs).size() % 2 != 0)
            throw std::runtime_error(
                fmt::format("{} sysId {}: {} is not made of pairs", Reader::kName, row.sysId, field));
        std::vector<int> ids;
        for (const Item& item : ItemsOf(row.*pairs)) ids.push_back(item.sysId);
        return ids;
    });
}

}  // namespace

void CheckTables() {
    for (const char* name : kNamedResources) {
        if (!SysResourceController::GetByName(name))
            throw std::runtime_error(fmt::format("SysResource lacks a row named {}", name));
    }
    CheckIds<SysAchiController, SysResourceController>("rewardId", &SysAchi::rewardId);
    CheckIds<SysLuckyDrawController, SysResourceController>("costId", &SysLuckyDraw::costId);
    CheckIds<SysNumberController, SysRoleController>("squad", &SysNumber::squad);
    CheckIds<SysRoleController, SysResourceController>("soulId", &SysRole::soulId);
    // Roles refer to other roles here, so a row may name one that comes later in the same table.
    CheckIds<SysRoleController, SysRoleController>("jbs", &SysRole::jbs);
    CheckIds<SysTableController, SysResourceController>("resId", &SysTable::resId);
    CheckIds<SysTaskController, SysLuckyDrawController>("drawId", &SysTask::drawId);
    CheckIds<SysTaskController, SysResourceController>("rewardId", &SysTask::rewardId);
    CheckIds<SysWeekController, SysResourceController>("rewardId", &SysWeek::rewardId);
    CheckPairs<SysNoticeController>("rewards", &SysNotice::rewards);
    CheckPairs<SysNumberController>("rewards", &SysNumber::rewards);
    CheckPairs<SysStoreController>("rewards", &SysStore::rewards);
    CheckPairs<SysStoreController>("price", &SysStore::price);
    CheckPairs<SysTableController>("rewards", &SysTable::rewards);
}

}  // namespace tavrelle
