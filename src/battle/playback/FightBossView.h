#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <boost/describe/class.hpp>

#include "battle/cards/BossItem.h"
#include "battle/playback/PlaybackView.h"
#include "core/net/Result.h"
#include "game/rules/role/Records.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// Plays back one team after another striking the boss.
class FightBossView final : public PlaybackView {
public:
    static void ShowView(std::vector<BossResult> records, Rewards rewards);
    /// Awaits a challenge of the boss, and plays it back.
    static Task<> ShowChallenge(Task<Result> challenge);

private:
    void OnCreate() override;
    /// Takes the next record.
    void OnActivate() override;

    Task<> FightAction();
    /// `left` is what the boss has left after the blow.
    void Clash(std::size_t bout, std::int64_t left);
    void EndRecord();
    void ForceShowEnd();

    Component* bossCom{};
    ProgressBar* bossHpPro{};
    TextField* nextText{};
    List* list{};

    BossItem* bossItem = nullptr;
    /// The record on screen, and those still to come.
    BossResult result;
    std::vector<BossResult> results;

    BOOST_DESCRIBE_CLASS(FightBossView, (PlaybackView), (), (), (bossCom, bossHpPro, nextText, list))
};

}  // namespace tavrelle
