/*
 * Plays back boss fights record by record on a single screen. ShowView fills results, OnActivate
 * takes the next record and draws its start, and FightAction plays its bouts. EndRecord then
 * either finishes or runs the activation again for the next team. A skip jumps to the outcome.
 */
#include "battle/playback/FightBossView.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <fmt/format.h>

#include "battle/cards/ArenaRankLookItem.h"
#include "core/data/ListExtension.h"
#include "core/data/Saturate.h"
#include "core/models/GameModel.h"
#include "game/RoleModel.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/role/Hero.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

constexpr float kBossStep = 125;
constexpr float kSecondsBetweenTeams = 1;

}  // namespace

void FightBossView::ShowView(std::vector<BossResult> records, Rewards rewards) {
    auto& screen = UIManager::PushView<FightBossView>(PkgName::Main, ComName::FightBoss, {}, false);
    screen.results = std::move(records);
    screen.itemList = std::move(rewards);
    // The records must be in place by now, since OnActivate takes its first one from results.
    screen.Show();
}

Task<> FightBossView::ShowChallenge(Task<Result> challenge) {
    std::vector<BossResult>& records = GameModel::Get<RoleModel>().bossResults;
    // A reply without records must not bring back the last fight.
    records.clear();
    // The reference is read after the wait, so it sees what the reply has put in the model;
    // ShowView gets a copy.
    if (const auto rewards = co_await AwaitChallenge(std::move(challenge))) ShowView(records, *rewards);
}

void FightBossView::OnCreate() {
    PlaybackView::OnCreate();
    bossItem = &AddComponent<BossItem>(bossCom);
}

void FightBossView::OnActivate() {
    PlaybackView::OnActivate();
    nextText->SetVisible(false);

    result = ListExtension::Bottom(results, true);
    bossHpPro->SetMax(FightRules::BossHealth(result.level));
    bossHpPro->SetValue(result.hp);
    bossItem->SetInfo(result.id, result.level).Fresh();
    bossItem->FreshBossP(result.bossP);
    ArenaRankLookItem::ShowSquad(list, result.heroes);
    Delay(kOpening, [this] { FightAction(); });
}

Task<> FightBossView::FightAction() {
    std::int64_t left = result.hp;
    // Each entry of bossHp is one bout's damage. With hp 1000 and {300, 400, 500}, left goes 700,
    // 300, -200, and the third blow ends the loop.
    for (std::size_t bout = 0; bout < kSquadSize && bout < result.bossHp.size(); ++bout) {
        Move(list->CellAt(static_cast<int>(bout)), -kStep, kStepTime);
        Move(bossCom, kBossStep, kStepTime);
        // A false Pause leaves without EndRecord, so no further record is started.
        if (!co_await Pause(kStepTime)) co_return;

        left -= result.bossHp[bout];
        Clash(bout, left);
        if (!co_await Pause(kReadTime)) co_return;
        newScore2->SetText("");
        if (left <= 0 || isSkip) break;
    }
    EndRecord();
}

void FightBossView::Clash(std::size_t bout, std::int64_t left) {
    Strike();
    // The bound is checked because bossHp may have more entries than there are heroes.
    const bool critical = bout < result.heroes.size() && FightRules::Duel(result.heroes[bout].i, result.bossP) > 0;
    newScore2->SetText(fmt::format("-{}", result.bossHp[bout]));
    newScore2->SetColor(critical ? orange : red);
    if (left <= 0) {
        Topple(bossCom, -kBossStep, kTilt, kRecoilTime);
    } else {
        Topple(list->CellAt(static_cast<int>(bout)), kThrow, -kTilt, kRecoilTime);
        // Takes back the step forward made in FightAction, so the boss starts the next bout from
        // its place.
        Move(bossCom, -kBossStep, kRecoilTime);
    }
    // left has 64 bits and can be negative while the bar takes an int, so -200 is shown as 0.
    Animate(bossHpPro->TweenValue(std::max(Saturate(left), 0), kRecoilTime), kRecoilTime);
}

void FightBossView::EndRecord() {
    skipBtn->SetVisible(false);
    if (isSkip) {
        // With teams still waiting, a skip moves to a later record, and the end shown and the
        // verdict are then taken from that one.
        if (!results.empty()) result = ListExtension::Top(results, true);
        ForceShowEnd();
    }
    if (isSkip || results.empty()) return End(result.res == 1);

    viewCtr->SetSelectedIndex(result.res == 1);
    nextText->SetVisible(true);
    Delay(kSecondsBetweenTeams, [this] {
        // Runs the screen's own life cycle again instead of pushing a new screen; OnActivate hides
        // nextText and loads the next record.
        OnDeactivate();
        OnActivate();
    });
}

void FightBossView::ForceShowEnd() {
    // Summed afresh from the whole record, because a skip leaves bouts unplayed. The int64_t start
    // value keeps the sum in 64 bits.
    const std::int64_t left = result.hp - std::accumulate(result.bossHp.begin(), result.bossHp.end(), std::int64_t{0});
    if (left <= 0) Topple(bossCom, 0, kTilt, 0);
    bossHpPro->SetValue(std::max(Saturate(left), 0));
}

}  // namespace tavrelle
