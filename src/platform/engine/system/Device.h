#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/run/Signal.h"

namespace tavrelle {

/// The machine that the game runs on.
class Device {
public:
    /// What the game asks of the device. A desktop window honours the first three.
    struct Settings {
        bool neverSleep = false;
        int targetFrameRate = 60;
        bool multiTouch = true;
        bool portraitOnly = false;
        bool usageStatistics = false;
        bool performanceReporting = false;
        int qualityLevel = 1;
    };
    static Settings& GetSettings();

    static std::string PlatformName();
    static const std::filesystem::path& PersistentDataPath();
    /// A random identifier, made on first use and kept with the preferences.
    static std::string Identifier();

    static std::string Clipboard();
    static void SetClipboard(std::string text);
    static bool IsWebAddress(std::string_view url);
    /// Opens an http or https address in the browser; refuses any other.
    static bool OpenUrl(const std::string& url);
    /// Raised with every address that is opened, also without a desktop.
    static Signal<const std::string&>& UrlOpened();

    /// Ends the frame loop after this frame.
    static void Quit(int exitCode = 0);
    static std::optional<int> ExitCode();

    /// Without a desktop nothing outside the process is touched: no browser, no shared clipboard, and no key store
    /// unless it is asked for.
    static bool HasDesktop();
    /// Whether secret keys may go to the desktop's key store.
    static bool HasKeyStore();
    static void Attach(std::filesystem::path dataFolder, bool hasDesktop, bool hasKeyStore);
};

}  // namespace tavrelle
