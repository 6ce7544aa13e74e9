#pragma once

namespace tavrelle {

/// The stand-ins for the four channels' SDKs. Each knows one player, whose ids come from the device's identifier.
struct ChannelSdks {
    static void Install();
};

}  // namespace tavrelle
