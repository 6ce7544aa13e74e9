/*
 * Moves the current clip on by the scaled frame time and sends the events passed on the way to the
 * node.
 */
#include "platform/engine/scene/Animator.h"

#include <algorithm>
#include <utility>

#include "platform/engine/run/Time.h"
#include "platform/engine/scene/Node.h"

namespace tavrelle {

bool Animator::Play(std::string_view state) {
    // An unknown state also stops whatever was playing.
    current = FindClip(state) ? state : "";
    time = 0;
    return !current.empty();
}

AnimationClip* Animator::FindClip(std::string_view clipName) {
    const auto found = std::ranges::find(clips, clipName, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

void Animator::Tick() {
    if (current.empty() || !FindClip(current)) return;
    // A copy, since an event may edit the clip or play another.
    const AnimationClip clip = *FindClip(current);
    const float from = std::exchange(time, time + Time::Delta()), to = time;
    const bool ends = to >= clip.length;
    // A loop restarts at 0; the time by which it overshot is dropped.
    if (ends) time = 0;
    if (ends && !clip.loops) current.clear();
    for (const AnimationEvent& event : clip.events) {
        // `to` itself is left out, so an event at 0.5 does not fire in a tick from 0.4 to 0.5 but
        // in the next. The tick that ends the clip sends all that remain.
        if (event.time >= from && (event.time < to || ends) && GetNode())
            GetNode()->Send(&Behaviour::OnAnimationEvent, event);
    }
}

}  // namespace tavrelle
