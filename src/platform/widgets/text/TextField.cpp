/*
 * Shows a styled text through two caches: the layout, built on first need, and the sprite drawn
 * from it. Setters for text, variables and style end in ContentChanged, which empties both.
 * Content supplies the characters and can be overridden, so a subclass may show something other
 * than the stored text.
 */
#include "platform/widgets/text/TextField.h"

namespace tavrelle {

void TextField::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    ContentChanged();
}

void TextField::SetVar(const std::string& variable, std::string value) {
    variables[variable] = std::move(value);
    ContentChanged();
}

const TextLayout& TextField::Layout() const {
    // Built from Content at the present size, and kept until ContentChanged resets it.
    if (!layout) layout.emplace(Content(), style, Size());
    return *layout;
}

bool TextField::SetAttribute(std::string_view key, Attribute value) {
    if (key == "text") {
        SetText(value.Text());
    } else if (key == "fontSize") {
        Restyle(&TextStyle::size, value.Float());
    } else if (key == "color") {
        SetColor(value.Colour());
    } else if (key == "outline") {
        Restyle(&TextStyle::outline, value.Colour());
    } else if (key == "align") {
        SetAlign(value.Choice<Align>());
    } else if (key == "valign") {
        Restyle(&TextStyle::valign, value.Choice<VAlign>());
    } else if (key == "leading") {
        Restyle(&TextStyle::leading, value.Float());
    } else if (key == "spacing") {
        Restyle(&TextStyle::spacing, value.Float());
    } else if (key == "fit") {
        Restyle(&TextStyle::fit, value.Choice<Fit>());
    } else if (key == "wrap") {
        Restyle(&TextStyle::wraps, value.Bool());
    } else if (key == "vertical") {
        Restyle(&TextStyle::vertical, value.Bool());
    } else if (key == "label") {
        Restyle(&TextStyle::isLabel, value.Bool());
    } else if (key == "markup") {
        hasMarkup = value.Bool();
    } else {
        return Widget::SetAttribute(key, value);
    }
    return true;
}

StyledText TextField::Content() const {
    // Variables go in before the tags are read, so markup inside a value takes effect; a value
    // meant to show its brackets goes through Markup::Escape first. Without markup, braces stay as
    // they are too.
    return hasMarkup ? Markup::Parse(WithVariables()) : Markup::Literal(text);
}

void TextField::ContentChanged() {
    layout.reset();
    sprite.Clear();
    Invalidate();
    // The layout must be reset before this, or the old height would be measured. OnResized ignores
    // a change of height alone in this mode, which keeps the two from calling each other without
    // end.
    if (style.fit == Fit::Grow) SetSize({Width(), Layout().Bounds().size.y});
}

void TextField::Paint(Canvas& canvas, const Placement& placement) {
    const TextLayout& laidOut = Layout();
    if (laidOut.Bounds().IsEmpty()) return;
    const auto picture = sprite.Get(
        canvas, placement.density, [&] { return laidOut.PictureKey(); },
        [&] { return laidOut.Rasterise(placement.density); });
    // The picture is larger than the text by a margin, so it starts at its own origin rather than
    // at the bounds.
    canvas.Draw(*picture, placement, laidOut.PictureOrigin());
}

void TextField::OnResized(Vec2 oldSize) {
    if (style.fit != Fit::Grow || oldSize.x != Width()) ContentChanged();
}

std::string TextField::WithVariables() const {
    std::string filled = text;
    // Values go in by order of name, so a value may hold the placeholder of a later name and have
    // it filled.
    for (const auto& [variable, value] : variables) {
        const std::string opening = "{" + variable;
        for (auto start = filled.find(opening); start != filled.npos; start = filled.find(opening, start)) {
            const auto afterName = start + opening.size(), end = filled.find('}', afterName);
            if (end == filled.npos) break;
            // With `name` set to Ann, "Hi {name=you}!" has start 3, afterName 8 and end 12; ten
            // characters are replaced and "Hi Ann!" remains. "{names}" is another name and is left
            // alone.
            const bool isVariable = end == afterName || filled[afterName] == '=';
            if (isVariable) filled.replace(start, end + 1 - start, value);
            // Stepping over the inserted value keeps one that contains its own placeholder from
            // being filled forever.
            start += isVariable ? value.size() : 1;
        }
    }
    return filled;
}

}  // namespace tavrelle
