#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"

struct SDL_Renderer;

namespace tavrelle {

/// A bitmap that the renderer holds. The canvas owns it and drops it when it has long been unused.
struct Sprite;

/// Where and how strongly something is drawn.
struct Placement {
    /// From local coordinates to the canvas's pixels.
    Transform transform;
    float alpha = 1;
    /// Pixels per local unit when nothing is scaled. Sprites are made for this density.
    float density = 1;
};

/// What everything is drawn on: SDL's renderer, with a bounded cache of sprites.
class Canvas {
public:
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();

    void BeginFrame(Color background);
    PixelSize Size() const;
    Bitmap ReadPixels() const;
    /// Runs `draw` against a transparent off-screen target and returns what it drew.
    Bitmap DrawOffScreen(PixelSize size, const std::function<void()>& draw);

    /// The sprite cached under `key`; `paint` makes it when there is none.
    std::shared_ptr<Sprite> GetSprite(const std::string& key, const std::function<Bitmap()>& paint);
    /// Draws a sprite at its own density with its corner at the local point `at`.
    void Draw(Sprite& sprite, const Placement& placement, Vec2 at = {}, Color tint = Color::White());
    void Fill(const Rect& rect, Color color, const Placement& placement);

    /// In pixels.
    const Rect& Clip() const { return clip; }
    void SetClip(const Rect& pixels);

    std::size_t CachedBytes() const { return cachedBytes; }
    static constexpr std::size_t kLeastCacheBytes = 12 << 20;

private:
    void Evict();

    SDL_Renderer* renderer;
    Rect clip;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
    std::size_t cachedBytes = 0;
    std::uint64_t frame = 0;
};

}  // namespace tavrelle
