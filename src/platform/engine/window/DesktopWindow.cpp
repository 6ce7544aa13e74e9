#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>
#include <utf8.h>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/system/Device.h"
#include "platform/engine/window/DisplayConnection.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/Window.h"

namespace tavrelle {

namespace {

constexpr PixelSize kSmallestSize{180, 360};
constexpr int kTallestAtOpening = 1440;
constexpr float kShareOfDisplay = 0.92F;

/// What Shift makes of the keys that are not letters, on the keyboard that Chinese players use.
constexpr std::string_view kUnshifted = "`1234567890-=[]\\;',./";
constexpr std::string_view kShifted = "~!@#$%^&*()_+{}|:\"<>?";

PixelSize SizeThatFitsDisplay() {
    SDL_Rect usable{0, 0, 0, kTallestAtOpening};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int width = std::min(static_cast<int>(static_cast<float>(usable.h) * kShareOfDisplay), kTallestAtOpening) / 2;
    return {width, 2 * width};
}

std::optional<EditKey> ToEditKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        case SDLK_v: return key.mod & KMOD_CTRL ? std::optional(EditKey::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

/// What the keypad's keys type, in SDL's order from its divide key to its point. Enter, among them, edits; the
/// figures and the point type only while Num Lock is on.
constexpr std::string_view kKeypad = "/*-+\n1234567890.";
constexpr SDL_Keycode kFirstFigure = SDLK_KP_1;
static_assert(static_cast<std::size_t>(SDLK_KP_PERIOD - SDLK_KP_DIVIDE) + 1 == kKeypad.size());

/// What a key of the keypad types; 0 for another key.
char32_t OnKeypad(const SDL_Keysym& key) {
    if (key.sym < SDLK_KP_DIVIDE || key.sym > SDLK_KP_PERIOD || key.sym == SDLK_KP_ENTER) return 0;
    if (key.sym >= kFirstFigure && !(key.mod & KMOD_NUM)) return 0;
    return static_cast<char32_t>(kKeypad[static_cast<std::size_t>(key.sym - SDLK_KP_DIVIDE)]);
}

/// What a key of the main block types, with Shift and Caps Lock as they are.
char32_t OnMainKeys(const SDL_Keysym& key) {
    const bool shifted = key.mod & KMOD_SHIFT;
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        const bool capital = shifted != static_cast<bool>(key.mod & KMOD_CAPS);
        return static_cast<char32_t>(capital ? key.sym - SDLK_a + 'A' : key.sym);
    }
    const bool isAscii = key.sym < 0x80;
    const std::size_t other = isAscii ? kUnshifted.find(static_cast<char>(key.sym)) : std::string_view::npos;
    return static_cast<char32_t>(shifted && other != std::string_view::npos ? kShifted[other] : key.sym);
}

/// The character that a key types by itself, as a field that takes no input method reads it; none for the keys that
/// type nothing or that edit.
std::optional<std::string> TypedCharacter(const SDL_Keysym& key) {
    if (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return std::nullopt;
    char32_t code = OnKeypad(key);
    // Keys other than those of the keypad are named by the character that they type, if they type one.
    if (!code && key.sym >= SDLK_SPACE && key.sym != SDLK_DELETE && !(key.sym & SDLK_SCANCODE_MASK))
        code = OnMainKeys(key);
    if (!code) return std::nullopt;
    std::string text;
    utf8::append(code, text);
    return text;
}

/// What SDL gives for a composition. `start` and `length` mark the part of it that the input method shows as
/// chosen, which ends at its cursor; with nothing marked, `start` is the cursor.
TextEvent Composition(const char* text, int start, int length) {
    TextEvent event{text, true};
    if (start >= 0) event.cursor = static_cast<std::size_t>(start) + static_cast<std::size_t>(std::max(length, 0));
    return event;
}

/// A resizable window on the desktop. The mouse is its one finger.
class DesktopWindow final : public Window {
public:
    DesktopWindow(const std::string& title, std::optional<PixelSize> wanted) {
        const PixelSize size = wanted.value_or(SizeThatFitsDisplay());
        window.reset(SdlChecked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                                 size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                                "open a window"));
        SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
        renderer.reset(SdlChecked(SDL_CreateRenderer(window.get(), -1, 0), "make a renderer"));
        canvas = std::make_unique<Canvas>(renderer.get());
        SDL_StopTextInput();
    }

    Canvas& GetCanvas() override { return *canvas; }
    void Resize(PixelSize size) override { SDL_SetWindowSize(window.get(), size.x, size.y); }

    void Present() override {
        SDL_RenderPresent(renderer.get());
        (Device::GetSettings().neverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    }

    std::vector<InputEvent> WaitForInput(float seconds) override {
        std::vector<InputEvent> input;
        SDL_Event event;
        const int milliseconds = std::max(static_cast<int>(std::ceil(seconds * 1000)), 0);
        for (int pending = SDL_WaitEventTimeout(&event, milliseconds); pending; pending = SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) Device::Quit();
            if (event.type == SDL_WINDOWEVENT) exposed = true;
            if (auto translated = Translate(event)) input.push_back(std::move(*translated));
            if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
        }
        return input;
    }

    void SetTextInput(std::optional<Rect> caret, bool composes) override {
        typesKeys = caret && !composes;
        if (!caret || !composes) {
            if (SDL_IsTextInputActive()) SDL_StopTextInput();
            return;
        }
        const PixelSize at(caret->position / PixelsPerPoint()), size(caret->size / PixelsPerPoint());
        const SDL_Rect rect{at.x, at.y, size.x, size.y};
        SDL_SetTextInputRect(&rect);
        if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    }

private:
    Vec2 PixelsPerPoint() const {
        PixelSize points{};
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        return Vec2(canvas->Size()) / Vec2(points);
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) {
        using enum PointerEvent::Kind;
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                mouse = Vec2(event.button.x, event.button.y) * PixelsPerPoint();
                return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, mouse};
            case SDL_MOUSEMOTION:
                mouse = Vec2(event.motion.x, event.motion.y) * PixelsPerPoint();
                return PointerEvent{Move, mouse};
            case SDL_MOUSEWHEEL: return WheelEvent{mouse, event.wheel.preciseY};
            case SDL_TEXTINPUT: return TextEvent{event.text.text};
            case SDL_TEXTEDITING: return Composition(event.edit.text, event.edit.start, event.edit.length);
            case SDL_TEXTEDITING_EXT: return Composition(event.editExt.text, event.editExt.start, event.editExt.length);
            case SDL_KEYDOWN: return Key(event.key.keysym);
            default: return std::nullopt;
        }
    }

    std::optional<InputEvent> Key(const SDL_Keysym& key) const {
        if (auto edit = ToEditKey(key)) return edit;
        if (!typesKeys) return std::nullopt;
        if (auto typed = TypedCharacter(key)) return TextEvent{std::move(*typed)};
        return std::nullopt;
    }

    DisplayConnection display;
    WindowPtr window;
    RendererPtr renderer;
    std::unique_ptr<Canvas> canvas;
    Vec2 mouse{};
    /// While the input method is off for a field, the keys' characters are its text.
    bool typesKeys = false;
};

}  // namespace

std::unique_ptr<Window> Window::OpenOnDesktop(const std::string& title, std::optional<PixelSize> size) {
    return std::make_unique<DesktopWindow>(title, size);
}

}  // namespace tavrelle
