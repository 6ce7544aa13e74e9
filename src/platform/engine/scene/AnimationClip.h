#pragma once

#include <string>
#include <vector>

namespace tavrelle {

/// A call that an animation makes to the behaviours of its node when it passes a moment.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string text;
    int number = 0;
    bool operator==(const AnimationEvent&) const = default;
};

/// One state of an animator.
struct AnimationClip {
    std::string name;
    /// In seconds.
    float length = 0;
    bool loops = false;
    std::vector<AnimationEvent> events;
};

}  // namespace tavrelle
