/*
 * Fires hooks as a source's position passes their times, and the rest when it stops playing; the
 * event then empties itself and returns to `AudioManager`.
 */
#include "core/audio/AudioEvent.h"

#include "core/audio/AudioManager.h"
#include "platform/engine/scene/Object.h"

namespace tavrelle {

AudioEvent& AudioEvent::SetAudioSource(AudioSource* audioSource) {
    boundSource = audioSource;
    return *this;
}

AudioEvent& AudioEvent::ClearEvents() {
    items.clear();
    return *this;
}

AudioEvent& AudioEvent::AddEvent(float time, Action hook) {
    isUsing = true;
    items.push_back({time, std::move(hook)});
    return *this;
}

// The length is read now, so the source and its clip must be set first; without a clip the time is
// 0.
AudioEvent& AudioEvent::OnComplete(Action hook) {
    return AddEvent(boundSource && boundSource->clip ? boundSource->clip->Length() : 0, std::move(hook));
}

void AudioEvent::Clear(bool callAllHook) {
    isUsing = false;
    for (std::size_t i = 0; callAllHook && i < items.size(); ++i) Fire(i);
    AudioManager::RecycleAudioEvent(&SetAudioSource(nullptr).ClearEvents());
}

void AudioEvent::Tick() {
    if (!isUsing || !IsAlive(boundSource)) return;
    if (!boundSource->IsPlaying()) return Clear(true);
    const float position = boundSource->Position();
    for (std::size_t i = items.size(); i-- > 0;) {
        // A hook may empty the list, hence the second bounds check. At position 2.6, hooks at 0
        // and 2.5 are due, one at 4 is not.
        if (i < items.size() && items[i].time <= position) Fire(i);
    }
}

void AudioEvent::Fire(std::size_t index) {
    // Marked before the call, so a hook runs once even if it leads back here.
    if (!std::exchange(items[index].complete, true)) Call(items[index].hook);
}

}  // namespace tavrelle
