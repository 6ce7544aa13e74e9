#pragma once

namespace tavrelle::server {

/// The characters that keep a name from being read as it is: those that draw nothing, or change how the rest is
/// drawn, and those that leave nothing to see.
class NameCharacters {
public:
    /// A control or format character (a zero-width space, a direction override, a byte-order mark), or a line or
    /// paragraph separator.
    static bool IsHidden(char32_t code);
    /// A space of any width: the ASCII controls and space, the space separators of every script, and the fillers
    /// that show as one.
    static bool IsSpace(char32_t code);
    /// Something to see by itself: neither a space nor hidden, nor a mark, a variation selector or a private-use
    /// character, which show only on another character or not at all.
    static bool DrawsOnItsOwn(char32_t code);
};

}  // namespace tavrelle::server
