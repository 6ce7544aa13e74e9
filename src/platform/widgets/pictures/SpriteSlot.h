#pragma once

#include <memory>

#include <fmt/format.h>

#include "platform/engine/graphics/Canvas.h"

namespace tavrelle {

/// A widget's hold on its sprite in the canvas's cache. It asks again when the cache has dropped it.
class SpriteSlot {
public:
    void Clear() { sprite.reset(); }

    /// `key` names the picture apart from the density; neither function runs while the sprite is at hand.
    template <class Key, class Paint>
    std::shared_ptr<Sprite> Get(Canvas& canvas, float wantedDensity, Key key, Paint paint) {
        auto held = sprite.lock();
        if (!held || density != wantedDensity) {
            sprite = held = canvas.GetSprite(fmt::format("{} {}", wantedDensity, key()), paint);
            density = wantedDensity;
        }
        return held;
    }

private:
    std::weak_ptr<Sprite> sprite;
    float density = 0;
};

}  // namespace tavrelle
