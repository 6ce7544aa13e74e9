#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

/// The typeface: measures characters independently of the scale and draws them at any pixel size.
class Font {
public:
    /// The coverage of one drawn character, placed relative to the top of its line.
    struct Glyph {
        PixelSize offset{};
        PixelSize size{};
        std::vector<std::uint8_t> coverage;
    };

    /// The font that texts are drawn in; throws until one has been chosen.
    static Font& Default();
    /// Chooses the font of that name among the resources.
    static void SetDefault(std::string_view name);

    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// As a share of the font size.
    float Advance(char32_t character);
    /// Valid until the next call.
    const Glyph& Draw(char32_t character, int pixelSize);
    std::size_t CachedBytes() const { return cachedBytes; }

    static constexpr std::size_t kCacheBytes = 3 << 20;

private:
    class Face;
    Glyph Render(char32_t character, int pixelSize);

    std::unique_ptr<Face> measuring;
    std::unique_ptr<Face> drawing;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::size_t cachedBytes = 0;
};

}  // namespace tavrelle
