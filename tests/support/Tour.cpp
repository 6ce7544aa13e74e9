/*
 * Drives the game from its menu to a named screen and back with taps sent through a `Driver`. A
 * fixed table pairs each screen with the control paths to tap; a visit taps them in order, checks
 * that the screen is there, runs the caller's action and then tries known exit buttons until the
 * menu can be tapped. The routes are written from the menu on, so a visit has to start there.
 * Nothing here remembers where the game stands: each step asks the driver again.
 */
#include "support/Tour.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/data/Milliseconds.h"
#include "game/rules/role/Hero.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tree/Stage.h"
#include "support/Fixtures.h"
#include "ui/manager/ComName.h"

namespace tavrelle {

namespace {

using Route = std::vector<std::string>;

/// In the order in which a player who wants out would try them.
constexpr std::array kWaysOut{"completeBtn", "cancelBtn", "closeBtn", "stopBtn", "exitBtn",
                              "select2Btn",  "backBtn",   "okBtn",    "skipBtn"};
constexpr Vec2 kBesideAnyPopup{5, 1000};
constexpr float kSecondsToRest = 0.4F;

/// `route` ends on a picker: empties its remembered line-up, and sends the first five heroes.
Route Sending(Route route, const std::string& picker, const Route& onward = {}) {
    // The old line-up goes first, so that the five heroes tapped next find their places free. A
    // route of three taps thus grows to fourteen: five out, five in and the send button, before
    // any `onward`.
    for (const char* list : {"selectedList", "list"}) {
        for (int place = 0; place < 5; ++place) route.push_back(fmt::format("{}/{}/{}", picker, list, place));
    }
    route.push_back(picker + "/sendBtn");
    route.insert(route.end(), onward.begin(), onward.end());
    return route;
}

}  // namespace

// A path names its component where the bare button name would also fit one on the menu: `rankBtn`
// alone leads to the Rank screen, `Arena/rankBtn` to the arena's own. The list is built on the
// first call and never changes, so references into it stay valid.
const std::vector<Tour::Stop>& Tour::Stops() {
    static const std::vector<Stop> stops{
        {ComName::LuckyDraw, {"cardBtn"}},
        {ComName::LuckyDrawResult, {"cardBtn", "tenBtnDia"}},
        {ComName::LuckyDrawResultAuto, {"cardBtn", "tenBtnStone", "autoBtn"}},
        {ComName::LuckRank, {"cardBtn", "luckRankBtn"}},
        {ComName::LuckRankLook, {"cardBtn", "luckRankBtn", "list/0/lookBtn"}},
        {ComName::UnLuckRank, {"cardBtn", "unluckRankBtn"}},
        {ComName::Hero, {"heroBtn"}},
        {ComName::LuckyStar, {"luckyBtn"}},
        {ComName::Merc, {"mercBtn"}},
        {ComName::Send, {"mercBtn", "sendBtn"}},
        {ComName::FuBen, {"fubenBtn"}},
        {ComName::SaoDangConfirm, {"fubenBtn", "list/0/saoBtn"}},
        {ComName::FuBenAuto, Sending({"fubenBtn", "list/0/saoBtn", "speedUp60Btn"}, ComName::Send)},
        {ComName::Table, {"tableBtn"}},
        {ComName::TablePool, {"tableBtn", "poolBtn"}},
        {ComName::Store, {"storeBtn"}},
        {ComName::Backpack, {"backpackBtn"}},
        {ComName::OpenHeroGift, {"backpackBtn", "list/6"}},
        {ComName::OpenTableGift, {"backpackBtn", "list/9"}},
        {ComName::Arena, {"fightBtn"}},
        {ComName::ArenaRank, {"fightBtn", "Arena/rankBtn"}},
        {ComName::ArenaRankLook, {"fightBtn", "Arena/rankBtn", "list/0/lookBtn"}},
        {ComName::ArenaSquad, {"fightBtn", "justBtn"}},
        {ComName::Number, {"numberBtn"}},
        {ComName::Fight, Sending({"numberBtn", "Number/fightBtn"}, ComName::ArenaSquad)},
        {ComName::Boss, {"bossBtn"}},
        {ComName::FightBoss, Sending({"bossBtn", "bossList/0", "selectBtn", "teamList/0/lookList/0"},
                                     ComName::ArenaSquad, {"teamList/0/fightBtn", ComName::SingleConfirm})},
        {ComName::Test, {"testBtn"}},
        {ComName::FightTest, {"testBtn", "Test/fightBtn"}},
        {ComName::Rank, {"rankBtn"}},
        {ComName::Email, {"emailBtn"}},
        {ComName::Achi, {"achiBtn"}},
        {ComName::NoticeList, {"noticeBtn"}},
        {ComName::Notice, {"noticeBtn", "NoticeList/noticeList/0"}},
        {ComName::WeekSignIn, {"signInBtn"}},
        {ComName::VipDesc, {"vipHelpBtn"}},
        {ComName::ChangeName, {"nameEditerBtn"}},
        {ComName::Setting, {"setBtn"}},
        {ComName::Code, {"setBtn", "codeBtn"}},
        {ComName::BindAccount, {"setBtn", "accountBtn"}},
    };
    return stops;
}

const Tour::Stop& Tour::Find(std::string_view screen) {
    const auto found = std::ranges::find(Stops(), screen, &Stop::screen);
    if (found == Stops().end()) throw DriverError(fmt::format("the tour does not stop at {}", screen));
    return *found;
}

void Tour::MakeVeteran(server::GameCall& call) {
    constexpr int kPlenty = 500'000, kSome = 30, kStarLevels = 28;
    for (const SysResource* resource : SysResourceController::GetList()) {
        const int sysId = resource->sysId;
        // Gives the difference, not the amount: a player with 12 of an item wanted 30 times gets
        // 18, and a second call adds nothing.
        const int wanted = sysId <= SysResourceController::GetStoneSysId() ? kPlenty : kSome;
        call.player.Give(sysId, wanted - call.player.GetItemNum(sysId));
    }
    for (const SysRole* row : SysRoleController::GetList())
        TestServer::SetHero(call.player, {row->sysId, 1 + row->sysId % kStarLevels});
    call.role.number = 1;
    call.role.bid = 0;
    call.role.bds = call.role.bat = call.role.bad = {};
    call.role.testNum = 1;
    // A balloon could drift between the finger and its button.
    call.role.ballonType = 0;
    call.role.lastBalloonTime = call.now + kDay;
}

void Tour::GoTo(const Stop& stop) {
    for (const std::string& path : stop.route) TapSoon(path);
    driver.Wait(kSecondsToRest);
    // The result is dropped; the call is there to fail when the taps led somewhere else.
    driver.Get(stop.screen);
}

void Tour::BackToTheMenu() {
    constexpr int kPatience = 150;
    // At 0.4 seconds a pass, this gives up after about a minute of waiting.
    for (int attempt = 0; attempt < kPatience; ++attempt) {
        if (driver.CanTap("Menu/cardBtn")) return;
        if (driver.CanTap("LoginTap/okGButton")) {
            if (!dynamic_cast<Button&>(driver.Get("LoginTap/okGButton")).IsSelected()) driver.Tap("LoginTap/okGButton");
            TryTap("LoginTap/quikLogin");
        } else if (std::ranges::none_of(kWaysOut, [this](const char* name) { return TryTap(name); })) {
            driver.Touch(kBesideAnyPopup);
        }
        driver.Wait(kSecondsToRest);
    }
    std::string showing;
    for (const auto& view : Stage::Root().Children()) showing += " " + view->name;
    throw DriverError("no way out of" + showing);
}

// When the way there or `stay` throws, the way back is not taken, and the game stays where it was.
void Tour::Visit(const Stop& stop, const Action& stay) {
    GoTo(stop);
    Call(stay);
    BackToTheMenu();
}

// Takes a control's bare name, not a path, and compares the characters, not the pointers.
bool Tour::IsWayOut(std::string_view controlName) {
    return std::ranges::find(kWaysOut, controlName) != kWaysOut.end();
}

/// Once the control can be reached and stands still.
void Tour::TapSoon(std::string_view path) {
    constexpr int kMostFrames = 600;
    std::optional<Vec2> lastPlace;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const auto place = driver.CanTap(path) ? std::optional(driver.Get(path).BoundsInRoot().Centre()) : std::nullopt;
        // Compares with the last frame in which the control could be reached, so it takes two:
        // centres at x 100, 110, 110 end the wait at the third. Frames out of reach leave
        // `lastPlace` as it was.
        if (place && std::exchange(lastPlace, place) == place) break;
        driver.Frame();
    }
    // Also reached when the frames run out, so that the driver's own error tells what barred the
    // tap.
    driver.Tap(path);
}

bool Tour::TryTap(std::string_view path) {
    const bool can = driver.CanTap(path);
    if (can) driver.Tap(path);
    return can;
}

}  // namespace tavrelle
