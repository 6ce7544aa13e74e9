/*
 * Answers for the machine from one state per run, which Attach fills with the data folder and with
 * what the desktop may be used for. The clipboard and OpenUrl go to SDL only when there is a
 * desktop; without one the clipboard is a string in the state. Quit only records an exit code, for
 * whoever asks ExitCode.
 */
#include "platform/engine/system/Device.h"

#include <algorithm>
#include <memory>
#include <random>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/system/Preferences.h"

namespace tavrelle {

namespace {

struct State {
    Device::Settings settings;
    std::filesystem::path dataFolder;
    bool hasDesktop = false;
    bool hasKeyStore = false;
    std::string clipboard;
    Signal<const std::string&> urlOpened;
    std::optional<int> exitCode;
};
RunLocal<State> state;

}  // namespace

Device::Settings& Device::GetSettings() {
    return state->settings;
}
std::string Device::PlatformName() {
    return SDL_GetPlatform();
}
const std::filesystem::path& Device::PersistentDataPath() {
    return state->dataFolder;
}

std::string Device::Identifier() {
    const std::string key = "engine.deviceIdentifier";
    // An empty string counts as no identifier yet; a new one is four random numbers of eight hex
    // digits, 32 in all.
    if (Preferences::GetString(key).empty()) {
        std::random_device entropy;
        Preferences::SetString(key,
                               fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    }
    return Preferences::GetString(key);
}

std::string Device::Clipboard() {
    if (!state->hasDesktop) return state->clipboard;
    // SDL allocates the text, and it must go back through SDL_free.
    const std::unique_ptr<char, SdlDeleter<SDL_free>> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Device::SetClipboard(std::string text) {
    if (state->hasDesktop) SDL_SetClipboardText(text.c_str());
    state->clipboard = std::move(text);
}

bool Device::IsWebAddress(std::string_view url) {
    // Takes the byte as unsigned, for a signed char would make the bytes of UTF-8 text from 0x80
    // up negative, and so count them as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    // Raised before the browser is tried, so listeners hear of the address even when opening it
    // fails.
    state->urlOpened(url);
    // SDL hands the address to the browser as one argument, without a shell.
    return !state->hasDesktop || SDL_OpenURL(url.c_str()) == 0;
}

Signal<const std::string&>& Device::UrlOpened() {
    return state->urlOpened;
}
void Device::Quit(int exitCode) {
    state->exitCode = exitCode;
}
std::optional<int> Device::ExitCode() {
    return state->exitCode;
}
bool Device::HasDesktop() {
    return state->hasDesktop;
}

bool Device::HasKeyStore() {
    return state->hasKeyStore;
}

void Device::Attach(std::filesystem::path dataFolder, bool hasDesktop, bool hasKeyStore) {
    state->dataFolder = std::move(dataFolder);
    state->hasDesktop = hasDesktop;
    state->hasKeyStore = hasKeyStore;
}

}  // namespace tavrelle
