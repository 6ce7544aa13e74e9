/*
 * Draws the trial from the role model and sends its three requests: challenge, claim and reset.
 * Fresh redraws every part on activation and when a role change carries one of two time fields. A
 * challenge that succeeds opens the playback, provided this screen is still shown, while a
 * successful reset redraws just the buttons.
 */
#include "battle/trial/TestView.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "battle/playback/FightTestView.h"
#include "core/audio/Sound.h"
#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/text/StringExtension.h"
#include "core/time/TimeExtenstion.h"
#include "game/RoleController.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/role/Hero.h"
#include "game/rules/role/Records.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "home/claims/AdClaim.h"
#include "home/heroes/NewHeroView.h"
#include "platform/widgets/controls/Label.h"

namespace tavrelle {

namespace {

using Text = StringExtension;

// One colour for each tier, lowest first. The lookup throws if the top star falls into a fifth
// tier, so a new tier needs a colour here.
constexpr std::array kTierColors{"FEFE00", "02E702", "FF88D4", "F22425"};

std::string Stars(int stars) {
    // Taking 1 off first keeps the last star of a tier inside it: if a tier held five stars, 5
    // would give tier 0 and 6 tier 1. The clamp affects only the colour, so 0 stars still reads as
    // 0 but in the lowest colour.
    const int tier = (std::clamp(stars, 1, kTopStar) - 1) / kStarsPerTier;
    return Text::Color(fmt::format("{}★", stars), kTierColors.at(static_cast<std::size_t>(tier)));
}

std::string Points(std::int64_t points) {
    return Text::Color(fmt::format("{}★", points), "02E702");
}

// The element is passed in and not looked up, because the boss may show a different one in each
// record.
std::string Fighter(int hero, int stars, int element) {
    const SysRole* row = SysRoleController::GetBySysId(hero);
    return fmt::format("({}){}({})", Stars(stars), row ? row->name : "", SysRole::GetProperty(element));
}

// Goes from the hero's row to its soulId and on to the resource's name. If either row is missing
// the name is empty.
std::string SoulName(int hero) {
    const SysRole* row = SysRoleController::GetBySysId(hero);
    const SysResource* soul = row ? SysResourceController::GetBySysId(row->soulId) : nullptr;
    return soul ? Text::OneLine(soul->tileName) : "";
}

}  // namespace

void TestView::OnCreate() {
    BattleScreen::OnCreate();
    bossItem = &AddComponent<TestBossItem>(bossCom);
    getPoint = getBtn->GetChild("redPoint");
    list->SetVirtual();
    list->SetItemRenderer([this](int index, Component* cell) { ItemRenderer(index, cell); });

    WireHelp(helpBtn, SysGlobalController::main().testHelpDesc, {780, 320});
    resetBtn->onClick.Add([this] { ResetTestNum(); });
    fightBtn->onClick.Add([this] { ChallengeTest(); });
    getBtn->onClick.Add([this] { GetTest(); });
}

void TestView::OnActivate() {
    BattleScreen::OnActivate();
    Listen(GameEvent::roleChange, &TestView::OnRoleChange);
    Listen(GameEvent::testChange, &TestView::OnTestChange);
    Listen(GameEvent::heroesChange, &TestView::OnHeroesChange);
    Fresh();
}

// Other changes to the role are ignored, which spares a full redraw each time.
void TestView::OnRoleChange(const JsonValue& data) const {
    if (JsonDataExtension::ContainKey(data, "lastTestTime") || JsonDataExtension::ContainKey(data, "lastWee6Time"))
        Fresh();
}

void TestView::OnHeroesChange(const JsonValue& data) const {
    for (const JsonValue& hero : JsonDataExtension::Elements(&data)) {
        PlayEffect(Sound::kHero);
        NewHeroView::ShowView(JsonBinding::Make<Hero>(hero).sysId, false);
    }
}

void TestView::Fresh() const {
    FreshIdleUI();
    FreshGetPoint();
    FreshScoreUI();
    FreshBossUI();
    TestChange();
}

void TestView::FreshIdleUI() const {
    const Role& role = roleModel->main;
    // Despite its name, lastTestTime serves here as the moment from which the trial is open.
    // Exactly one of the three shows: the closed tip, the fight button while attempts remain, or
    // the reset button.
    const bool isOpen = TimeExtenstion::Now() >= role.lastTestTime;
    closedTip->SetVisible(!isOpen);
    fightBtn->SetVisible(isOpen && role.testNum > 0);
    resetBtn->SetVisible(isOpen && role.testNum <= 0);
    resetBtn->SetTitle("重置(" + Left(role.testResetNum) + ")");
}

void TestView::FreshGetPoint() const {
    const bool claimable = roleModel->HasTestReward();
    getPoint->SetVisible(claimable);
    getDesc->SetVisible(claimable);
    getTip->SetVisible(!claimable);
    // The old text may stay in getDesc, as it has just been hidden.
    if (!claimable) return;

    const TrialReward reward = FightRules::TrialRewardOf(*roleModel);
    const std::string soul = SoulName(roleModel->main.testBoss);
    // With 200 gold and 3 souls this gives two lines, the gold and then the soul's name with x3. A
    // whole card adds a third.
    getDesc->SetText("可领取" + Text::Gold(fmt::format("{}金币\n", reward.gold)) +
                     Text::White(soul + fmt::format("x{0}", reward.souls)) +
                     (reward.wholeCard ? Text::BlueDia("\n" + soul + "整卡") : ""));
}

void TestView::FreshBossUI() const {
    const int boss = roleModel->main.testBoss;
    bossItem->SetInfo(boss).FreshBossP(FightRules::ElementOf(boss)).Fresh();
}

void TestView::TestChange() const {
    const std::vector<TestResult>& records = roleModel->testResults;
    std::int64_t total = 0;
    for (const TestResult& record : records) total += record.d;

    // The cells read testResults by index, so the count must come from that same vector.
    list->SetNumItems(records.size());
    listTip->SetVisible(records.empty());
    scoreDesc->SetVisible(!records.empty());
    scoreDesc->SetText("此次挑战获得" + Text::Green(fmt::format("{}★", total)));
}

void TestView::ItemRenderer(int index, Component* cell) const {
    const TestResult& record = roleModel->testResults.at(index);
    // A favourable duel doubles the hero's stars: 15 gives 30. The figure is worked out here from
    // s, while the total in TestChange adds up d, so a change to the scoring concerns both.
    // Widening before the multiplication keeps it from overflowing an int.
    const std::string outcome = FightRules::Duel(record.i, record.p) > 0
                                    ? "，" + Text::Title("暴击") + "获得" + Points(std::int64_t{2} * record.s)
                                    : "，获得" + Points(record.s);
    // The cast to a reference throws if the list's cell is not a Label.
    dynamic_cast<Label&>(*cell).SetTitle(Fighter(record.i, record.s, FightRules::ElementOf(record.i)) + "挑战" +
                                         Fighter(roleModel->main.testBoss, kTopStar, record.p) + outcome);
}

Task<> TestView::ChallengeTest() {
    if (roleModel->main.testNum <= 0) co_return PopTip("挑战次数已用完");
    // If the player has left during the wait, the playback must not open on top of another screen.
    if ((co_await RoleController::ChallengeTest()).IsOk() && view->IsShown()) FightTestView::ShowView();
}

Task<> TestView::GetTest() {
    if (!roleModel->HasTestReward()) co_return PopTip("暂无奖励可领取");
    // Needs no check that the screen is still shown, since it only plays a sound.
    if ((co_await RoleController::GetTest()).IsOk()) PlayEffect(Sound::kClaim);
}

void TestView::ResetTestNum() {
    if (roleModel->main.testResetNum <= 0) return PopTip("今日重置挑战次数已用完");
    // The reset request is handed over as a function and not called here, so pressing the button
    // does not send it by itself.
    AdClaim{.anchor = resetBtn,
            .text = "观看广告\n重置挑战?",
            .claim = RoleController::ResetTestNum,
            .onSuccess = [this] { FreshIdleUI(); }}
        .Run();
}

}  // namespace tavrelle
