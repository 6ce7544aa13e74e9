#pragma once

#include "platform/android/JavaObject.h"

namespace tavrelle {

/// The stand-in for the maker's advert object and the networks behind it. Its video is a labelled placeholder with a
/// countdown; a view that runs to the end is reported to the game server, as a network's own server would do.
struct AdvertNetwork {
    static constexpr int kVideoSeconds = 5;

    static JavaRef Make();
};

}  // namespace tavrelle
