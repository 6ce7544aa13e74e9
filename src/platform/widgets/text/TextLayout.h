#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/text/Align.h"
#include "platform/widgets/text/Markup.h"

namespace tavrelle {

/// What a text does when it is too long for its field.
enum class Fit { Shrink, Cut, Grow };
BOOST_DESCRIBE_ENUM(Fit, Shrink, Cut, Grow)

struct TextStyle {
    float size = 36;
    Color color = Color::White();
    /// A dark rim that keeps a text readable on any ground; transparent for none.
    Color outline;
    /// Extra room between lines and between characters, as shares of the size.
    float leading = 0.3F;
    float spacing = 0;
    Align align = Align::Left;
    VAlign valign = VAlign::Middle;
    Fit fit = Fit::Shrink;
    bool wraps = true;
    /// One character to a line.
    bool vertical = false;
    /// A name rather than running text: its type shrinks, down to the smallest that is read, to keep it on one line,
    /// and only then does it break, where its line breaks say.
    bool isLabel = false;
    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed in a field. The result does not depend on the scale that it is drawn at.
class TextLayout {
public:
    /// The smallest type that a label shrinks to, in the stage's units.
    static constexpr float kSmallestLabel = 24;

    TextLayout(const StyledText& text, const TextStyle& style, Vec2 field);

    /// Where the text lies in the field.
    Rect Bounds() const { return bounds; }
    /// Where the caret stands before the character at `index`, in a text of one line.
    float CaretX(std::size_t index) const;
    std::vector<std::string> Lines() const;

    /// Where the picture made by `Rasterise` belongs in the field.
    Vec2 PictureOrigin() const;
    Bitmap Rasterise(float density) const;
    /// Equal for two layouts exactly when their pictures are.
    std::string PictureKey() const;

private:
    struct Placed {
        char32_t code = 0;
        Color color;
        float size = 0;
        float advance = 0;
        /// Relative to the bounds.
        Vec2 at{};
    };
    struct Line {
        std::vector<Placed> characters;
        float height = 0;
        float Width() const;
    };

    bool KeepOnOneLine(const StyledText& text);
    void BreakLines(const StyledText& text, float shrink, bool asOneLine = false);
    void BreakParagraph(std::span<const Placed> paragraph, bool wraps);
    static std::vector<Line> Wrapped(std::span<const Placed> paragraph, float width);
    static void Wrap(std::vector<Line>& laid, const Placed& next);
    static bool IsRagged(const std::vector<Line>& laid);
    static std::vector<Line> Balanced(std::span<const Placed> paragraph, std::vector<Line> laid);
    Vec2 Extent() const;
    bool Fits() const;
    void CutToFit();
    void Place();
    float Margin() const;

    TextStyle style;
    Vec2 field;
    std::vector<Line> lines;
    Rect bounds;
};

}  // namespace tavrelle
