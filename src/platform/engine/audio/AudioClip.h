#pragma once

#include <string>

#include "platform/engine/scene/Object.h"

namespace tavrelle {

/// A sound asset: the bytes of a WAV file.
class AudioClip final : public Object {
public:
    explicit AudioClip(std::string wav);

    const std::string& Wav() const { return wav; }
    /// In seconds.
    float Length() const { return length; }

private:
    std::string wav;
    float length = 0;
};

}  // namespace tavrelle
