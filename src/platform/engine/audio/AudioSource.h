#pragma once

#include <memory>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/Mixer.h"
#include "platform/engine/scene/Behaviour.h"

namespace tavrelle {

/// Plays one clip at a time. Its position follows frame time, so it behaves alike with and without a sound device.
class AudioSource final : public Behaviour {
public:
    /// Starts the clip, or goes on from where it was paused.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Seconds into the clip; 0 when stopped or finished.
    float Position() const { return position; }

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

    std::shared_ptr<AudioClip> clip;
    bool loop = false;

private:
    void Tick() override;
    void OnDeactivate() override { Stop(); }
    float AudibleVolume() const { return muted ? 0 : volume; }

    Mixer::Voice voice;
    float volume = 1;
    float position = 0;
    bool muted = false;
    bool playing = false;
    bool paused = false;
};

}  // namespace tavrelle
