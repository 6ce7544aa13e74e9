#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <boost/describe/class.hpp>

#include "battle/cards/TestBossItem.h"
#include "battle/playback/PlaybackView.h"
#include "game/rules/role/Records.h"
#include "home/cards/SendHeroItem.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// Plays back a trial: hero after hero steps up and strikes the trial boss.
class FightTestView final : public PlaybackView {
public:
    static void ShowView() { UIManager::PushView<FightTestView>(PkgName::Main, ComName::FightTest); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    void FreshBossUI() const;
    Task<> StarFight(std::vector<TestResult> records);
    /// What all but the last of the records score.
    static std::int64_t GetSkipDamage(std::span<const TestResult> records);
    void ShowProgress(std::size_t done, std::size_t count) const;
    void CallHero(int hero);
    void Clash(const TestResult& record);
    void DismissHero();

    TextField *score{}, *testPro{};
    Transition* t2{};
    Component *heroPos{}, *bossCom{};

    TestBossItem* bossItem = nullptr;
    /// The card of the hero who is striking, on loan from its pool.
    SendHeroItem* heroItem = nullptr;
    std::int64_t damage = 0;

    BOOST_DESCRIBE_CLASS(FightTestView, (PlaybackView), (), (), (score, testPro, t2, heroPos, bossCom))
};

}  // namespace tavrelle
