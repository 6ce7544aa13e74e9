#include "game/RoleController.h"

#include <fmt/format.h>

#include "core/application/AppSettings.h"
#include "core/models/GameModel.h"
#include "core/net/Http.h"
#include "core/text/StringExtension.h"
#include "core/time/TimeExtenstion.h"
#include "game/RoleModel.h"
#include "game/rules/tables/SysGlobal.h"
#include "platform/engine/run/Random.h"
#include "platform/engine/run/Wait.h"
#include "platform/widgets/layout/Attribute.h"
#include "ui/dialogs/LoadingView.h"

namespace tavrelle {

namespace {

constexpr int kCouponTries = 3;
constexpr float kSecondsBetweenTries = 0.3F;

/// For replies whose items are not to be announced.
Request WithoutItemHooks(Request request) {
    return request.SetBeforeBroadcast({}).SetAfterBroadcast({});
}

/// The third of the token's three parts; empty for a token of another form, and the server then refuses the call.
std::string TokenSignature(const std::string& token) {
    const auto parts = Attribute(token).Split('.');
    return parts.size() > 2 ? parts[2].Text() : "";
}

}  // namespace

Task<Result> RoleController::Init(const std::string& token, const std::string& openId) {
    return Post(WithoutItemHooks(
        Request(AppSettings::gameServer() + "/role/init").SetParameters({{"token", token}, {"openId", openId}})));
}

Task<Result> RoleController::InitQuick(const std::string& openId) {
    return Post(Request(AppSettings::gameServer() + "/role/initQuick").AddParameters("openId", openId));
}

Task<Result> RoleController::GetAdFree() {
    return Post(WithoutItemHooks(GameRequest("/role/getAdFree").SetShowLock(false)));
}

Task<> RoleController::TryGetAdFree(Action action) {
    LoadingView::ShowAgain();
    for (int tries = 0; tries < kCouponTries && Http::ConnectNetwork(); ++tries) {
        const Result result = co_await GetAdFree();
        if (!result.IsOk() || GameModel::Get<RoleModel>().HasAdFree()) break;
        co_await Wait::Seconds(kSecondsBetweenTries);
    }
    LoadingView::HideView();
    Call(action);
}

Task<Result> RoleController::MakeUpNew() {
    return Post(SignedRequest("/role/makeUpNew", "广告补偿"));
}

Task<Result> RoleController::VerifyClient() {
    return Get(SignedRequest("/Ad/verifyClient", "广告奖励"));
}

Task<Result> RoleController::FreshWee6() {
    return Post(WithoutItemHooks(GameRequest("/role/freshWee6")));
}

Task<Result> RoleController::LuckyDraw(int sysId, bool showLock) {
    return Post(WithoutItemHooks(GameRequest("/Role/luckyDraw", {{"sysId", sysId}}).SetShowLock(showLock)));
}

Task<Result> RoleController::FubenSend(int sysId, Heroes heroes) {
    std::erase(heroes, 0);
    return Ask("/Role/fubenSend", {{"sysId", sysId}, {"heroes", heroes}});
}

Task<Result> RoleController::AllChallengeBoss(const Heroes& heroes1, const Heroes& heroes2, const Heroes& heroes3,
                                              const Heroes& heroes4, const Heroes& heroes5) {
    return Ask(
        "/Role/allChallengeBoss",
        {{"heroes1", heroes1}, {"heroes2", heroes2}, {"heroes3", heroes3}, {"heroes4", heroes4}, {"heroes5", heroes5}});
}

Request RoleController::SignedRequest(std::string_view path, std::string_view rewardName) {
    const std::string& playerId = GameModel::Get<RoleModel>().GetPlayerId();
    const std::string transId = StringExtension::ToLower(
        StringExtension::GetMD5_32(fmt::format("{}{}{}", playerId, TimeExtenstion::Now(), Random::Range(100, 10000))));
    const std::string sign = StringExtension::SHA256(
        fmt::format("{}:{}:{}", SysGlobalController::main().adSecurityKey, transId, TokenSignature(GetAccessToken())));
    return GameRequest(path, {{"user_id", playerId},
                              {"trans_id", transId},
                              {"reward_name", rewardName},
                              {"reward_amount", 1},
                              {"sign", sign}})
        .SetLockDelay(0);
}

}  // namespace tavrelle
