/*
 * Breaks a styled text into lines, fits them to a field and draws them into a bitmap. The
 * constructor does all the layout: a label first tries one line, other texts are broken, shrunk if
 * the style asks for it, and cut with an ellipsis if they still do not fit. Place then gives each
 * character a position relative to the bounds, which the caret, the picture and its key rely on.
 * Every pass leaves at least one line, even for an empty text, and the code counts on that when it
 * takes the first, last or tallest one.
 */
#include "platform/widgets/text/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

#include <utf8.h>

#include "platform/engine/graphics/Font.h"

namespace tavrelle {

namespace {

constexpr float kSmallestShrink = 0.4F;
// Starting from 1, fourteen steps stay above the smallest shrink (about 0.42), so a text is laid
// out at most fifteen times.
constexpr float kShrinkStep = 0.94F;
// Tolerance in field units, so that rounding in the summed advances does not wrap or cut a line
// that just fits.
constexpr float kSlack = 0.5F;
/// A last line narrower than this share of its paragraph's widest is evened out with the others.
constexpr float kShortestLastLine = 0.34F;
/// Halvings of the range of widths in which lines are evened out: enough for a pixel's precision.
constexpr int kBalancingSteps = 10;
/// Shares of the font size.
constexpr float kOverhang = 0.25F;
constexpr float kOutlineWidth = 0.055F;
/// Bounds the work and the picture, whatever a server sends.
constexpr std::size_t kLongestText = 4000;
constexpr float kTallestText = 8000;

// Closing marks must not begin a line, and opening ones must not end it.
constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】”’…·~%,.;:?!)]";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";

// Two ASCII letters or digits stay together, so a Latin word holds while Chinese text may part
// between any two characters outside the lists. The range test comes first because isalnum accepts
// just small values.
bool MayBreakBetween(char32_t before, char32_t after) {
    const auto isWordCharacter = [](char32_t code) { return code < 0x80 && std::isalnum(static_cast<int>(code)); };
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return !isWordCharacter(before) || !isWordCharacter(after);
}

void Stamp(Bitmap& picture, const Font::Glyph& glyph, PixelSize at, Color color) {
    // Clips the glyph to the picture: placed at -3, it starts with its column 3; placed at 15 in a
    // picture 20 wide, it ends before its column 5.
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
    // The parameter hides the member, hence this->. While lines are broken the height is the upper
    // limit; afterwards it becomes the text's own, which leaves Place no free room to share out
    // vertically.
    if (style.fit == Fit::Grow) this->field.y = kTallestText;
    if (!style.isLabel || !KeepOnOneLine(text)) {
        float shrink = 1;
        BreakLines(text, shrink);
        // Shrinking stops before a pass under the limit is laid out, so the lines of the last
        // allowed size remain for CutToFit.
        while (style.fit == Fit::Shrink && !Fits() && (shrink *= kShrinkStep) >= kSmallestShrink)
            BreakLines(text, shrink);
        if (!Fits()) CutToFit();
    }
    if (style.fit == Fit::Grow) this->field.y = Extent().y;
    Place();
}

float TextLayout::CaretX(std::size_t index) const {
    const auto& characters = lines.front().characters;
    // Looks at the first line alone. An index past its end gives the right edge of the bounds,
    // which is where a caret after the last character belongs.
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
    // Must use the same margin by which Rasterise shifts the characters, or the text would be
    // drawn off its place.
    return bounds.position - Margin();
}

Bitmap TextLayout::Rasterise(float density) const {
    Bitmap picture(PixelSize(glm::ceil((bounds.size + 2 * Margin()) * density)));
    const auto stampAll = [&](Vec2 direction, bool isOutline) {
        for (const Line& line : lines) {
            for (const Placed& character : line.characters) {
                const float pixelSize = std::max(character.size * density, 1.F);
                const auto& glyph = Font::Default().Draw(character.code, static_cast<int>(std::lround(pixelSize)));
                // Position and outline offset are rounded apart, so the outline is equally thick
                // on opposite sides wherever the character falls. At 32 pixels the offset is 1.76:
                // 2 pixels straight, 1 pixel each way on a diagonal.
                const Vec2 at = glm::round((character.at + Margin()) * density) +
                                glm::round(direction * std::max(pixelSize * kOutlineWidth, 1.F));
                Stamp(picture, glyph, PixelSize(at) + glyph.offset, isOutline ? style.outline : character.color);
            }
        }
    };
    if (style.outline.a > 0) {
        // Eight shifted copies make the outline. They are all drawn before the fill, as otherwise
        // the outline of one character would cover its neighbour.
        for (float degrees = 0; degrees < 360; degrees += 45) stampAll(Transform::Turn({1, 0}, degrees), true);
    }
    stampAll({}, false);
    return picture;
}

// Takes in the raw bytes of the placed characters, so Placed has to stay plain data without
// pointers. Positions are relative to the bounds, so where the text stands in its field does not
// matter.
std::string TextLayout::PictureKey() const {
    std::string key = "text " + style.outline.Hex();
    for (const Line& line : lines)
        key.append(reinterpret_cast<const char*>(line.characters.data()), line.characters.size() * sizeof(Placed));
    return key;
}

/// Lays a label out on one line, at the largest size that fits and is not under the smallest label; false when none
/// does. Widths and heights grow in step with the size, so one measure at full size tells the size.
bool TextLayout::KeepOnOneLine(const StyledText& text) {
    BreakLines(text, 1, true);
    const Vec2 extent = Extent();
    // A text of 200 by 24 in a field of 100 by 30 gives 0.5. Extents under 1 count as 1, which
    // avoids dividing by zero for an empty text.
    const float shrink = std::min({1.F, field.x / std::max(extent.x, 1.F), field.y / std::max(extent.y, 1.F)});
    // A style already below the smallest label size is accepted at full size but not shrunk
    // further.
    if (style.size * shrink < std::min(style.size, kSmallestLabel)) return false;
    if (shrink < 1) BreakLines(text, shrink, true);
    return Fits();
}

void TextLayout::BreakLines(const StyledText& text, float shrink, bool asOneLine) {
    lines.clear();
    std::vector<Placed> paragraph;
    const auto endParagraph = [&] {
        BreakParagraph(paragraph, style.wraps && !asOneLine);
        paragraph.clear();
    };
    for (const StyledCharacter& character : std::span(text).first(std::min(text.size(), kLongestText))) {
        // The line break itself is then skipped as a control code; on one line it is dropped
        // without ending anything.
        if (character.code == '\n' && !asOneLine) endParagraph();
        if (character.code < ' ') continue;
        const float size = character.size.value_or(style.size) * shrink;
        paragraph.push_back({character.code, character.color.value_or(style.color), size,
                             (Font::Default().Advance(character.code) + style.spacing) * size});
    }
    endParagraph();
    for (Line& line : lines) {
        // The largest character sets the height; an empty line takes the base size, so blank lines
        // keep their room.
        line.height =
            line.characters.empty() ? style.size * shrink : std::ranges::max(line.characters, {}, &Placed::size).size;
    }
}

/// Adds the lines of a text between two line breaks.
void TextLayout::BreakParagraph(std::span<const Placed> paragraph, bool wraps) {
    if (style.vertical) {
        for (const Placed& character : paragraph) lines.push_back({{character}});
        // An empty paragraph still needs a line of its own.
        if (paragraph.empty()) lines.emplace_back();
        return;
    }
    std::vector<Line> laid(1);
    if (wraps) {
        laid = Wrapped(paragraph, field.x);
        // A centred block reads best even; running text keeps its lines full, as its neighbours do.
        if (style.align == Align::Center && IsRagged(laid)) laid = Balanced(paragraph, std::move(laid));
    } else {
        laid.front().characters.assign(paragraph.begin(), paragraph.end());
    }
    std::ranges::move(laid, std::back_inserter(lines));
}

std::vector<TextLayout::Line> TextLayout::Wrapped(std::span<const Placed> paragraph, float width) {
    std::vector<Line> laid(1);
    float lineWidth = 0;
    for (const Placed& next : paragraph) {
        // A character wider than the field is still put on an empty line, so each line makes
        // progress.
        if (!laid.back().characters.empty() && lineWidth + next.advance > width + kSlack) {
            Wrap(laid, next);
            // Wrap may have carried characters over, so the new line need not start at width 0.
            lineWidth = laid.back().Width();
        }
        laid.back().characters.push_back(next);
        lineWidth += next.advance;
    }
    return laid;
}

/// Starts a new line for `next`, taking along the characters that must stay with it.
void TextLayout::Wrap(std::vector<Line>& laid, const Placed& next) {
    auto& characters = laid.back().characters;
    // Walks back to the last place where a break is allowed. When "s" no longer fits after "go
    // home", `kept` falls from 7 to 3: "go " stays and "home" moves down to meet the "s".
    std::size_t kept = characters.size();
    while (kept > 0 &&
           !MayBreakBetween(characters[kept - 1].code, kept == characters.size() ? next.code : characters[kept].code))
        --kept;
    // A word that fills the whole line has no such place and is split right before `next`.
    if (kept == 0) kept = characters.size();
    Line following{{characters.begin() + static_cast<std::ptrdiff_t>(kept), characters.end()}};
    characters.resize(kept);
    laid.push_back(std::move(following));
}

/// A paragraph whose last line holds a character alone, or little more.
bool TextLayout::IsRagged(const std::vector<Line>& laid) {
    if (laid.size() < 2) return false;
    const float widest = std::ranges::max(laid, {}, &Line::Width).Width();
    return laid.back().characters.size() == 1 || laid.back().Width() < widest * kShortestLastLine;
}

/// The same number of lines in the narrowest width that holds them, so that the lines come out even.
std::vector<TextLayout::Line> TextLayout::Balanced(std::span<const Placed> paragraph, std::vector<Line> laid) {
    float total = 0;
    for (const Line& line : laid) total += line.Width();
    // No narrower width could do, as each line may hold its width plus the slack. Lines of 300,
    // 300 and 60 give a search from 219.5 to 300.
    float narrow = total / static_cast<float>(laid.size()) - kSlack;
    float wide = std::ranges::max(laid, {}, &Line::Width).Width();
    for (int step = 0; step < kBalancingSteps; ++step) {
        const float width = (narrow + wide) / 2;
        // A width counts if it needs no more lines than before. `laid` holds the best result so
        // far, so it is valid even if no try succeeds.
        if (std::vector<Line> tried = Wrapped(paragraph, width); tried.size() <= laid.size()) {
            laid = std::move(tried);
            wide = width;
        } else {
            narrow = width;
        }
    }
    return laid;
}

Vec2 TextLayout::Extent() const {
    // The loop adds leading after the last line too, so it is taken off beforehand: two lines of
    // 20 with leading 0.5 give -10 + 30 + 30 = 50.
    Vec2 extent(0, -lines.back().height * style.leading);
    for (const Line& line : lines)
        extent = {std::max(extent.x, line.Width()), extent.y + line.height * (1 + style.leading)};
    return extent;
}

bool TextLayout::Fits() const {
    return glm::all(glm::lessThanEqual(Extent(), field + kSlack));
}

void TextLayout::CutToFit() {
    // The first line stays even when it is taller than the field.
    std::size_t fitting = 1;
    for (float bottom = lines.front().height; fitting < lines.size(); ++fitting) {
        bottom += lines[fitting - 1].height * style.leading + lines[fitting].height;
        if (bottom > field.y + kSlack) break;
    }
    const bool losesLines = fitting < lines.size();
    lines.resize(fitting);
    for (Line& line : lines) {
        // The last remaining line gets an ellipsis if lines were lost, however short it is; others
        // do if they are too wide. An empty line has no character to lend the ellipsis its style.
        if (line.characters.empty() || (line.Width() <= field.x + kSlack && !(losesLines && &line == &lines.back())))
            continue;
        Placed ellipsis = line.characters.back();
        ellipsis.code = U'…';
        ellipsis.advance = Font::Default().Advance(ellipsis.code) * ellipsis.size;
        // Characters go from the end until the ellipsis fits; in a very narrow field it may be
        // left alone. The width is reduced in the body, before the character is removed.
        for (float width = line.Width(); !line.characters.empty() && width + ellipsis.advance > field.x;
             line.characters.pop_back()) {
            width -= line.characters.back().advance;
        }
        line.characters.push_back(ellipsis);
    }
}

void TextLayout::Place() {
    const Vec2 extent = Extent();
    // The free room is shared out by alignment: a text 120 wide, centred in 200, starts at 40.
    bounds = {(field - extent) * Vec2(Share(style.align), Share(style.valign)), extent};
    float top = 0;
    for (Line& line : lines) {
        float x = (extent.x - line.Width()) * Share(style.align);
        for (Placed& character : line.characters) {
            // The advance includes the spacing, so half of it goes before the character and half
            // after. Smaller characters are lowered to the line's bottom: size 20 in a line of 40
            // starts 20 down.
            character.at = {x + style.spacing * character.size / 2, top + line.height - character.size};
            x += character.advance;
        }
        top += line.height * (1 + style.leading);
    }
}

/// Strokes reach a little beyond their squares.
float TextLayout::Margin() const {
    // The tallest line sets one margin for all sides: a height of 40 gives 10.
    return std::ranges::max(lines, {}, &Line::height).height * kOverhang;
}

}  // namespace tavrelle
