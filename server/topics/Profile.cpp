#include "core/data/StatusCode.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysVip.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

// Enough for four ten-pulls with gold, three with diamonds and one with jade; each holds at least one hero.
constexpr int kStartingGold = 12'000;
constexpr int kStartingDiamonds = 2'700;
constexpr int kStartingJade = 300;

void Welcome(GameCall& call) {
    call.player.Give(SysResourceController::GetGoldSysId(), kStartingGold);
    call.player.Give(SysResourceController::GetDiaSysId(), kStartingDiamonds);
    call.player.Give(SysResourceController::GetStoneSysId(), kStartingJade);
    call.role.kilta_open = SysGlobalController::main().kilta_open;
    call.role.kilta_vip = SysGlobalController::main().kilta_vip;
}

/// The day has turned before any handler runs; this only lets the client catch up if it missed that.
void FreshWee6(GameCall& call) {
    call.changes.Resend("lastWee6Time");
}

void FreshVip(GameCall& call) {
    call.role.vip = SysVipController::LevelFor(call.player.GetItemNum(SysResourceController::GetAdScoreSysId()));
}

void AddResource(GameCall& call) {
    Require(call.options.allowGrants, StatusCode::Disable, "服务器未开放此功能");
    const SysResource& resource =
        Existing(SysResourceController::GetBySysId(call.fields.Int("sysId")), StatusCode::BadRequest, "道具不存在");
    call.player.Give(resource.sysId, call.fields.Int("num", 1));
}

}  // namespace

void AddProfile(Routes& routes) {
    routes.onNewPlayer.emplace_back(Welcome);
    routes.game["/role/freshWee6"] = FreshWee6;
    routes.game["/role/freshVip"] = FreshVip;
    routes.game["/role/addResource"] = AddResource;
}

}  // namespace tavrelle::server
