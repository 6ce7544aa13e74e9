/*
 * Plays clips through SDL_mixer on a fixed set of channels, with all state held per run. The
 * device is opened by the first Play after SetEnabled allowed it. Play decodes a clip once, takes
 * a free channel and returns a voice made of the channel and a serial number. The other calls act
 * on a voice only while its serial is still the channel's latest, so an outdated voice is
 * harmlessly ignored.
 */
#include "platform/engine/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

constexpr int kSampleRate = 22050;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

// Maps 0 to 1 onto the mixer's integer range: 0.5 becomes 64 of 128, and values outside are
// clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME));
}

struct State {
    ~State() {
        if (!isOpen) return;
        // The order matters: channels stop before the chunks they read from are freed, and the
        // chunks go before the audio is closed.
        Mix_HaltChannel(-1);
        chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        // The exchange allows one attempt for each SetEnabled(true), so a missing device is not
        // tried again at every sound.
        if (std::exchange(mayOpen, false) && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            isOpen = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
            if (isOpen) Mix_AllocateChannels(kChannels);
            // The listener volume may have been set before there was a device, so it is applied
            // now.
            if (isOpen) Mix_MasterVolume(MixerVolume(listenerVolume));
        }
        return isOpen;
    }

    /// False once the voice's channel has been given to another sound.
    bool Holds(Mixer::Voice voice) const {
        // If channel 3 played serial 1 and then got a new sound with serial 2, the voice {3, 1} no
        // longer holds, and stopping it leaves the new sound alone. The default channel of -1
        // never holds.
        return voice.channel >= 0 && serials.at(static_cast<std::size_t>(voice.channel)) == voice.serial;
    }

    bool mayOpen = false;
    bool isOpen = false;
    float listenerVolume = 1;
    // Decoded sounds by the clip's instance id, kept until the run ends so that a playing channel
    // never loses its samples.
    std::map<int, std::unique_ptr<Mix_Chunk, SdlDeleter<Mix_FreeChunk>>> chunks;
    std::array<int, kChannels> serials{};
    Signal<const AudioClip&, float> played;
};
RunLocal<State> state;

}  // namespace

void Mixer::SetEnabled(bool enabled) {
    state->mayOpen = enabled;
}

float Mixer::ListenerVolume() {
    return state->listenerVolume;
}

void Mixer::SetListenerVolume(float volume) {
    state->listenerVolume = volume;
    if (state->isOpen) Mix_MasterVolume(MixerVolume(volume));
}

Mixer::Voice Mixer::Play(const AudioClip& clip, float volume, bool loop) {
    state->played(clip, volume);
    if (!state->Open()) return {};
    auto& chunk = state->chunks[clip.InstanceId()];
    // Decoding converts to the device's format, so it has to come after Open.
    if (!chunk) chunk.reset(Mix_LoadWAV_RW(SdlReader(clip.Wav()), SDL_TRUE));
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return {};
    // Set before playing, because the channel still has the volume of its previous sound.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
    return {channel, ++state->serials.at(static_cast<std::size_t>(channel))};
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (state->Holds(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

void Mixer::SetPaused(Voice voice, bool paused) {
    if (state->Holds(voice)) (paused ? Mix_Pause : Mix_Resume)(voice.channel);
}

void Mixer::Stop(Voice voice) {
    if (state->Holds(voice)) Mix_HaltChannel(voice.channel);
}

Signal<const AudioClip&, float>& Mixer::Played() {
    return state->played;
}

}  // namespace tavrelle
