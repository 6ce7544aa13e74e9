#pragma once

#include <map>
#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/Item.h"
#include "core/net/Result.h"
#include "game/RoleModel.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Task.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// What the three playbacks share: the skip and back buttons, the moves of the cards, the strike and the ending.
class PlaybackView : public UIComponent {
public:
    using Rewards = std::vector<Item>;

    /// Awaits a challenge without announcing its rewards, which is for the end of its playback to do. Absent when the
    /// challenge failed, or the player has meanwhile left the screen that sent it.
    static Task<std::optional<Rewards>> AwaitChallenge(Task<Result> challenge);

protected:
    static constexpr Color green = Color::Rgb(0x02E702), red = Color::Rgb(0xF22425), orange = Color::Rgb(0xFE7E4F);

    /// Seconds: before the first bout, to step up, to recoil from a strike, and to read its numbers.
    static constexpr float kOpening = 1, kStepTime = 0.25F, kRecoilTime = 0.1F, kReadTime = 0.75F;
    /// How far a hero steps up, and how far a beaten card is thrown back, tilted and faded.
    static constexpr float kStep = 75, kThrow = 120, kTilt = 20, kFaded = 0.3F;

    /// An override calls these first.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// False when the screen has closed meanwhile: the playback must then end without touching it.
    Task<bool> Pause(float seconds);
    /// Moves a card down from where it stands. Closing the screen puts it back.
    void Move(Widget* card, float down, float seconds);
    void Topple(Widget* card, float down, float tilt, float seconds);
    void Animate(Tween tween, float seconds);
    void Strike() const;

    /// Shows the verdict and the way out, and announces the rewards.
    void End(bool won);

    Button *backBtn{}, *skipBtn{};
    Transition* t1{};
    TextField* newScore2{};
    RoleModel* roleModel{};
    // The trial has no verdict, and lacks these.
    Controller* viewCtr{};
    TextField* resText{};
    Component* verdict{};
    Transition* verdictIn{};

    Rewards itemList;
    bool isSkip = false;

private:
    void ShowVerdict(bool shown) const;

    std::map<Widget*, Vec2> resetXY;
    std::vector<Tween> moves;
    int timesClosed = 0;

    BOOST_DESCRIBE_CLASS(PlaybackView, (UIComponent), (),
                         (backBtn, skipBtn, t1, newScore2, roleModel, viewCtr, resText, verdict, verdictIn), ())
};

}  // namespace tavrelle
