#pragma once

#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/scene/Camera.h"

namespace tavrelle {

struct CameraExtension {
    /// In front of the camera and inside its view, at any distance.
    static bool IsInView(const Camera& camera, Vec3 worldPos) {
        const Vec2 viewport = camera.WorldToViewport(worldPos);
        return glm::dot(worldPos - camera.GetNode()->WorldPosition(), camera.Forward()) > 0 &&
               viewport == glm::clamp(viewport, 0.F, 1.F);
    }
};

}  // namespace tavrelle
