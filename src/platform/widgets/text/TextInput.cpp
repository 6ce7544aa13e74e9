/*
 * Edits a text by a caret that counts characters, not bytes. Typing, pasting, keys and touches all
 * come together in Edited, which sets caret and text and reports the caret's place to the window.
 * Text that is still being composed is kept apart from the stored text: Content merges it in at
 * the caret for display, and Insert stores it once it is final.
 */
#include "platform/widgets/text/TextInput.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/system/Device.h"
#include "platform/widgets/tree/Stage.h"

namespace tavrelle {

namespace {

constexpr float kCaretWidth = 3;
constexpr char32_t kPasswordMark = U'*';

}  // namespace

TextInput::TextInput() {
    touchable = true;
    style.wraps = false;
    // A touch puts the caret at the nearest gap between characters.
    onTouchBegin.Add([this](const PointerEvent& event) { PlaceCaret(event.position); });
}

bool TextInput::SetAttribute(std::string_view key, Attribute value) {
    if (key == "prompt") {
        prompt = value.Text();
    } else if (key == "promptColor") {
        promptColor = value.Colour();
    } else if (key == "password") {
        isPassword = value.Bool();
    } else if (key == "maxLength") {
        maxLength = static_cast<std::size_t>(value.Int());
    } else {
        return TextField::SetAttribute(key, value);
    }
    return true;
}

void TextInput::SetFocused(bool value) {
    focused = value;
    // An unfinished composition is dropped, not stored, when the focus changes either way.
    composition.clear();
    compositionCursor = 0;
    ContentChanged();
    if (!focused) Engine::Current().GetWindow().SetTextInput(std::nullopt, false);
}

void TextInput::Type(const TextEvent& event) {
    if (!event.composing) {
        composition.clear();
        compositionCursor = 0;
        return Insert(event.text);
    }
    // A hidden text takes no composition; what an input method still sends as it goes off is dropped.
    if (isPassword) return;
    composition = Markup::Literal(event.text);
    // Without a cursor from the input method the caret goes to the end of the composition; one
    // beyond the end is pulled back.
    compositionCursor = std::min(event.cursor.value_or(composition.size()), composition.size());
    ContentChanged();
    FollowCaret();
}

void TextInput::Edit(EditKey key) {
    // While composing, the keys belong to the input method.
    if (!composition.empty()) return;
    StyledText characters = Markup::Literal(Text());
    // The index is unsigned, so stepping left from 0 has to stop at 0 rather than wrap around.
    const std::size_t at = Caret(), before = at > 0 ? at - 1 : 0;
    const auto erase = [&](std::size_t index) {
        characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(index));
    };
    switch (key) {
        case EditKey::Left: return Edited(characters, before);
        // One past the end is fine here, since Edited limits the caret to the text.
        case EditKey::Right: return Edited(characters, at + 1);
        case EditKey::Home: return Edited(characters, 0);
        case EditKey::End: return Edited(characters, characters.size());
        case EditKey::Backspace:
            if (at > 0) erase(before);
            return Edited(characters, before);
        case EditKey::Delete:
            if (at < characters.size()) erase(at);
            return Edited(characters, at);
        // Goes through Insert, so the clipboard meets the same filter and length limit as typing.
        case EditKey::Paste: return Insert(Device::Clipboard());
        case EditKey::Enter: return onSubmit();
    }
}

StyledText TextInput::Content() const {
    StyledText shown = Markup::Literal(Text());
    shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(Caret()), composition.begin(), composition.end());
    // One mark per character keeps the caret's indexes valid for the hidden text.
    if (isPassword) std::ranges::fill(shown, StyledCharacter{kPasswordMark});
    // The prompt stands in only while there is neither text nor composition.
    if (!shown.empty()) return shown;
    shown = Markup::Literal(prompt);
    for (StyledCharacter& character : shown) character.color = promptColor;
    return shown;
}

void TextInput::Paint(Canvas& canvas, const Placement& placement) {
    TextField::Paint(canvas, placement);
    if (!focused) return;
    const Rect start = CaretRect(Caret()), end = CaretRect(Caret() + composition.size());
    canvas.Fill(DrawnCaret(), style.color, placement);
    // Underlines the composition; without one, both ends coincide and the width is 0.
    canvas.Fill({{start.position.x, start.End().y}, {end.position.x - start.position.x, kCaretWidth}}, style.color,
                placement);
}

void TextInput::Insert(std::string_view typed) {
    StyledText characters = Markup::Literal(Text()), added = Markup::Literal(typed);
    // Control codes go, line breaks among them, so a pasted text stays on one line.
    std::erase_if(added, [](const StyledCharacter& character) { return character.code < ' '; });
    // With a limit of 64 and 60 characters present, 4 more fit. The inner min makes the room 0
    // when the text is already over the limit, where the subtraction would wrap.
    added.resize(std::min(added.size(), maxLength - std::min(maxLength, characters.size())));
    const std::size_t at = Caret();
    characters.insert(characters.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    Edited(characters, at + added.size());
}

void TextInput::PlaceCaret(Vec2 pointInRoot) {
    const StyledText characters = Markup::Literal(Text());
    const float x = RootToLocal(pointInRoot).x;
    // Passes each character whose middle lies left of the point: with edges at 0, 20 and 40, a
    // touch at 25 gives index 1.
    std::size_t index = 0;
    while (index < characters.size() && (Layout().CaretX(index) + Layout().CaretX(index + 1)) / 2 < x) ++index;
    Edited(characters, index);
}

void TextInput::Edited(const StyledText& characters, std::size_t newCaret) {
    // Set before the text, because SetText may lay out anew and Content reads the caret.
    caret = std::min(newCaret, characters.size());
    SetText(Markup::ToUtf8(characters));
    // SetText does nothing for an equal text, yet the caret may have moved or a composition may
    // have ended, and both need a repaint.
    ContentChanged();
    FollowCaret();
}

Rect TextInput::DrawnCaret() const {
    return CaretRect(Caret() + compositionCursor);
}

void TextInput::FollowCaret() {
    const Rect rect = DrawnCaret();
    // Both corners are converted and then subtracted, so the size comes out in pixels as well.
    const Vec2 top = Stage::Root().ToPixels(LocalToRoot(rect.position));
    Engine::Current().GetWindow().SetTextInput(Rect{top, Stage::Root().ToPixels(LocalToRoot(rect.End())) - top},
                                               !isPassword);
}

/// The program may have shortened the text since the caret last moved.
std::size_t TextInput::Caret() const {
    return std::min(caret, Markup::Literal(Text()).size());
}

Rect TextInput::CaretRect(std::size_t index) const {
    const Rect line = Layout().Bounds();
    // Takes the height of the whole text, which is that of its line as long as nothing wraps.
    return {{Layout().CaretX(index), line.position.y}, {kCaretWidth, line.size.y}};
}

}  // namespace tavrelle
