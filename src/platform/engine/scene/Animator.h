#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/AnimationClip.h"
#include "platform/engine/scene/Behaviour.h"

namespace tavrelle {

/// Plays a node's clips, and raises their events on the node's behaviours as they pass.
class Animator final : public Behaviour {
public:
    /// False when there is no such state.
    bool Play(std::string_view state);
    /// Empty while nothing plays.
    const std::string& CurrentState() const { return current; }
    /// The first clip of that name, or null.
    AnimationClip* FindClip(std::string_view clipName);

    std::shared_ptr<Behaviour> Copy() const override { return std::make_shared<Animator>(*this); }

    std::vector<AnimationClip> clips;

private:
    void Tick() override;

    std::string current;
    float time = 0;
};

}  // namespace tavrelle
