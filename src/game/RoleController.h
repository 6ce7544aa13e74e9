#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/JsonValue.h"
#include "core/net/BaseController.h"
#include "core/net/Request.h"
#include "core/net/Result.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Task.h"

namespace tavrelle {

/// The game server's role calls, one for each thing that a player can do. They decide nothing: the outcome comes back
/// as change records, which the models have applied by the time the `Result` arrives.
/// `ad` asks for the claim with the advert bonus, which spends an ad-free coupon.
class RoleController : public BaseController {
public:
    using Heroes = std::vector<int>;

    // The role and the account.
    static Task<Result> Init(const std::string& token, const std::string& openId);
    static Task<Result> InitQuick(const std::string& openId);
    static Task<Result> ChangeName(const std::string& playerName) {
        return Ask("/Role/changeName", {{"name", playerName}});
    }
    static Task<Result> ChangeNameByWeChat(const std::string& playerName, const std::string& code) {
        return Ask("/Role/changeNameByWeChat", {{"name", playerName}, {"code", code}});
    }
    static Task<Result> GetCode(const std::string& code) { return Ask("/Role/getCode", {{"code", code}}); }
    static Task<Result> AddResource(int sysId, int num) {
        return Ask("/role/addResource", {{"sysId", sysId}, {"num", num}});
    }

    // Adverts.
    static Task<Result> GetAdFree();
    /// Asks a few times, behind the busy overlay, whether an advert's coupon has come; then runs `action`, come what
    /// may.
    static Task<> TryGetAdFree(Action action);
    static Task<Result> UseAdScript() { return Ask("/role/useAdScript"); }
    static Task<Result> MakeUp() { return Ask("/role/makeUp"); }
    static Task<Result> MakeUpNew();
    static Task<Result> VerifyClient();
    static Task<Result> GetAdStoneReward() { return Ask("/Role/getAdStoneReward"); }

    // What falls due with time.
    static Task<Result> FreshWee6();
    static Task<Result> FreshVip() { return Ask("/role/freshVip"); }
    static Task<Result> GetDailyReward() { return Ask("/Role/getDailyReward"); }
    static Task<Result> FreshLuckyStarMonday() { return Ask("/Role/freshLuckyStarMonday"); }

    // Draws and the lucky star.
    static Task<Result> LuckyDraw(int sysId, bool showLock);
    static Task<Result> GetTask(int sysId) { return Ask("/Role/getTask", {{"sysId", sysId}}); }
    static Task<Result> FreshHotHero() { return Ask("/role/freshHotHero"); }
    static Task<Result> FreshLuckyStar() { return Ask("/Role/freshLuckyStar"); }
    static Task<Result> SelectLuckyStar(int sysId) { return Ask("/Role/selectLuckyStar", {{"sysId", sysId}}); }

    // Heroes, dungeons and squads.
    static Task<Result> HeroUpStar(int sysId) { return Ask("/Role/heroUpStar", {{"sysId", sysId}}); }
    static Task<Result> HeroReLive(int sysId) { return Ask("/Role/heroReLive", {{"sysId", sysId}}); }
    /// Leaves the empty places out.
    static Task<Result> FubenSend(int sysId, Heroes heroes);
    static Task<Result> SpeedUp(int sysId, int itemId) {
        return Ask("/Role/speedUp", {{"sysId", sysId}, {"itemId", itemId}});
    }
    static Task<Result> SpeedUpAll(int sysId, int itemId) {
        return Ask("/Role/speedUpAll", {{"sysId", sysId}, {"itemId", itemId}});
    }
    static Task<Result> GetFuben(int sysId, bool ad) { return Ask("/Role/getFuben", {{"sysId", sysId}, {"ad", ad}}); }
    static Task<Result> ChangeSquad(const Heroes& heroes) { return Ask("/Role/changeSquad", {{"heroes", heroes}}); }
    static Task<Result> ChangeSquad2(const Heroes& heroes) { return Ask("/Role/changeSquad2", {{"heroes", heroes}}); }
    static Task<Result> GetHandUp(bool ad) { return Ask("/Role/getHandUp", {{"ad", ad}}); }
    static Task<Result> GetHandUp2(bool ad) { return Ask("/Role/getHandUp2", {{"ad", ad}}); }
    static Task<Result> GetQuickHandUp() { return Ask("/Role/getQuickHandUp"); }
    static Task<Result> GetQuickHandUp2() { return Ask("/Role/getQuickHandUp2"); }

    // Balloons, the sign-in, achievements and notices.
    static Task<Result> GetBalloon() { return Ask("/Role/getBalloon"); }
    static Task<Result> GetBalloonReward(bool ad) { return Ask("/Role/getBalloonReward", {{"ad", ad}}); }
    static Task<Result> GetWeek(bool ad) { return Ask("/Role/getWeek", {{"ad", ad}}); }
    static Task<Result> GetAchievement(int sysId) { return Ask("/Role/getAchievement", {{"sysId", sysId}}); }
    static Task<Result> GetNoticeReward(int sysId) { return Ask("/Role/getNoticeReward", {{"sysId", sysId}}); }
    static Task<Result> GetNoticeRewards() { return Ask("/Role/getNoticeRewards"); }

    // Bosses, trials and stages.
    static Task<Result> FreshBoss() { return Ask("/Role/freshBoss"); }
    static Task<Result> SelectBoss(int sysId) { return Ask("/Role/selectBoss", {{"sysId", sysId}}); }
    static Task<Result> ChallengeBoss(const Heroes& heroes) { return Ask("/Role/challengeBoss", {{"heroes", heroes}}); }
    static Task<Result> AllChallengeBoss(const Heroes& heroes1, const Heroes& heroes2, const Heroes& heroes3,
                                         const Heroes& heroes4, const Heroes& heroes5);
    /// `type` is the quality of the teams.
    static Task<Result> ResetBossTeam(int type) { return Ask("/Role/resetBossTeam", {{"type", type}}); }
    static Task<Result> GetTest() { return Ask("/Role/getTest"); }
    static Task<Result> ChallengeTest() { return Ask("/Role/challengeTest"); }
    static Task<Result> ResetTestNum() { return Ask("/Role/resetTestNum"); }
    static Task<Result> ChallengeNumber(const Heroes& heroes) {
        return Ask("/Role/challengeNumber", {{"heroes", heroes}});
    }

    // The shop, gift packs and the wheel.
    static Task<Result> BuyGoods(int id, int num) { return Ask("/Role/buyGoods", {{"id", id}, {"num", num}}); }
    static Task<Result> OpenHeroGift(int sysId, int num, int heroSysId) {
        return Ask("/Role/openHeroGift", {{"sysId", sysId}, {"num", num}, {"heroSysId", heroSysId}});
    }
    static Task<Result> OpenTableGift(int sysId, int num, int tableSysId) {
        return Ask("/Role/openTableGift", {{"sysId", sysId}, {"num", num}, {"tableSysId", tableSysId}});
    }
    static Task<Result> GetTableReward() { return Ask("/Role/getTableReward"); }
    static Task<Result> ResetTableRewards() { return Ask("/Role/resetTableRewards"); }

private:
    static Task<Result> Ask(std::string_view path, JsonValue body = {}) {
        return Post(GameRequest(path, std::move(body)));
    }
    static Request SignedRequest(std::string_view path, std::string_view rewardName);
};

}  // namespace tavrelle
