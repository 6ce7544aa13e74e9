/*
 * A behaviour that keeps a shared texture with its size and tint, and draws them when its node is
 * drawn. ParticleEffect builds on it, calling the same Draw once for each particle.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Behaviour.h"

namespace tavrelle {

/// Draws a texture centred on its node.
class Picture : public Behaviour {
public:
    Picture(std::shared_ptr<Texture> texture, Vec2 size, Color tint = Color::White())
        : texture(std::move(texture)), size(size), tint(tint) {}

    void Draw(Canvas& canvas, const Placement& placement) override;
    // The copy shares the texture, and so its instance id.
    std::shared_ptr<Behaviour> Copy() const override { return std::make_shared<Picture>(*this); }

private:
    std::shared_ptr<Texture> texture;
    Vec2 size;
    Color tint;
};

}  // namespace tavrelle
