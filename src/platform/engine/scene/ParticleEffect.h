#pragma once

#include <memory>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/run/Time.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Picture.h"

namespace tavrelle {

/// One burst of pictures that fly apart and fade, each time its node becomes active. It runs on frame time.
class ParticleEffect final : public Picture {
public:
    struct Burst {
        int count = 1;
        float seconds = 1;
        /// How far the particles fly.
        float reach = 0;
        float startScale = 1;
        float endScale = 1;
    };

    ParticleEffect(const Picture& particle, Burst burst) : Picture(particle), burst(burst) {}

    void Draw(Canvas& canvas, const Placement& placement) override;
    bool IsAnimating() const override { return age < burst.seconds; }
    std::shared_ptr<Behaviour> Copy() const override { return std::make_shared<ParticleEffect>(*this); }

private:
    void OnActivate() override;
    void Tick() override { age += Time::UnscaledDelta(); }

    Burst burst;
    float age = 0;
    float firstDirection = 0;
};

}  // namespace tavrelle
