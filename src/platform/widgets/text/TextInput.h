#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Signal.h"
#include "platform/engine/window/Input.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/TextField.h"

namespace tavrelle {

/// One line that the player types into, also through an input method, except when it hides what is typed.
class TextInput final : public TextField {
public:
    TextInput();

    Signal<> onSubmit;

    bool SetAttribute(std::string_view key, Attribute value) override;
    /// Where the caret is drawn, in the field: within a composition, where the input method's cursor stands.
    Rect DrawnCaret() const;

private:
    friend class Stage;
    void SetFocused(bool value);
    void Type(const TextEvent& event);
    void Edit(EditKey key);

    StyledText Content() const override;
    void Paint(Canvas& canvas, const Placement& placement) override;
    void Insert(std::string_view typed);
    void PlaceCaret(Vec2 pointInRoot);
    void Edited(const StyledText& characters, std::size_t newCaret);
    /// Keeps the input method's candidates at the caret.
    void FollowCaret();
    std::size_t Caret() const;
    Rect CaretRect(std::size_t index) const;

    std::string prompt;
    Color promptColor = Color::White();
    bool isPassword = false;
    std::size_t maxLength = 64;
    std::size_t caret = 0;
    StyledText composition;
    std::size_t compositionCursor = 0;
    bool focused = false;
};

}  // namespace tavrelle
