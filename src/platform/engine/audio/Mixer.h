#pragma once

#include "platform/engine/run/Signal.h"

namespace tavrelle {

class AudioClip;

/// The sound device. It opens at the first sound; without one, everything here does nothing.
class Mixer {
public:
    /// One playing of a clip.
    struct Voice {
        int channel = -1;
        int serial = 0;
    };

    static void SetEnabled(bool enabled);
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    static Voice Play(const AudioClip& clip, float volume, bool loop);
    static void SetVolume(Voice voice, float volume);
    static void SetPaused(Voice voice, bool paused);
    static void Stop(Voice voice);

    /// Raised with every clip that starts, device or not.
    static Signal<const AudioClip&, float>& Played();
};

}  // namespace tavrelle
