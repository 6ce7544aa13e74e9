#pragma once

#include <chrono>

namespace tavrelle {

/// The window system's connection to the desktop's display, for as long as the object lives. The game makes one
/// before anything else, so that a game that cannot be seen touches nothing; its window holds one too.
class DisplayConnection {
public:
    /// How long a display may stay silent before the game gives up on it.
    static constexpr std::chrono::seconds kPatience{5};

    /// Throws, in one line that names the display, when no desktop can be reached; ends the process with such a line
    /// when the display does not answer in time.
    DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    ~DisplayConnection();
};

}  // namespace tavrelle
