#pragma once

#include "account/channels/DeviceIdentity.h"

namespace tavrelle {

/// Channel 摸摸鱼, which knows a player by the device.
struct MoMoYu : DeviceIdentity<MoMoYu> {
    static constexpr const char* kClassName = "com.yorva.momoyu.Momoyu";
};

}  // namespace tavrelle
