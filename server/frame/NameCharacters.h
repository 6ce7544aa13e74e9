#pragma once

namespace tavrelle::server {

/// The characters that keep a name from being read as it is: those that draw nothing, or change how the rest is
/// drawn, and those that leave nothing to see.
class NameCharacters {
public:
    /// A control or format character (a zero-width space, a direction override, a byte-order mark), or a line or
    /// paragraph separator.
    static bool IsHidden(char32_t code);
    /// White space, or a filler that draws nothing on its own.
    static bool IsBlank(char32_t code);
};

}  // namespace tavrelle::server
