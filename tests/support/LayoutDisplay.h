#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace tavrelle {

/// An X server of the test's own, whose keyboard layout the test sets as a player does, and whose keys it presses as
/// a physical keyboard sends them: by their places on the keyboard, through the server's extension for tests. Its
/// display is set in the environment for as long as it runs.
class LayoutDisplay {
public:
    LayoutDisplay();
    LayoutDisplay(const LayoutDisplay&) = delete;
    ~LayoutDisplay();

    /// Why the server did not start; none once it runs.
    const std::optional<std::string>& Absence() const { return absence; }

    /// As `setxkbmap` sets it.
    void SetLayout(const std::string& layout, const std::string& variant, const std::string& options);
    /// Gives the keyboard to the window that shows; the server has no window manager to do it.
    void FocusTheWindow() const;
    /// Presses keys named by their places as the keyboard extension names them ("AE01" for the key of 1, "LFSH" for
    /// the left Shift) or by their keycodes ("8"), one stroke after another, separated by spaces; "RALT+AD01" holds
    /// the first key down while it presses the second. "{é}" types a character as an auto-typer types one that the
    /// layout lacks: bound to a spare keycode for a moment and pressed there, then unbound once `taken` has returned,
    /// which is to wait until the window has had the press.
    void Press(std::string_view strokes, const std::function<void()>& taken = {}) const;
    /// Binds a character to a keycode for as long as the layout stays, as `xmodmap -e 'keycode 8 = eacute'` does.
    void Bind(unsigned keycode, std::string_view character) const;

private:
    bool StartOn(int number);
    unsigned KeyCode(std::string_view name) const;
    void Key(std::string_view name, bool down) const;
    /// The first keycode to which the layout binds nothing, as an auto-typer picks one.
    unsigned SpareKeyCode() const;
    void TypeOnSpareKey(std::string_view character, const std::function<void()>& taken) const;

    pid_t server = 0;
    std::string name;
    std::optional<std::string> previousDisplay;
    /// The test's own connection, as Xlib's `Display`.
    void* connection = nullptr;
    std::optional<std::string> absence;
};

}  // namespace tavrelle
