/*
 * Keeps the play state and position of one clip by frame time, while the Mixer makes the sound.
 * The voice returned by Play is what later volume, pause and stop calls refer to. It may be empty
 * when nothing could be played, and the state still advances.
 */
#include "platform/engine/audio/AudioSource.h"

#include <cmath>
#include <utility>

#include "platform/engine/run/Time.h"

namespace tavrelle {

void AudioSource::Play() {
    // Only Pause sets this flag and Stop clears it, so otherwise Play restarts from the beginning.
    if (std::exchange(paused, false)) {
        Mixer::SetPaused(voice, false);
    } else {
        Stop();
        if (!clip) return;
        voice = Mixer::Play(*clip, AudibleVolume(), loop);
    }
    playing = true;
}

void AudioSource::Pause() {
    if (!std::exchange(playing, false)) return;
    paused = true;
    Mixer::SetPaused(voice, true);
}

void AudioSource::Stop() {
    Mixer::Stop(std::exchange(voice, {}));
    playing = paused = false;
    position = 0;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    Mixer::SetVolume(voice, AudibleVolume());
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    Mixer::SetVolume(voice, AudibleVolume());
}

void AudioSource::Tick() {
    if (!playing) return;
    const float length = clip ? clip->Length() : 0;
    position += Time::UnscaledDelta();
    if (position < length) return;
    // A loop of zero length ends here too, which keeps fmod from dividing by 0. With a length of
    // 2, a looping position of 2.1 becomes 0.1.
    playing = loop && length > 0;
    position = playing ? std::fmod(position, length) : 0;
    // The device may be a buffer behind: let the sound ring out instead of halting it at the next Play.
    if (!playing) voice = {};
}

}  // namespace tavrelle
