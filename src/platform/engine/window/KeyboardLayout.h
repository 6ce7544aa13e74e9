#pragma once

#include <memory>
#include <optional>
#include <string>

struct SDL_SysWMmsg;
struct SDL_Window;

namespace tavrelle {

/// What the keys of the desktop's keyboard type by the desktop's own layout: every level that Shift and AltGr reach,
/// Caps Lock, dead keys and compose, the keypad as the layout has it. It serves the fields that keep the input method
/// off, for which SDL gives no text.
class KeyboardLayout {
public:
    /// The layout of the X server that shows the window, read as this is called; none where the window is elsewhere or
    /// the server's layout cannot be read. From then on the window system's events come as SDL_SYSWMEVENT, which `Saw`
    /// is to be given.
    static std::unique_ptr<KeyboardLayout> OfX11Window(SDL_Window* window);
    virtual ~KeyboardLayout() = default;

    /// The window system's event, which SDL hands on before the key event that it makes of it.
    virtual void Saw(const SDL_SysWMmsg& message) = 0;
    /// What the key press behind SDL's next key event types, as the desktop would type it into a field that takes its
    /// text. None for a key that types nothing and one that goes on a composition: a dead key's character comes with
    /// the key that ends it.
    virtual std::optional<std::string> NextPress() = 0;
    /// What the press that `Saw` was last given types, where SDL made no key event of it: SDL knows no key at the
    /// spare keycodes to which the desktop binds, for a moment or for good, a character that the layout lacks. SDL
    /// hands on a press's key event straight after its event, so this is to be asked at each other event and once no
    /// event is left.
    virtual std::optional<std::string> PressWithoutKeyEvent() = 0;
};

}  // namespace tavrelle
