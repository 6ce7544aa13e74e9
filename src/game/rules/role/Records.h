#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/Milliseconds.h"
#include "game/rules/role/Hero.h"

namespace tavrelle {

// The small records of a player's state. Their fields are named as the server's JSON names them.

/// Today's hot heroes, the only ones that jade draws give.
struct HotHero {
    /// Refreshes left today.
    int times = 0;
    int ssr = 0;
    std::vector<int> normals;
};
BOOST_DESCRIBE_STRUCT(HotHero, (), (times, ssr, normals))

/// A slot of the shop.
struct Goods {
    int id = 0;
    int sysId = 0;
    /// Purchases left.
    int num = 0;
    /// The price in tenths; 0 for no discount.
    int dis = 0;
};
BOOST_DESCRIBE_STRUCT(Goods, (), (id, sysId, num, dis))

/// An expedition that is under way.
struct FuBen {
    int sysId = 0;
    Milliseconds endtime = 0;
    std::vector<int> heroes;
};
BOOST_DESCRIBE_STRUCT(FuBen, (), (sysId, endtime, heroes))

/// The player's state in one draw pool.
struct LuckyDraw {
    int sysId = 0;
    /// Draws today.
    int num = 0;
    /// When the next free draw is offered.
    Milliseconds endtime = 0;
    /// The luck of the last draw.
    int ouValue = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyDraw, (), (sysId, num, endtime, ouValue))

/// One thing that was drawn.
struct LuckyDrawItem {
    bool IsHero() const { return type != 0; }

    /// 0 for a resource, otherwise a hero.
    int type = 0;
    int sysId = 0;
    int num = 0;
    /// A hero that the player had already, turned into its souls.
    bool toSoul = false;
};
BOOST_DESCRIBE_STRUCT(LuckyDrawItem, (), (type, sysId, num, toSoul))

/// One team's attack on a boss.
struct BossResult {
    int id = 0;
    /// 1 for a win.
    int res = 0;
    /// The boss's element, its health at the start, and its level.
    int bossP = 0, hp = 0, level = 0;
    std::vector<HeroLow> heroes;
    /// The damage of each hero's blow.
    std::vector<int> bossHp;
};
BOOST_DESCRIBE_STRUCT(BossResult, (), (id, res, bossP, hp, level, heroes, bossHp))

/// A team for the boss fights, kept on the device.
struct BossTeam {
    /// The quality that its heroes must have.
    int type = 0;
    /// 0 for an empty place.
    std::vector<int> heroes;
};
BOOST_DESCRIBE_STRUCT(BossTeam, (), (type, heroes))

/// One hero's blow in a trial.
struct TestResult {
    /// The hero's id and stars, the points, and the boss's element.
    int i = 0, s = 0, d = 0, p = 0;
};
BOOST_DESCRIBE_STRUCT(TestResult, (), (i, s, d, p))

}  // namespace tavrelle
