/*
 * Finds an asset by path, trying one file extension after another under the root, and turns the
 * bytes of the first readable file into an object. The kinds table pairs each extension with its
 * reader, and its order decides which file wins. The root and the kept assets live in per-run
 * state. Only kinds marked as kept are shared between loads; the others are read and built anew
 * each time.
 */
#include "platform/engine/assets/Resources.h"

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/assets/NodeAsset.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

struct Kind {
    std::string_view extension;
    // Must not return null, since LoadAny sets the name on the result straight away.
    std::shared_ptr<Object> (*read)(std::string bytes);
    /// Sounds are played again and again, so they are decoded once.
    bool kept = false;
};

template <class T>
std::shared_ptr<Object> FromBytes(std::string bytes) {
    return std::make_shared<T>(std::move(bytes));
}

std::shared_ptr<Object> FromPng(std::string bytes) {
    return std::make_shared<Texture>(Bitmap::Decode(bytes));
}

std::shared_ptr<Object> FromNodeFile(std::string bytes) {
    return ReadNodeAsset(bytes);
}

// With both "a.svg" and "a.json" present, "a" is the SVG texture; asking for it as a TextAsset
// then gives null, as later kinds are not tried.
constexpr std::array kKinds{
    Kind{".svg", FromBytes<Texture>},    Kind{".wav", FromBytes<AudioClip>, true}, Kind{".txt", FromBytes<TextAsset>},
    Kind{".json", FromBytes<TextAsset>}, Kind{".xml", FromBytes<TextAsset>},       Kind{".png", FromPng},
    Kind{".node", FromNodeFile},
};

struct State {
    std::filesystem::path root;
    // The transparent comparison lets LoadAny search with a string_view without making a string.
    std::map<std::string, std::shared_ptr<Object>, std::less<>> kept;
};
RunLocal<State> state;

std::optional<std::string> ReadBytes(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that yields fewer bytes than its reported size counts as unreadable, while an empty
    // file gives an empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace

const std::filesystem::path& Resources::Root() {
    return state->root;
}

void Resources::SetRoot(std::filesystem::path root) {
    state->root = std::move(root);
}

std::shared_ptr<Object> Resources::LoadAny(std::string_view path) {
    if (const auto found = state->kept.find(path); found != state->kept.end()) return found->second;
    for (const Kind& kind : kKinds) {
        auto bytes = ReadBytes(state->root / fmt::format("{}{}", path, kind.extension));
        if (!bytes) continue;
        auto asset = kind.read(std::move(*bytes));
        // "sounds/click" is named "click"; without a slash, rfind gives npos, which plus 1 wraps
        // to 0 and keeps the whole path.
        asset->name = path.substr(path.rfind('/') + 1);
        if (kind.kept) state->kept.emplace(path, asset);
        return asset;
    }
    return nullptr;
}

}  // namespace tavrelle
