#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/pictures/SpriteSlot.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// A rectangle or an ellipse with a plain or graded fill and a rim.
class Box final : public Widget {
public:
    bool SetAttribute(std::string_view key, Attribute value) override;

private:
    void Paint(Canvas& canvas, const Placement& placement) override;
    void OnResized(Vec2 /*oldSize*/) override { sprite.Clear(); }
    std::string Svg(Vec2 drawnSize) const;
    Bitmap Rasterise(float density) const;

    /// From the top to the bottom.
    std::vector<Color> fill;
    Color stroke;
    float strokeWidth = 2;
    float radius = 0;
    SpriteSlot sprite;
};

}  // namespace tavrelle
