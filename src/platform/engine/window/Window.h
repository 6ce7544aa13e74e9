#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/window/Input.h"

namespace tavrelle {

/// Where frames are drawn and input comes from: a real window, or memory alone.
class Window {
public:
    /// Without a size, the window is made to fit the display.
    static std::unique_ptr<Window> OpenOnDesktop(const std::string& title, std::optional<PixelSize> size);
    static std::unique_ptr<Window> OpenHeadless(PixelSize size);
    virtual ~Window() = default;

    virtual Canvas& GetCanvas() = 0;
    virtual void Resize(PixelSize size) = 0;
    virtual void Present() {}
    /// Sleeps until there is input or the time is up, and returns the input.
    virtual std::vector<InputEvent> WaitForInput(float /*seconds*/) { return {}; }
    /// Switches text input on for a field with its caret there (in pixels), or off. A field that composes takes the
    /// input method, with its candidates at the caret; one that does not takes the keys as the desktop's layout types
    /// them, and the input method stays off, so that nothing of what is typed shows outside the field. Where the
    /// layout cannot be read, that field takes the desktop's text too.
    virtual void SetTextInput(std::optional<Rect> /*caret*/, bool /*composes*/) {}

    /// Set when the system has lost the window's picture.
    bool exposed = true;
};

}  // namespace tavrelle
