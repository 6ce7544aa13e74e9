#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/run/Action.h"

namespace tavrelle {

/// Hooks at moments of what one source is playing. Once it has ended, `AudioManager` hands it out again.
class AudioEvent {
public:
    AudioSource* source() const { return boundSource; }
    AudioEvent& SetAudioSource(AudioSource* audioSource);
    AudioEvent& ClearEvents();
    AudioEvent& AddEvent(float time, Action hook);
    AudioEvent& OnStart(Action hook) { return AddEvent(0, std::move(hook)); }
    AudioEvent& OnComplete(Action hook);
    void Clear(bool callAllHook);
    void Tick();

private:
    struct Hook {
        float time = 0;
        Action hook;
        bool complete = false;
    };
    void Fire(std::size_t index);

    AudioSource* boundSource = nullptr;
    std::vector<Hook> items;
    bool isUsing = false;
};

}  // namespace tavrelle
