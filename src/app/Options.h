#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/data/AssetFolder.h"
#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

/// The command line of the game and of its driver.
struct Options {
    /// Prints help or a complaint and ends the process, when that is what the arguments call for.
    static Options Parse(int argc, char** argv);

    /// Stands for both base addresses; empty leaves them to the settings.
    std::string server;
    std::filesystem::path dataDir;
    /// A `ChannelID` by name; empty leaves it to the settings.
    std::string channel;
    bool authoring = false;
    bool smoke = false;

    // Not on the command line.
    std::filesystem::path assetDir = AssetFolder();
    bool headless = false;
    std::optional<PixelSize> windowSize;
    bool keyStoreWhenHeadless = false;
    /// Whether the driver's clock stands still while the desktop's key store is asked.
    bool holdsClockForKeyStore = true;
};

}  // namespace tavrelle
