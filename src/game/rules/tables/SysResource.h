#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "game/rules/tables/TableReader.h"

namespace tavrelle {

inline constexpr int kSoulsPerHeroPack = 100;

/// A kind of thing that a player can own an amount of.
struct SysResource {
    static constexpr std::string_view kTable = "SysResource";

    int sysId = 0;
    std::string name;
    /// The label of a tile; it may hold line breaks.
    std::string tileName;
    std::string desc;
    /// How lucky it is to draw one; only the server reads it.
    int ouqi = 0;
    bool showInBackpack = false;
};
BOOST_DESCRIBE_STRUCT(SysResource, (), (sysId, name, tileName, desc, ouqi, showInBackpack))

/// The named getters give 0 when the table lacks the name.
struct SysResourceController : SysIdReader<SysResource> {
    static const SysResource* GetByName(const std::string& name) {
        return name.empty() ? nullptr : Unique<&SysResource::name>(name);
    }
    static int GetSysIdByName(const std::string& name) { return GetByName(name) ? GetByName(name)->sysId : 0; }
    /// Empty for an id without a row.
    static std::string NameOf(int sysId) { return GetBySysId(sysId) ? GetBySysId(sysId)->name : ""; }

    static int GetGoldSysId() { return GetSysIdByName("金币"); }
    static int GetDiaSysId() { return GetSysIdByName("钻石"); }
    static int GetStoneSysId() { return GetSysIdByName("玉石"); }
    static int GetBreakSysId() { return GetSysIdByName("突破石"); }
    static int GetReLiveSysId() { return GetSysIdByName("转生石"); }
    static int GetAdScoreSysId() { return GetSysIdByName("vip经验"); }
    static int GetAdFreeSysId() { return GetSysIdByName("免广告券"); }
    static int GetSpeedUp15SysId() { return GetSysIdByName("15分钟加速卡"); }
    static int GetSpeedUp30SysId() { return GetSysIdByName("30分钟加速卡"); }
    static int GetSpeedUp60SysId() { return GetSysIdByName("60分钟加速卡"); }
    static int GetGiftHero21() { return GetSysIdByName("英雄自选包·天"); }
    static int GetGiftHero22() { return GetSysIdByName("英雄自选包·地"); }
    static int GetGiftHero23() { return GetSysIdByName("英雄自选包·人"); }
    static int GetGiftTable31() { return GetSysIdByName("下品自选包"); }
    static int GetGiftTable32() { return GetSysIdByName("中品自选包"); }
    static int GetGiftTable33() { return GetSysIdByName("上品自选包"); }
    static int GetGiftTable34() { return GetSysIdByName("极品自选包"); }

    /// The quality of the heroes that a hero pack offers; 0 for any other resource.
    static int HeroPackQuality(int sysId) {
        return PlaceAmong(sysId, {GetGiftHero22(), GetGiftHero21(), GetGiftHero23()});
    }
    /// The type of the wheel rows that a wheel pack offers; 0 for any other resource.
    static int TablePackType(int sysId) {
        return PlaceAmong(sysId, {GetGiftTable34(), GetGiftTable33(), GetGiftTable32(), GetGiftTable31()});
    }

private:
    static int PlaceAmong(int sysId, std::initializer_list<int> ids) {
        const auto* found = std::ranges::find(ids, sysId);
        return found == ids.end() ? 0 : static_cast<int>(found - ids.begin()) + 1;
    }
};

}  // namespace tavrelle
