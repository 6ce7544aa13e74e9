#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/pictures/SpriteSlot.h"
#include "platform/widgets/text/Align.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/TextLayout.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// A text with markup. Unless its layout says otherwise, it wraps and shrinks until it fits its field.
class TextField : public Widget {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// What the player reads: the text with its variables filled in and without markup.
    std::string PlainText() const { return Markup::ToUtf8(Content()); }
    /// Fills each "{name}" and "{name=fallback}" in this and later texts.
    void SetVar(const std::string& variable, std::string value);

    Color GetColor() const { return style.color; }
    void SetColor(Color color) { Restyle(&TextStyle::color, color); }
    void SetAlign(Align align) { Restyle(&TextStyle::align, align); }
    const TextLayout& Layout() const;

    bool SetAttribute(std::string_view key, Attribute value) override;

protected:
    virtual StyledText Content() const;
    void ContentChanged();
    void Paint(Canvas& canvas, const Placement& placement) override;
    void OnResized(Vec2 oldSize) override;

    TextStyle style;

private:
    template <class T>
    void Restyle(T TextStyle::*field, T value) {
        if (std::exchange(style.*field, value) != value) ContentChanged();
    }
    std::string WithVariables() const;

    std::string text;
    std::map<std::string, std::string> variables;
    bool hasMarkup = true;
    mutable std::optional<TextLayout> layout;
    SpriteSlot sprite;
};

}  // namespace tavrelle
