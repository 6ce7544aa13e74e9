/*
 * Keeps the WAV bytes and works out their playing time by decoding them once; the decoded samples
 * are dropped at once, as only their size matters.
 */
#include "platform/engine/audio/AudioClip.h"

#include <utility>

#include <SDL.h>

#include "platform/engine/graphics/Sdl.h"

namespace tavrelle {

AudioClip::AudioClip(std::string wav) : wav(std::move(wav)) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    SdlChecked(SDL_LoadWAV_RW(SdlReader(this->wav), SDL_TRUE, &format, &samples, &bytes), "read a sound");
    SDL_FreeWAV(samples);
    // Mono 16-bit sound at 22050 Hz takes 22050 * 1 * 16 / 8 = 44100 bytes a second, so 88200
    // bytes last 2 seconds.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    length = static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

}  // namespace tavrelle
