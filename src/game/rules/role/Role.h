#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/Milliseconds.h"
#include "game/rules/role/Records.h"

namespace tavrelle {

/// Orders decimal ids by their value.
struct ByNumber {
    bool operator()(const std::string& a, const std::string& b) const {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    }
};

/// Records under the decimal text of their ids. No entry is null.
template <class Record>
using IdMap = std::map<std::string, std::shared_ptr<Record>, ByNumber>;

/// The mercenary squads. Fields ending in 2 are squad 2's.
struct RoleSquads {
    std::vector<int> squad, squad2;
    /// The last collection.
    Milliseconds lastGetSquadTime = 0, lastGetSquadTime2 = 0;
    /// The last change of the squad since then, or 0, and the income that was banked at it.
    Milliseconds changeTime = 0, changeTime2 = 0;
    int changeTimeGold = 0, changeTimeGold2 = 0;
    /// Quick collections left today.
    int quickNum = 0, quickNum2 = 0;
};
BOOST_DESCRIBE_STRUCT(RoleSquads, (),
                      (squad, squad2, lastGetSquadTime, lastGetSquadTime2, changeTime, changeTime2, changeTimeGold,
                       changeTimeGold2, quickNum, quickNum2))

/// The draws, the lucky star and the wheel.
struct RoleLuck {
    IdMap<LuckyDraw> luckys;
    std::optional<HotHero> hotHero;
    /// Daily tasks claimed.
    std::vector<int> tasks;
    /// Single draws and ten-pulls made with each currency.
    int s_gold = 0, s_diamond = 0, s_stone = 0, s_gold10 = 0, s_diamond10 = 0, s_stone10 = 0;

    Milliseconds nextFreshStar = 0;
    int luckyStar = 0;
    /// Refreshes left, and the heroes on offer.
    int resetLuckyNum = 0;
    std::vector<int> luckyStars;

    /// Spins and refreshes left, and the progress of the wheel's two tasks.
    int tableNum = 0, tableResetNum = 0, tableAdNum = 0, tableDrawNum = 0;
    std::vector<int> tableRewards;
};
BOOST_DESCRIBE_STRUCT(RoleLuck, (),
                      (luckys, hotHero, tasks, s_gold, s_diamond, s_stone, s_gold10, s_diamond10, s_stone10,
                       nextFreshStar, luckyStar, resetLuckyNum, luckyStars, tableNum, tableResetNum, tableAdNum,
                       tableDrawNum, tableRewards))

/// The stages, the arena, the trial and the bosses.
struct RoleFights {
    static constexpr int kUnranked = 1001;

    /// The stage to beat next.
    int number = 0;

    /// Challenges left today.
    int jjcNum = 0;
    /// The daily reward can be claimed once this has passed.
    Milliseconds jjcLastTime = 0;
    /// The best rank reached, and the best one rewarded.
    int jjcRankHigh = kUnranked, jjcRankRd = kUnranked;

    Milliseconds lastTestTime = 0;
    int testScore = 0;
    int testBoss = 201;
    /// Challenges and resets left.
    int testNum = 0, testResetNum = 0;

    /// Team resets and list refreshes left.
    int brNum = 0, bfNum = 0;
    /// The chosen boss: id, level and health.
    int bid = 0, blv = 0, bhp = 0;
    /// The bosses on offer, their levels, and those defeated.
    std::vector<int> bs, bsLvs, bds;
    /// The 天罡 and the 地煞 that have fought already.
    std::vector<int> bat, bad;
};
BOOST_DESCRIBE_STRUCT(RoleFights, (),
                      (number, jjcNum, jjcLastTime, jjcRankHigh, jjcRankRd, lastTestTime, testScore, testBoss, testNum,
                       testResetNum, brNum, bfNum, bid, blv, bhp, bs, bsLvs, bds, bat, bad))

/// The player's role document, as the server describes it.
struct Role : RoleSquads, RoleLuck, RoleFights {
    /// In UTF-16 units.
    static constexpr std::size_t kShortestName = 2, kLongestName = 8;

    std::string GetName() const { return playerName.empty() ? "PID" + playerId : playerName; }

    std::string playerId;
    std::string playerName;
    int vip = 0;
    int kilta_open = 0, kilta_vip = 0;

    int ad_script = 0;
    /// Adverts are banned until then.
    Milliseconds ad_disable = 0;
    /// Compensations and jade adverts left today.
    int makeUpNum = 0, adStoneNum = 0;

    /// Despite their names, the times from which these are due: the VIP reward, a balloon, the sign-in, the new day.
    Milliseconds lastDailyTime = 0, lastBalloonTime = 0, lastWeekTime = 0, lastWee6Time = 0;
    /// The balloon in the air: 0 none, 2 diamonds, 3 jade, else gold.
    int ballonType = 0;

    /// Notices and achievements claimed.
    std::vector<int> notices, achis;
    IdMap<FuBen> fubens;
    IdMap<Goods> goodsMap;
};
BOOST_DESCRIBE_STRUCT(Role, (RoleSquads, RoleLuck, RoleFights),
                      (playerId, playerName, vip, kilta_open, kilta_vip, ad_script, ad_disable, makeUpNum, adStoneNum,
                       lastDailyTime, lastBalloonTime, lastWeekTime, lastWee6Time, ballonType, notices, achis, fubens,
                       goodsMap))

}  // namespace tavrelle
