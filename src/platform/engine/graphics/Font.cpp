/*
 * Measures and rasterises characters through SDL_ttf, with a cache for each. Advances come from a
 * face that stays at one large size and are stored as shares of the font size, so layout does not
 * depend on scale. Coverage comes from a second face that is resized on demand, and is cached per
 * character and pixel size.
 */
#include "platform/engine/graphics/Font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

constexpr int kMeasuringSize = 256;
/// Where the baseline lies below the top of a Chinese character's square, as a share of the font size.
constexpr float kBaseline = 0.86F;

RunLocal<std::unique_ptr<Font>> defaultFont;

}  // namespace

/// One opened font file at one size.
class Font::Face {
public:
    explicit Face(const std::filesystem::path& file) {
        TTF_Init();
        font = TTF_OpenFont(file.c_str(), size);
        // The destructor does not run when a constructor throws, so TTF_Init is balanced here
        // before SdlChecked throws.
        if (!font) TTF_Quit();
        TTF_SetFontHinting(SdlChecked(font, "open the font"), TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* At(int pixelSize) {
        // The font is resized only when the size differs from that of the last call.
        if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
        return font;
    }

private:
    TTF_Font* font = nullptr;
    int size = kMeasuringSize;
};

Font& Font::Default() {
    if (!*defaultFont) throw std::logic_error("no font has been chosen");
    return **defaultFont;
}

void Font::SetDefault(std::string_view name) {
    *defaultFont = std::make_unique<Font>(Resources::Root() / "fonts" / fmt::format("{}.ttf", name));
}

Font::Font(const std::filesystem::path& file)
    : measuring(std::make_unique<Face>(file)), drawing(std::make_unique<Face>(file)) {}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    constexpr char32_t kFirstIdeograph = 0x4E00, kLastIdeograph = 0x9FFF;
    // These ideographs fill a whole square, so they need neither a font lookup nor a cache entry.
    if (character >= kFirstIdeograph && character <= kLastIdeograph) return 1;
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring->At(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 128 at size 256 is stored as 0.5, which is 10 pixels at size 20.
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

const Font::Glyph& Font::Draw(char32_t character, int pixelSize) {
    // The size takes the upper 32 bits and the character the lower, so no two pairs share a key.
    const auto key = static_cast<std::uint64_t>(pixelSize) << 32 | character;
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    Glyph glyph = Render(character, pixelSize);
    const std::size_t bytes = glyph.coverage.size() + sizeof(Glyph);
    // The whole cache is dropped at once when the new glyph would not fit, which is why a returned
    // reference lasts only until the next call.
    if (cachedBytes + bytes > kCacheBytes) {
        glyphs.clear();
        cachedBytes = 0;
    }
    cachedBytes += bytes;
    return glyphs[key] = std::move(glyph);
}

Font::Glyph Font::Render(char32_t character, int pixelSize) {
    TTF_Font* font = drawing->At(pixelSize);
    // A shaded glyph's palette runs from background to foreground, so its pixels are the coverage.
    const SurfacePtr surface(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    // A character that yields no surface becomes an empty glyph, which Draw caches too, so it is
    // not tried again.
    if (!surface) return {};
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
    const int baseline = static_cast<int>(std::lround(kBaseline * static_cast<float>(pixelSize)));
    // At 50 pixels the baseline is 43; with an ascent of 40 the bitmap starts 3 pixels below the
    // line's top.
    Glyph glyph{.offset = {std::min(left, 0), baseline - std::max(top, TTF_FontAscent(font))},
                .size = {surface->w, surface->h}};
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // Rows may be padded up to the pitch; only the width is copied, so coverage is tightly packed.
    for (int y = 0; y < surface->h; ++y, row += surface->pitch)
        glyph.coverage.insert(glyph.coverage.end(), row, row + surface->w);
    return glyph;
}

}  // namespace tavrelle
