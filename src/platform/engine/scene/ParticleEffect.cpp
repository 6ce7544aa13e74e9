/*
 * Works out each particle from the age of the burst alone, so nothing is stored per particle.
 * OnActivate starts the age again and Tick adds to it, until Draw has nothing more to show.
 */
#include "platform/engine/scene/ParticleEffect.h"

#include <cmath>

#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

void ParticleEffect::Draw(Canvas& canvas, const Placement& placement) {
    if (!IsAnimating()) return;
    // Fast at first, then slowing: halfway through, left is 0.5 and progress 0.75.
    const float left = 1 - age / burst.seconds, progress = 1 - left * left;
    for (int i = 0; i < burst.count; ++i) {
        const Vec2 at =
            Transform::Turn({burst.reach * progress, 0},
                            firstDirection + 360.F * static_cast<float>(i) / static_cast<float>(burst.count));
        Picture::Draw(canvas,
                      {placement.transform * Transform{at, Vec2(std::lerp(burst.startScale, burst.endScale, progress))},
                       placement.alpha * left, placement.density});
    }
}

void ParticleEffect::OnActivate() {
    // The golden angle: no burst looks like the last, and none uses up any chance.
    constexpr float kTurn = 137.5F;
    firstDirection = std::fmod(firstDirection + kTurn, 360.F);
    age = 0;
}

}  // namespace tavrelle
