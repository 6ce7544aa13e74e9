/*
 * Draws sprites and filled rectangles through an SDL renderer, and caches painted bitmaps as
 * textures. GetSprite paints on a cache miss, Draw places the sprite and marks it as used in the
 * current frame, and BeginFrame evicts the longest unused ones before it starts the next frame.
 * The clip rectangle is held both here, to skip hidden sprites early, and in the renderer.
 */
#include "platform/engine/graphics/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/run/ScopeGuard.h"

namespace tavrelle {

struct Sprite {
    TexturePtr texture;
    PixelSize size{};
    bool opaque = false;
    // What the sprite adds to the cache total; eviction subtracts the same amount, so it must not
    // change while cached.
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
};

namespace {

/// A large window needs a larger cache: this many times its own pixels.
constexpr std::size_t kCachedScreens = 6;
/// What a sprite costs beyond its pixels, roughly.
constexpr std::size_t kSpriteOverhead = 1024;

// Rounds both edges rather than the size, so that neighbours share an edge without gap or overlap:
// 0 to 10.4 and 10.4 to 20.8 become 0 to 10 and 10 to 21.
SDL_Rect Snapped(const Rect& rect) {
    const PixelSize start(glm::round(rect.position)), size = glm::max(PixelSize(glm::round(rect.End())) - start, 0);
    return {start.x, start.y, size.x, size.y};
}

Uint8 Faded(Uint8 alpha, float factor) {
    return static_cast<Uint8>(std::lround(alpha * std::clamp(factor, 0.F, 1.F)));
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer(renderer) {}

Canvas::~Canvas() = default;

void Canvas::BeginFrame(Color background) {
    // Must come before the frame number moves on: sprites used in the frame just ended still carry
    // the current number, which protects them from eviction.
    Evict();
    ++frame;
    SetClip({{}, Size()});
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer);
}

PixelSize Canvas::Size() const {
    PixelSize size{};
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
    return size;
}

Bitmap Canvas::ReadPixels() const {
    Bitmap bitmap(Size());
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.Pixels().data(),
                         bitmap.Size().x * static_cast<int>(sizeof(Color)));
    return bitmap;
}

// Draws into a texture instead of the screen and reads it back. An empty size gives an empty
// bitmap without calling `draw`. BeginFrame runs here too, so the frame number advances and the
// clip becomes the whole target.
Bitmap Canvas::DrawOffScreen(PixelSize size, const std::function<void()>& draw) {
    if (size.x <= 0 || size.y <= 0) return {};
    const TexturePtr target(
        SdlChecked(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                   "make a render target"));
    SDL_SetRenderTarget(renderer, target.get());
    // Declared after the target, so the screen is restored before the texture is destroyed, yet
    // after ReadPixels has read from it.
    const ScopeGuard backToScreen([this] { SDL_SetRenderTarget(renderer, nullptr); });
    BeginFrame({});
    draw();
    return ReadPixels();
}

// The key has to cover everything that changes the picture, because `paint` runs only when the key
// is not cached. The shared pointer keeps a sprite alive for its holder even after eviction.
std::shared_ptr<Sprite> Canvas::GetSprite(const std::string& key, const std::function<Bitmap()>& paint) {
    if (const auto found = sprites.find(key); found != sprites.end()) return found->second;
    const Bitmap bitmap = paint();
    auto sprite = std::make_shared<Sprite>();
    sprite->size = bitmap.Size();
    sprite->opaque = bitmap.IsOpaque();
    sprite->bytes = bitmap.Pixels().size_bytes() + key.size() + kSpriteOverhead;
    sprite->lastFrame = frame;
    // An empty bitmap is cached without a texture, so it is not painted again, and Draw passes
    // over it.
    if (!bitmap.IsEmpty()) {
        sprite->texture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                sprite->size.x, sprite->size.y));
        SDL_UpdateTexture(sprite->texture.get(), nullptr, bitmap.Pixels().data(),
                          sprite->size.x * static_cast<int>(sizeof(Color)));
        SDL_SetTextureScaleMode(sprite->texture.get(), SDL_ScaleModeLinear);
    }
    cachedBytes += sprite->bytes;
    return sprites[key] = sprite;
}

void Canvas::Draw(Sprite& sprite, const Placement& placement, Vec2 at, Color tint) {
    // Marked before the visibility test, so a sprite drawn outside the clip also counts as used.
    sprite.lastFrame = frame;
    const Transform& transform = placement.transform;
    // Density is texture pixels per unit: 64 pixels at density 2 are 32 units wide, and a scale of
    // 2 shows them at 64 pixels, one to one.
    const Vec2 ownSize = Vec2(sprite.size) / placement.density;
    if (!sprite.texture || transform.Bounds({at, ownSize}).Intersection(clip).IsEmpty()) return;

    SDL_Texture* texture = sprite.texture.get();
    const Uint8 alpha = Faded(tint.a, placement.alpha);
    // These settings stay on the texture, which is shared by all uses of the sprite, so each draw
    // sets them anew.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, alpha);
    // Blending is skipped only for a sprite that is opaque, unfaded and unrotated.
    const bool covers = sprite.opaque && alpha == SDL_ALPHA_OPAQUE && transform.degrees == 0;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    // Whole pixels keep an unscaled sprite sharp, and on the software renderer's fast path.
    const PixelSize size(glm::round(ownSize * transform.scale));
    if (size.x <= 0 || size.y <= 0) return;
    // Works from the centre, because SDL rotates around the middle of the target. Adding 0.501
    // before the floor rounds to the nearest and tips halves upwards despite small float errors:
    // 8.5 and 8.4995 both become 9.
    const PixelSize corner(glm::floor(transform.Apply(at + ownSize / 2.F) - Vec2(size) / 2.F + 0.501F));
    const SDL_Rect target{corner.x, corner.y, size.x, size.y};
    if (transform.degrees == 0) {
        SDL_RenderCopy(renderer, texture, nullptr, &target);
    } else {
        SDL_RenderCopyEx(renderer, texture, nullptr, &target, transform.degrees, nullptr, SDL_FLIP_NONE);
    }
}

void Canvas::Fill(const Rect& rect, Color color, const Placement& placement) {
    const SDL_Rect target = Snapped(placement.transform.Bounds(rect));
    const Uint8 alpha = Faded(color.a, placement.alpha);
    SDL_SetRenderDrawBlendMode(renderer, alpha == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, alpha);
    SDL_RenderFillRect(renderer, &target);
}

void Canvas::SetClip(const Rect& pixels) {
    clip = pixels;
    const SDL_Rect snapped = Snapped(pixels);
    SDL_RenderSetClipRect(renderer, &snapped);
}

void Canvas::Evict() {
    const PixelSize size = Size();
    // The budget grows with the output: at 1920 by 1080 it is 6 * 4 * 2073600 bytes, about 50 MB,
    // unless the fixed minimum is larger.
    const std::size_t budget =
        std::max(kLeastCacheBytes, kCachedScreens * sizeof(Color) * static_cast<std::size_t>(size.x * size.y));
    if (cachedBytes <= budget) return;

    std::vector<decltype(sprites)::iterator> oldestFirst;
    for (auto entry = sprites.begin(); entry != sprites.end(); ++entry) oldestFirst.push_back(entry);
    std::ranges::sort(oldestFirst, {}, [](const auto& entry) { return entry->second->lastFrame; });
    // Going well below the budget spares the following frames this sort.
    for (const auto& entry : oldestFirst) {
        // The list is sorted by last use, so at the first sprite from the current frame all the
        // rest are from it too, and the loop can end even while over budget.
        if (cachedBytes <= budget * 3 / 4 || entry->second->lastFrame == frame) break;
        cachedBytes -= entry->second->bytes;
        sprites.erase(entry);
    }
}

}  // namespace tavrelle
