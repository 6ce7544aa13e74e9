/*
 * Redeems a single built-in gift code, once per player, for gold, diamonds and jade. The mark that
 * it was used is kept in the player's notes.
 */
#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "core/data/StatusCode.h"
#include "game/rules/tables/SysResource.h"
#include "server/frame/Call.h"
#include "server/frame/Refusal.h"
#include "server/frame/Routes.h"
#include "server/topics/Topics.h"

namespace tavrelle::server {

namespace {

constexpr std::string_view kCode = "LIANGSHAN108";

struct GiftCodeNotes {
    static constexpr const char* kName = "giftCode";

    bool redeemed = false;
};
// Lists the members for Boost.Describe; a new field missing here stays invisible to code that
// walks the description.
BOOST_DESCRIBE_STRUCT(GiftCodeNotes, (), (redeemed))

void Redeem(GameCall& call) {
    const auto upper = [](unsigned char letter) { return std::toupper(letter); };
    // Only the typed text is raised to upper case, so kCode itself must be written in capitals.
    Require(std::ranges::equal(call.fields.Text("code"), kCode, {}, upper), StatusCode::CodeNotExist, "礼包码不存在");
    // Sets the mark and tests its old value in one step: the first call sees false and passes,
    // later ones see true.
    Require(!std::exchange(call.player.Notes<GiftCodeNotes>().redeemed, true), StatusCode::CodeGeted, "礼包码已领取");
    call.player.Give(SysResourceController::GetGoldSysId(), 10'800);
    call.player.Give(SysResourceController::GetDiaSysId(), 1'080);
    call.player.Give(SysResourceController::GetStoneSysId(), 108);
}

}  // namespace

void AddGiftCode(Routes& routes) {
    routes.game["/Role/getCode"] = Redeem;
}

}  // namespace tavrelle::server
