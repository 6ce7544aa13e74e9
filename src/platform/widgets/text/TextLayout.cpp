#include "platform/widgets/text/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include <utf8.h>

#include "platform/engine/graphics/Font.h"

namespace tavrelle {

namespace {

constexpr float kSmallestShrink = 0.4F;
constexpr float kShrinkStep = 0.94F;
constexpr float kSlack = 0.5F;
/// Shares of the font size.
constexpr float kOverhang = 0.25F;
constexpr float kOutlineWidth = 0.055F;
/// Bounds the work and the picture, whatever a server sends.
constexpr std::size_t kLongestText = 4000;
constexpr float kTallestText = 8000;

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】”’…·~%,.;:?!)]";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";

bool MayBreakBetween(char32_t before, char32_t after) {
    const auto isWordCharacter = [](char32_t code) { return code < 0x80 && std::isalnum(static_cast<int>(code)); };
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return !isWordCharacter(before) || !isWordCharacter(after);
}

void Stamp(Bitmap& picture, const Font::Glyph& glyph, PixelSize at, Color color) {
    const PixelSize from = glm::max(-at, 0), to = glm::min(glyph.size, picture.Size() - at);
    for (int y = from.y; y < to.y; ++y) {
        const std::uint8_t* row = glyph.coverage.data() + y * glyph.size.x;
        for (int x = from.x; x < to.x; ++x) {
            if (row[x] != 0)
                picture.Blend(at.x + x, at.y + y,
                              {color.b, color.g, color.r, static_cast<std::uint8_t>(row[x] * color.a / 255)});
        }
    }
}

}  // namespace

float TextLayout::Line::Width() const {
    float width = 0;
    for (const Placed& character : characters) width += character.advance;
    return width;
}

TextLayout::TextLayout(const StyledText& text, const TextStyle& style, Vec2 field) : style(style), field(field) {
    if (style.fit == Fit::Grow) this->field.y = kTallestText;
    float shrink = 1;
    BreakLines(text, shrink);
    while (style.fit == Fit::Shrink && !Fits() && (shrink *= kShrinkStep) >= kSmallestShrink) BreakLines(text, shrink);
    if (!Fits()) CutToFit();
    if (style.fit == Fit::Grow) this->field.y = Extent().y;
    Place();
}

float TextLayout::CaretX(std::size_t index) const {
    const auto& characters = lines.front().characters;
    return bounds.position.x + (index < characters.size() ? characters[index].at.x : bounds.size.x);
}

std::vector<std::string> TextLayout::Lines() const {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        std::string& text = texts.emplace_back();
        for (const Placed& character : line.characters) utf8::append(character.code, text);
    }
    return texts;
}

Vec2 TextLayout::PictureOrigin() const {
    return bounds.position - Margin();
}

Bitmap TextLayout::Rasterise(float density) const {
    Bitmap picture(PixelSize(glm::ceil((bounds.size + 2 * Margin()) * density)));
    const auto stampAll = [&](Vec2 direction, bool isOutline) {
        for (const Line& line : lines) {
            for (const Placed& character : line.characters) {
                const float pixelSize = std::max(character.size * density, 1.F);
                const auto& glyph = Font::Default().Draw(character.code, static_cast<int>(std::lround(pixelSize)));
                const Vec2 at = glm::round((character.at + Margin()) * density) +
                                glm::round(direction * std::max(pixelSize * kOutlineWidth, 1.F));
                Stamp(picture, glyph, PixelSize(at) + glyph.offset, isOutline ? style.outline : character.color);
            }
        }
    };
    if (style.outline.a > 0) {
        for (float degrees = 0; degrees < 360; degrees += 45) stampAll(Transform::Turn({1, 0}, degrees), true);
    }
    stampAll({}, false);
    return picture;
}

std::string TextLayout::PictureKey() const {
    std::string key = "text " + style.outline.Hex();
    for (const Line& line : lines)
        key.append(reinterpret_cast<const char*>(line.characters.data()), line.characters.size() * sizeof(Placed));
    return key;
}

void TextLayout::BreakLines(const StyledText& text, float shrink) {
    lines.assign(1, {});
    for (const StyledCharacter& character : std::span(text).first(std::min(text.size(), kLongestText))) {
        if (character.code == '\n') lines.emplace_back();
        if (character.code < ' ') continue;
        const float size = character.size.value_or(style.size) * shrink;
        const Placed next{character.code, character.color.value_or(style.color), size,
                          (Font::Default().Advance(character.code) + style.spacing) * size};
        if (Line& line = lines.back(); !line.characters.empty()) {
            if (style.vertical) {
                lines.emplace_back();
            } else if (style.wraps && line.Width() + next.advance > field.x + kSlack) {
                Wrap(line, next);
            }
        }
        lines.back().characters.push_back(next);
    }
    for (Line& line : lines) {
        line.height =
            line.characters.empty() ? style.size * shrink : std::ranges::max(line.characters, {}, &Placed::size).size;
    }
}

/// Starts a new line for `next`, taking along the characters that must stay with it.
void TextLayout::Wrap(Line& line, const Placed& next) {
    auto& characters = line.characters;
    std::size_t kept = characters.size();
    while (kept > 0 &&
           !MayBreakBetween(characters[kept - 1].code, kept == characters.size() ? next.code : characters[kept].code))
        --kept;
    if (kept == 0) kept = characters.size();
    Line following{{characters.begin() + static_cast<std::ptrdiff_t>(kept), characters.end()}};
    characters.resize(kept);
    lines.push_back(std::move(following));
}

Vec2 TextLayout::Extent() const {
    Vec2 extent(0, -lines.back().height * style.leading);
    for (const Line& line : lines)
        extent = {std::max(extent.x, line.Width()), extent.y + line.height * (1 + style.leading)};
    return extent;
}

bool TextLayout::Fits() const {
    return glm::all(glm::lessThanEqual(Extent(), field + kSlack));
}

void TextLayout::CutToFit() {
    std::size_t fitting = 1;
    for (float bottom = lines.front().height; fitting < lines.size(); ++fitting) {
        bottom += lines[fitting - 1].height * style.leading + lines[fitting].height;
        if (bottom > field.y + kSlack) break;
    }
    const bool losesLines = fitting < lines.size();
    lines.resize(fitting);
    for (Line& line : lines) {
        if (line.characters.empty() || (line.Width() <= field.x + kSlack && !(losesLines && &line == &lines.back())))
            continue;
        Placed ellipsis = line.characters.back();
        ellipsis.code = U'…';
        ellipsis.advance = Font::Default().Advance(ellipsis.code) * ellipsis.size;
        for (float width = line.Width(); !line.characters.empty() && width + ellipsis.advance > field.x;
             line.characters.pop_back()) {
            width -= line.characters.back().advance;
        }
        line.characters.push_back(ellipsis);
    }
}

void TextLayout::Place() {
    const Vec2 extent = Extent();
    bounds = {(field - extent) * Vec2(Share(style.align), Share(style.valign)), extent};
    float top = 0;
    for (Line& line : lines) {
        float x = (extent.x - line.Width()) * Share(style.align);
        for (Placed& character : line.characters) {
            character.at = {x + style.spacing * character.size / 2, top + line.height - character.size};
            x += character.advance;
        }
        top += line.height * (1 + style.leading);
    }
}

/// Strokes reach a little beyond their squares.
float TextLayout::Margin() const {
    return std::ranges::max(lines, {}, &Line::height).height * kOverhang;
}

}  // namespace tavrelle
