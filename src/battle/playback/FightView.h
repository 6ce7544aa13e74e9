#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "battle/arena/ArenaModel.h"
#include "battle/playback/PlaybackView.h"
#include "game/rules/fights/Arenas.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// Plays back `ArenaModel::fight`: five bouts between two squads, in the arena or on a stage.
class FightView final : public PlaybackView {
public:
    /// With `next`, the ending offers a button that runs it.
    static void ShowView(Rewards rewards, Action next);

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    Task<> FightAction();
    void Clash(int bout);
    void ShowScores(int points, int points2, int duel);
    /// Once the player has skipped, nothing takes any time.
    float Paced(float seconds) const { return isSkip ? 0 : seconds; }

    Button* nextBtn{};
    TextField *playerName{}, *playerName2{}, *score{}, *score2{}, *newScore{};
    List *list{}, *list2{};
    /// The sparks and the numbers of a strike, which go to the pair that is fighting.
    Component* impact{};
    ArenaModel* arenaModel{};

    ArenaResult result;
    Action callback;
    std::int64_t _score = 0, _score2 = 0;

    BOOST_DESCRIBE_CLASS(FightView, (PlaybackView), (), (),
                         (nextBtn, playerName, playerName2, score, score2, newScore, list, list2, impact, arenaModel))
};

}  // namespace tavrelle
