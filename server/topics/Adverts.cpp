/*
 * Pays players for watched adverts and keeps count of what they may still claim today. Signed
 * calls go through Verify, which enters the transaction id in the database before anything is
 * given. A watched advert then pays an ad-free item and some score, and the score sets the VIP
 * level before the onAdvertWatched hooks run. BeginDay refills the daily allowances and clears the
 * script reports, but a ban already set runs on to its end.
 */
#include <cstddef>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/data/Crypto.h"
#include "core/data/GameEvent.h"
#include "core/data/Item.h"
#include "core/data/JsonBinding.h"
#include "core/data/Milliseconds.h"
#include "core/data/StatusCode.h"
#include "game/rules/role/AdvertRewards.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysVip.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/frame/Secrets.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

using Resources = SysResourceController;

constexpr int kExperiencePerAdvert = 10;
/// A mouse that has not moved can trip the click check, so a day's first reports are forgiven.
constexpr int kReportsToBan = 3;
constexpr Milliseconds kBan = kHour;
constexpr std::size_t kLongestTransaction = 64;

/// Checks a signed call, and uses its transaction up.
void Verify(GameCall& call) {
    const std::string transId = call.fields.Text("trans_id", kLongestTransaction);
    // The hash covers the key, the transaction id and the part of the token after its last dot, so
    // "a.b.c" adds "c". A token without a dot is taken whole, because npos + 1 wraps round to 0.
    const std::string signature = Crypto::Hex(Crypto::Sha256(fmt::format(
        "{}:{}:{}", SysGlobalController::main().adSecurityKey, transId, call.token.substr(call.token.rfind('.') + 1))));
    Require(call.fields.Text("user_id") == call.role.playerId && Secrets::Equal(call.fields.Text("sign"), signature),
            StatusCode::BadRequest, "广告签名无效");
    // The primary key joins player and id, so a repeated id inserts no row, the count is 0 and the
    // call is refused as already paid.
    Require(call.database.Execute("INSERT OR IGNORE INTO advertTransactions VALUES (?, ?)", call.role.playerId,
                                  transId) == 1,
            StatusCode::Conflict, "广告奖励已发放");
    Require(call.now >= call.role.ad_disable, StatusCode::Disable, "广告功能暂时封禁");
}

void PayAdvert(GameCall& call) {
    Verify(call);
    call.player.Give(Resources::GetAdFreeSysId(), 1);
    call.player.Give(Resources::GetAdScoreSysId(), kExperiencePerAdvert);
    // Read back after the score is given, so that this advert already counts towards the level.
    call.role.vip = SysVipController::LevelFor(call.player.GetItemNum(Resources::GetAdScoreSysId()));
    call.RunAll(call.routes.onAdvertWatched);
}

/// The reply to an advert's report went to the advert network, so the client is told here of all that it can change.
void GetAdFree(GameCall& call) {
    std::vector<Item> items;
    for (const int sysId : {Resources::GetAdScoreSysId(), Resources::GetAdFreeSysId()}) {
        if (call.player.itemDict.contains(sysId)) items.push_back({sysId, call.player.GetItemNum(sysId)});
    }
    call.changes.Push(GameEvent::itemsChange, JsonBinding::Write(items));
    for (const char* field : {"vip", "tableNum", "tableAdNum"}) call.changes.Resend(field);
}

void MakeUp(GameCall& call) {
    Require(call.role.makeUpNum > 0, StatusCode::NoMakeUpNum, "今日补偿已用完");
    --call.role.makeUpNum;
    // Unlike a watched advert, a make-up brings no score and runs no hooks.
    call.player.Give(Resources::GetAdFreeSysId(), 1);
}

void MakeUpSigned(GameCall& call) {
    // Make-ups and paid adverts share one transaction table, so a player cannot use the same id
    // for both.
    Verify(call);
    MakeUp(call);
}

void ReportScript(GameCall& call) {
    // The first two reports of a day are only counted. The third bans for an hour, and each later
    // one moves the end to an hour from its own time.
    if (++call.role.ad_script >= kReportsToBan) call.role.ad_disable = call.now + kBan;
}

void GetAdStoneReward(GameCall& call) {
    Require(call.role.adStoneNum > 0, StatusCode::Disable, "今日玉石广告已用完");
    call.player.SpendCoupon();
    --call.role.adStoneNum;
    call.player.Give(Resources::GetStoneSysId(), AdvertRewards::Jade(call.player));
}

void BeginDay(GameCall& call) {
    call.role.adStoneNum = SysGlobalController::main().adStoneNum;
    call.role.makeUpNum = SysGlobalController::main().makeUpNum;
    call.role.ad_script = 0;
}

void SendNetworkWeights(GameCall& call) {
    const SysGlobal& global = SysGlobalController::main();
    call.changes.Push(GameEvent::adChange, {{"csj", global.ad_csj}, {"yhl", global.ad_yhl}});
}

}  // namespace

void AddAdverts(Routes& routes) {
    routes.schema.push_back(
        "CREATE TABLE IF NOT EXISTS advertTransactions (playerId TEXT, id TEXT, PRIMARY KEY (playerId, id))");
    routes.onNewDay.emplace_back(BeginDay);
    routes.onLogin.emplace_back(SendNetworkWeights);
    routes.game["/Ad/verifyClient"] = PayAdvert;
    routes.game["/role/getAdFree"] = GetAdFree;
    routes.game["/role/makeUp"] = MakeUp;
    routes.game["/role/makeUpNew"] = MakeUpSigned;
    routes.game["/role/useAdScript"] = ReportScript;
    routes.game["/Role/getAdStoneReward"] = GetAdStoneReward;
}

}  // namespace tavrelle::server
