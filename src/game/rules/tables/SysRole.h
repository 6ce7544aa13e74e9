#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// The three kinds of hero.
struct Quality {
    /// 地煞: earns and pays gold.
    static constexpr int kNormal = 1;
    /// 天罡: earns and pays diamonds.
    static constexpr int kSsr = 2;
    /// Pays jade, and gives a bonus just by being owned.
    static constexpr int kSpecial = 3;
};

/// The special heroes, by what each raises.
struct SpecialHero {
    static constexpr int kBalloon = 201;
    static constexpr int kIdleDiamonds = 202;
    static constexpr int kIdleGold = 203;
    static constexpr int kBossDamage = 204;
    static constexpr int kTrial = 205;
    static constexpr int kArena = 206;
    static constexpr int kJadeAdvert = 207;

    /// What each of the hero's stars adds to its reward. The two idle heroes earn like squad members instead.
    static constexpr int PercentPerStar(int sysId) {
        if (sysId == kBalloon || sysId == kBossDamage) return 1;
        if (sysId == kTrial || sysId == kArena) return 2;
        return sysId == kJadeAdvert ? 4 : 0;
    }
};

/// A hero as the tables define it.
struct SysRole {
    static constexpr std::string_view kTable = "SysRole";
    static constexpr const char *p1 = "石", *p2 = "刀", *p3 = "布";

    /// Whether the hero earns diamonds instead of gold in the dungeon of that index.
    bool isDiamond(int index) const;
    /// The duel of the elements: 1 for a win, -1 for a loss, else 0. 石 beats 刀 beats 布 beats 石.
    int Fight(int otherP) const;
    int Fight(const SysRole& other) const { return Fight(other.p); }
    static std::string GetProperty(int element) { return element == 1 ? p1 : element == 2 ? p2 : p3; }
    std::string GetProperty() const { return GetProperty(p); }
    /// The names of the dungeons where the hero earns diamonds.
    const std::string& GetUpDesc() const;

    bool HasJbs() const { return !jbs.empty(); }
    /// How many of the hero's bonds are among these heroes.
    int GetJbNum(std::span<const int> heroes) const;
    static int GetJbGrow(int count) { return count >= 1 && count <= 4 ? 2 * count - 1 : 0; }
    /// The extra stars that the hero's bonds give it in this squad.
    int GetJbGrowStar(std::span<const int> heroes) const { return GetJbGrow(GetJbNum(heroes)); }

    int sysId = 0;
    std::string rank;
    int quality = 0;
    std::string name;
    std::string title;
    /// The name of the hero's star.
    std::string star;
    int soulId = 0;
    int b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0;
    std::vector<int> jbs;
    /// The element, 1 to 3.
    int p = 0;
    std::string skillDesc;
    mutable std::optional<std::string> upDesc;
};
BOOST_DESCRIBE_STRUCT(SysRole, (),
                      (sysId, rank, quality, name, title, star, soulId, b1, b2, b3, b4, b5, jbs, p, skillDesc, upDesc))

struct SysRoleController : SysIdReader<SysRole> {
    static const Rows& GetListByQuality(int quality) { return Group<&SysRole::quality>(quality); }
    static const SysRole* GetByName(const std::string& name) {
        return name.empty() ? nullptr : Unique<&SysRole::name>(name);
    }
    static const SysRole* GetBySoulId(int soulId) { return Unique<&SysRole::soulId>(soulId); }
    /// 0 for an id without a row.
    static int QualityOf(int sysId) { return GetBySysId(sysId) ? GetBySysId(sysId)->quality : 0; }
};

}  // namespace tavrelle
