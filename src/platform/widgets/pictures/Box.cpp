/*
 * Draws a box as an SVG picture kept in a sprite, or as a direct canvas fill when it is plain and
 * upright. Paint chooses between the two. For a picture it hands the slot the SVG of the full size
 * as the key and Rasterise as the painter. A change of look or size drops the held sprite, so the
 * next Paint asks the canvas again.
 */
#include "platform/widgets/pictures/Box.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <fmt/format.h>

namespace tavrelle {

namespace {

// Hex digits past the sixth are cut off, as the alpha goes into its own attribute: 128 gives
// 0.502.
std::string SvgColor(std::string_view colorAttribute, std::string_view opacityAttribute, Color color) {
    return fmt::format(R"({}="#{}" {}="{:.3f}")", colorAttribute, color.Hex().substr(0, 6), opacityAttribute,
                       color.a / 255.0);
}

}  // namespace

bool Box::SetAttribute(std::string_view key, Attribute value) {
    if (key == "fill") {
        fill.clear();
        for (const Attribute& stop : value.Split()) fill.push_back(stop.Colour());
    } else if (key == "stroke") {
        stroke = value.Colour();
    } else if (key == "strokeWidth") {
        strokeWidth = value.Float();
    } else if (key == "radius") {
        radius = value.Float();
    } else {
        return Widget::SetAttribute(key, value);
    }
    // The slot compares no keys while it holds a sprite, so without this the old look would stay.
    sprite.Clear();
    Invalidate();
    return true;
}

void Box::Paint(Canvas& canvas, const Placement& placement) {
    if (Width() * placement.density < 0.5F || Height() * placement.density < 0.5F) return;
    if (fill.size() == 1 && radius == 0 && stroke.a == 0 && placement.transform.degrees == 0)
        return canvas.Fill({{}, Size()}, fill.front(), placement);
    canvas.Draw(
        *sprite.Get(
            canvas, placement.density, [&] { return Svg(Size()); }, [&] { return Rasterise(placement.density); }),
        placement);
}

std::string Box::Svg(Vec2 drawnSize) const {
    std::string stops;
    for (std::size_t i = 0; i < fill.size(); ++i) {
        // The divisor is at least 1, so a single colour gets offset 0; three colours get 0, 0.5
        // and 1.
        const double offset = static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(fill.size() - 1, 1));
        stops += fmt::format(R"(<stop offset="{:.3f}" {}/>)", offset, SvgColor("stop-color", "stop-opacity", fill[i]));
    }
    const float rim = stroke.a > 0 ? strokeWidth : 0;
    // A stroke straddles its path, so the path lies half a rim inside: width 100 with rim 4 gives
    // x 2 and width 96.
    const Vec2 inner = drawnSize - rim;
    return fmt::format(
        R"(<svg width="{0}" height="{1}"><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="{1}">{2}</linearGradient>)"
        R"(<rect x="{3}" y="{3}" width="{4}" height="{5}" rx="{6}" {7} stroke-width="{8}" {9}/></svg>)",
        drawnSize.x, drawnSize.y, stops, rim / 2, inner.x, inner.y, std::min({radius, inner.x / 2, inner.y / 2}),
        fill.size() > 1 ? "fill=\"url(#g)\"" : SvgColor("fill", "fill-opacity", fill.empty() ? Color() : fill.front()),
        rim, SvgColor("stroke", "stroke-opacity", stroke));
}

Bitmap Box::Rasterise(float density) const {
    // Every column between the corners is alike, so only a narrow box is drawn and its middle repeated.
    const PixelSize pixels = PixelsOf(Size(), density);
    // With radius 10, rim 2, density 2 and enough height this is 25, so at most 51 columns are
    // drawn.
    const int corner = static_cast<int>(std::ceil((std::min(radius, Height() / 2) + strokeWidth) * density)) + 1;
    const PixelSize narrow(std::min(pixels.x, 2 * corner + 1), pixels.y);
    return Bitmap::FromSvg(Svg(Vec2(narrow) / density), narrow).Crop({}, narrow).StretchMiddle(pixels, {corner, 0});
}

}  // namespace tavrelle
