#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// The help texts of the screens.
struct GlobalTexts {
    std::string handCeilingDesc, handCeilingDesc2, areanDesc, breakStoneDesc, ouqiDesc, unouqiDesc, bossDesc;
    std::string testHelpDesc, storeHelpDesc, reliveDesc, luckyStarDesc, tableDesc;
};
BOOST_DESCRIBE_STRUCT(GlobalTexts, (),
                      (handCeilingDesc, handCeilingDesc2, areanDesc, breakStoneDesc, ouqiDesc, unouqiDesc, bossDesc,
                       testHelpDesc, storeHelpDesc, reliveDesc, luckyStarDesc, tableDesc))

/// Adverts and balloons.
struct GlobalAdverts {
    int ad_csj = 0, ad_yhl = 0;
    /// Jade adverts and compensations a day, and the jade of one advert.
    int adStoneNum = 0, makeUpNum = 0, adStoneRewardNum = 0;
    std::string adSecurityKey;
    /// Seconds between balloons.
    int balloonTime = 0;
    int balloonStoneNum = 0, balloonDiaNum = 0, balloonGoldNum = 0;
    /// The multiple that an advert makes of a balloon.
    int balloonRadio = 0;
};
BOOST_DESCRIBE_STRUCT(GlobalAdverts, (),
                      (ad_csj, ad_yhl, adStoneNum, makeUpNum, adStoneRewardNum, adSecurityKey, balloonTime,
                       balloonStoneNum, balloonDiaNum, balloonGoldNum, balloonRadio))

/// The arena, the bosses and the trial.
struct GlobalFights {
    int jjcNum = 0, jjcWinDiaNum = 0, jjcNoWinDiaNum = 0, jjcOkReward = 0;
    int ssrBoss = 0, normalBoss = 0, bfNum = 0, bfDieBreakStoneNum = 0, resetBossNum = 0;
    int testResetNum = 0;
    /// Gold for each point, points for each soul, and the points that win the boss's whole card.
    int testGoldRadio = 0, testSSRRadio = 0, testSSR = 0;
};
BOOST_DESCRIBE_STRUCT(GlobalFights, (),
                      (jjcNum, jjcWinDiaNum, jjcNoWinDiaNum, jjcOkReward, ssrBoss, normalBoss, bfNum,
                       bfDieBreakStoneNum, resetBossNum, testResetNum, testGoldRadio, testSSRRadio, testSSR))

/// The settings of the whole game: a table of one row. Fields ending in 2 are squad 2's.
struct SysGlobal : GlobalTexts, GlobalAdverts, GlobalFights {
    static constexpr std::string_view kTable = "SysGlobal";

    /// Quick collections a day, and the minutes that each pays.
    int quickNum = 0, quickNum2 = 0, quickEarnTime = 0, quickEarnTime2 = 0;
    /// Minutes after which idle income stops growing.
    int hangCeiling = 0, hangCeiling2 = 0;
    int systemId = 0;
    int modifyNameCostStone = 0;
    int maxRank = 0;
    int hotFreshNum = 0;
    /// The most rebirths, and the stars and the income ratio that each adds.
    int reLiveMaxNum = 0, reLiveAddStarNum = 0;
    double reliveRadio = 0;
    int luckyTianPro = 0, luckyStarFreshNum = 0, luckyStarBaoDi = 0;
    std::vector<int> tablePros, tableDrawTask, tableAdTask;
    int kilta_open = 0, kilta_vip = 0;
};
BOOST_DESCRIBE_STRUCT(SysGlobal, (GlobalTexts, GlobalAdverts, GlobalFights),
                      (quickNum, quickNum2, quickEarnTime, quickEarnTime2, hangCeiling, hangCeiling2, systemId,
                       modifyNameCostStone, maxRank, hotFreshNum, reLiveMaxNum, reLiveAddStarNum, reliveRadio,
                       luckyTianPro, luckyStarFreshNum, luckyStarBaoDi, tablePros, tableDrawTask, tableAdTask,
                       kilta_open, kilta_vip))

struct SysGlobalController : TableReader<SysGlobal> {
    static const SysGlobal& main() { return *Parse().at(0); }
};

}  // namespace tavrelle
