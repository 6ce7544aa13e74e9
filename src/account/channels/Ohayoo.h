#pragma once

#include <string>

#include "account/channels/DeviceIdentity.h"

namespace tavrelle {

/// Channel Ohayoo, which knows a player by the device and brings its own age notice, privacy window and floating ball.
struct Ohayoo : DeviceIdentity<Ohayoo> {
    static constexpr const char* kClassName = "com.yorva.ohayoo.Ohayoo";

    static std::string FetchAgeLimitTips();
    /// The game is silent while the window shows.
    static void OpenPersonalPrivacySettingWindow();
    static void CreateBall();
};

}  // namespace tavrelle
