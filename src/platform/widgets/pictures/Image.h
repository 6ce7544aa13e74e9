#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/pictures/SpriteSlot.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// A picture of a package, drawn sharp at the window's scale.
class Image : public Widget {
public:
    /// "Package/picture"; empty for none.
    const std::string& Source() const { return source; }
    void SetSource(std::string value);
    void SetTint(Color color);

    bool SetAttribute(std::string_view key, Attribute value) override;

protected:
    void Paint(Canvas& canvas, const Placement& placement) override;
    void OnResized(Vec2 /*oldSize*/) override { sprite.Clear(); }

private:
    Bitmap Rasterise(float density) const;

    std::string source;
    Color tint = Color::White();
    /// The border that keeps its size when the picture is stretched (nine-slice).
    std::optional<Vec2> slice;
    SpriteSlot sprite;
};

}  // namespace tavrelle
