/*
 * Plays the trial's records in order, each with a hero card that is borrowed, fades in, steps up,
 * strikes and is given back. StarFight drives this as a coroutine: it waits only through Pause and
 * ends at once when that returns false. Clash adds each record to the running total, which a skip
 * sets in one go.
 */
#include "battle/playback/FightTestView.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/text/StringExtension.h"
#include "game/rules/fights/FightRules.h"
#include "home/cards/ViewedDungeon.h"

namespace tavrelle {

namespace {

constexpr const char* kHeroCard = "组件-英雄-详细";
constexpr float kTrialOpening = 0.1F, kTrialReadTime = 0.5F;
constexpr float kCharge = 140;
constexpr float kCriticalShake = 20, kPlainShake = 3;

}  // namespace

void FightTestView::OnCreate() {
    PlaybackView::OnCreate();
    bossItem = &AddComponent<TestBossItem>(bossCom);
}

void FightTestView::OnActivate() {
    PlaybackView::OnActivate();
    ViewedDungeon() = nullptr;
    FreshBossUI();
    damage = 0;
    score->SetText("0");
    testPro->SetText("");
    // StarFight takes the records by value, so its copy lasts across the waits even if testResults
    // is replaced meanwhile.
    StarFight(roleModel->testResults);
}

void FightTestView::OnDeactivate() {
    PlaybackView::OnDeactivate();
    DismissHero();
}

void FightTestView::FreshBossUI() const {
    const int boss = roleModel->main.testBoss;
    bossItem->SetInfo(boss).FreshBossP(FightRules::ElementOf(boss)).Fresh();
}

Task<> FightTestView::StarFight(std::vector<TestResult> records) {
    if (!co_await Pause(kTrialOpening)) co_return;
    for (std::size_t turn = 0; turn < records.size(); ++turn) {
        // Read once a turn, so the hero now striking finishes first. With five records and a skip
        // during turn 1, turn goes from 2 to 4, damage becomes the sum of records 0 to 3, and
        // Clash adds record 4. The sum is assigned, or the turns already played would count twice.
        if (isSkip) {
            turn = records.size() - 1;
            damage = GetSkipDamage(records);
        }
        ShowProgress(turn, records.size());
        bossItem->FreshBossP(records[turn].p);
        CallHero(records[turn].i);
        if (!co_await Pause(kStepTime)) co_return;

        Move(heroItem->view, -kCharge, kStepTime);
        if (!co_await Pause(kStepTime)) co_return;

        Clash(records[turn]);
        if (!co_await Pause(kTrialReadTime)) co_return;
        DismissHero();
    }
    ShowProgress(records.size(), records.size());
    backBtn->SetVisible(true);
    skipBtn->SetVisible(false);
}

std::int64_t FightTestView::GetSkipDamage(std::span<const TestResult> records) {
    std::int64_t sum = 0;
    // Needs at least one record, since the count less one would wrap around at zero. The loop that
    // calls this has one.
    for (const TestResult& record : records.first(records.size() - 1)) sum += record.d;
    return sum;
}

void FightTestView::ShowProgress(std::size_t done, std::size_t count) const {
    testPro->SetText(fmt::format("试炼进度：{0}/{1}", StringExtension::Green(std::to_string(done)), count));
}

void FightTestView::CallHero(int hero) {
    heroItem = &GetGComponentAndBindComponent<SendHeroItem>(view, PkgName::Main, kHeroCard);
    heroItem->SetInfo(hero).Fresh();
    heroItem->view->SetAlpha(0);
    heroItem->view->SetPosition(heroPos->Position());
    Animate(heroItem->view->TweenFade(1, kStepTime), kStepTime);
}

void FightTestView::Clash(const TestResult& record) {
    const bool critical = FightRules::Duel(record.i, record.p) > 0;
    newScore2->SetColor(critical ? orange : green);
    newScore2->SetText(fmt::format("+{}", record.d));
    score->SetText(std::to_string(damage += record.d));
    Strike();
    t2->SetValue("shake", critical ? kCriticalShake : kPlainShake);
    t2->Play();
}

void FightTestView::DismissHero() {
    // The pointer is cleared as the card goes back, so closing the screen between two turns does
    // not return it twice.
    if (heroItem) UIManager::PutGComponet(*std::exchange(heroItem, nullptr));
}

}  // namespace tavrelle
