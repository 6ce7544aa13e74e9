/*
 * Pays the rewards attached to notices, one by id or all that are on offer. Both routes go through
 * Pay, which records the notice in the role and then gives its rewards.
 */
#include <cstddef>

#include "core/data/StatusCode.h"
#include "game/rules/tables/SysNotice.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

void Pay(GameCall& call, const SysNotice& notice) {
    call.role.notices.push_back(notice.sysId);
    call.player.Give(notice.rewards);
}

void GetNoticeReward(GameCall& call) {
    const SysNotice& notice =
        Existing(SysNoticeController::GetBySysId(call.fields.Int("sysId")), StatusCode::NotFound, "公告不存在");
    Require(call.player.OffersReward(notice), StatusCode::Conflict, "无奖励可领取");
    Pay(call, notice);
}

void GetNoticeRewards(GameCall& call) {
    const std::size_t claimed = call.role.notices.size();
    // Notices without a reward on offer are skipped silently, unlike in the single claim, which
    // refuses.
    for (const SysNotice* notice : SysNoticeController::GetList()) {
        if (call.player.OffersReward(*notice)) Pay(call, *notice);
    }
    // Pay adds one id per notice, so an unchanged size means that nothing was paid.
    Require(call.role.notices.size() > claimed, StatusCode::Conflict, "暂无可领取的公告奖励");
}

}  // namespace

void AddNotices(Routes& routes) {
    routes.game["/Role/getNoticeReward"] = GetNoticeReward;
    routes.game["/Role/getNoticeRewards"] = GetNoticeRewards;
}

}  // namespace tavrelle::server
