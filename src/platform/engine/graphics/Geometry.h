#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace tavrelle {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using PixelSize = glm::ivec2;

/// An upright rectangle; y grows downward.
struct Rect {
    Vec2 position{};
    Vec2 size{};

    Vec2 End() const { return position + size; }
    Vec2 Centre() const { return position + size / 2.F; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x < End().x && point.y < End().y;
    }
    Rect Intersection(const Rect& other) const {
        const Vec2 start = glm::max(position, other.position);
        return {start, glm::min(End(), other.End()) - start};
    }
};

/// Where a coordinate space lies in another: scaled, then turned clockwise, then moved.
struct Transform {
    Vec2 origin{};
    Vec2 scale{1, 1};
    float degrees = 0;

    Vec2 Apply(Vec2 point) const { return origin + Turn(point * scale, degrees); }
    Vec2 Undo(Vec2 point) const { return Turn(point - origin, -degrees) / scale; }
    Transform operator*(const Transform& inner) const {
        return {Apply(inner.origin), scale * inner.scale, degrees + inner.degrees};
    }

    /// The smallest upright rectangle around a transformed one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 a = Apply(rect.position), b = Apply({rect.End().x, rect.position.y});
        const Vec2 c = Apply(rect.End()), d = Apply({rect.position.x, rect.End().y});
        const Vec2 start = glm::min(glm::min(a, b), glm::min(c, d));
        return {start, glm::max(glm::max(a, b), glm::max(c, d)) - start};
    }

    static Vec2 Turn(Vec2 point, float degrees) {
        if (degrees == 0) return point;
        const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
        return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
    }
};

/// The whole pixels that `units` cover at `density` pixels to the unit; at least one each way.
inline PixelSize PixelsOf(Vec2 units, float density) {
    return glm::max(PixelSize(glm::round(units * density)), 1);
}

}  // namespace tavrelle
