#pragma once

#include <string>
#include <string_view>

namespace tavrelle {

// More members than Boost.Describe takes in one list, hence a list of our own for the names.
// clang-format off
#define TAVRELLE_GAME_EVENTS(X) \
    X(errorEvent, -1) X(onEnterGame, 1) X(onEnterGameAndOpenId, 2) X(redPointChange, 9) \
    /* Pushed by the server, each with one JsonValue. */ \
    X(messagesChange, 100) X(configsChange, 101) X(configMd5Change, 102) X(tokenChange, 103) \
    X(appInfoChange, 200) X(gameVersionUpdate, 201) X(assetVersionUpdate, 202) X(noticeListChange, 203) \
    X(noticeChange, 204) X(disableChange, 301) X(adChange, 302) X(commentListChange, 401) X(commentChange, 402) \
    X(worldMsgListChange, 501) X(worldMsgChange, 502) X(worldMsgNew, 503) X(newNotice, 601) \
    X(emailListChange, 701) X(emailAddChange, 702) X(emailGetChange, 703) X(emailReadChange, 704) \
    X(emailDeleteChange, 705) X(roleChange, 1101) X(itemsChange, 1102) X(rankChange, 1601) X(myRankChange, 1602) \
    X(heroesChange, 2001) X(heroStarChange, 2002) X(luckyDrawChange, 2003) X(luckyDrawResult, 2004) \
    X(fubenChange, 2005) X(fubenDone, 2006) X(achiDone, 2007) X(arebaFind, 2008) X(arenaMyInfo, 2010) \
    X(arenaRecord, 2011) X(arenaNewRecord, 2012) X(arenaRankList, 2013) X(luckRankList, 2014) X(bossChange, 2015) \
    X(testChange, 2016) X(goodsChange, 2017) X(numberResult, 2018) X(tableResult, 2019) X(unluckRankList, 2020) \
    /* Raised by the client. */ \
    X(vipLevelChange, 10001) X(goldChange, 10002) X(diaChange, 10003) X(stoneChange, 10004) X(breakChange, 10005) \
    X(liveChange, 10006) X(adFreeChange, 10007) X(adScoreChange, 10008) X(itemChange, 10009) \
    X(dailyRewardChange, 10010) X(cardRedChange, 10011) X(sendChange, 10012) X(arenaSquadChange, 10013) \
    X(squadChange, 10014) X(squad2Change, 10015) X(findHero, 10016) X(jjcRankRdChange, 10017)
// clang-format on

/// The keys of the event bus, and the "change" numbers of a reply's records. Numbers without a name are keys too.
enum class GameEvent : int {
#define TAVRELLE_ENUMERATOR(name, number) name = (number),
    TAVRELLE_GAME_EVENTS(TAVRELLE_ENUMERATOR)
#undef TAVRELLE_ENUMERATOR
};

bool IsNamedEvent(GameEvent event);
/// The member's name, or else its number.
std::string EventName(GameEvent event);
/// Reads a member's name or a number; throws on anything else.
GameEvent ParseEvent(std::string_view key);

}  // namespace tavrelle
