#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include <SDL.h>

namespace tavrelle {

/// The events that SDL puts in a real window's queue for what a pinyin input method on the desktop says, made as SDL
/// makes them: a composition shows the part before the cursor marked, and a text that does not fit one event goes
/// in several, or whole in the extended event when the game has asked for that.
class DesktopInputMethod {
public:
    /// The input method's composition, with its cursor between the two parts; both empty when it ends.
    static void Compose(std::string_view beforeCursor, std::string_view afterCursor = "") {
        const std::string text = std::string(beforeCursor) + std::string(afterCursor);
        if (text.empty()) return Editing("", 0, 0);
        if (SDL_GetHintBoolean(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, SDL_FALSE))
            return Editing(text, 0, Characters(beforeCursor));
        int start = 0;
        for (std::string_view rest = text; !rest.empty();) {
            const std::string_view piece = rest.substr(0, PieceLength(rest));
            Editing(std::string(piece), start, Characters(piece));
            start += Characters(piece);
            rest.remove_prefix(piece.size());
        }
    }

    /// What the input method commits.
    static void Commit(std::string_view text) {
        if (!SDL_IsTextInputActive()) return;
        for (std::string_view rest = text; !rest.empty();) {
            SDL_Event event{};
            event.text.type = SDL_TEXTINPUT;
            rest.copy(event.text.text, PieceLength(rest));
            rest.remove_prefix(PieceLength(rest));
            SDL_PushEvent(&event);
        }
    }

    /// A key that the input method lets through, or that comes while text input is off: pressed and let go.
    static void Key(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.key.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym = {SDL_GetScancodeFromKey(key), key, modifiers, 0};
            SDL_PushEvent(&event);
        }
    }

private:
    static constexpr std::size_t kLongestPiece = sizeof(SDL_TextEditingEvent::text) - 1;

    static void Editing(const std::string& text, int start, int length) {
        if (SDL_GetEventState(SDL_TEXTEDITING) != SDL_ENABLE) return;
        SDL_Event event{};
        if (text.size() > kLongestPiece) {
            event.editExt = {SDL_TEXTEDITING_EXT, 0, 0, SDL_strdup(text.c_str()), start, length};
        } else {
            event.edit.type = SDL_TEXTEDITING;
            event.edit.start = start;
            event.edit.length = length;
            text.copy(event.edit.text, text.size());
        }
        SDL_PushEvent(&event);
    }

    /// As much of the text as one event holds, without cutting a character.
    static std::size_t PieceLength(std::string_view text) {
        std::size_t length = std::min(text.size(), kLongestPiece);
        while (length < text.size() && IsContinuation(text[length])) --length;
        return length;
    }

    static bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

    static int Characters(std::string_view text) {
        int count = 0;
        for (const char byte : text) count += IsContinuation(byte) ? 0 : 1;
        return count;
    }
};

}  // namespace tavrelle
