#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/system/Device.h"
#include "platform/engine/window/DisplayConnection.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/KeyboardLayout.h"
#include "platform/engine/window/Window.h"

namespace tavrelle {

namespace {

constexpr PixelSize kSmallestSize{180, 360};
constexpr int kTallestAtOpening = 1440;
constexpr float kShareOfDisplay = 0.92F;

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
            if (event.type != SDL_KEYDOWN) TypePressWithoutKeyEvent(input);
            if (event.type == SDL_QUIT) Device::Quit();
            if (event.type == SDL_WINDOWEVENT) exposed = true;
            if (event.type == SDL_SYSWMEVENT && layout) layout->Saw(*event.syswm.msg);
            if (auto translated = Translate(event)) input.push_back(std::move(*translated));
            if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
        }
        TypePressWithoutKeyEvent(input);
        return input;
    }

    void SetTextInput(std::optional<Rect> caret, bool composes) override {
        // The layout is read once a field first wants it, so that the start does not wait for it.
        if (caret && !composes && !layoutSought) {
            layoutSought = true;
            layout = KeyboardLayout::OfX11Window(window.get());
        }
        // Where the layout cannot be read, the desktop's text, even composed, beats characters of the wrong keyboard.
        typesKeys = caret && !composes && layout;
        if (!caret || typesKeys) {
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

    void TypePressWithoutKeyEvent(std::vector<InputEvent>& input) {
        std::optional<std::string> typed = layout ? layout->PressWithoutKeyEvent() : std::nullopt;
        if (typesKeys && typed) input.emplace_back(TextEvent{std::move(*typed)});
    }

    std::optional<InputEvent> Key(const SDL_Keysym& key) {
        // Each key event takes its press from the layout, so that the next one gets its own.
        std::optional<std::string> typed = layout ? layout->NextPress() : std::nullopt;
        if (auto edit = ToEditKey(key)) return edit;
        if (typesKeys && typed) return TextEvent{std::move(*typed)};
        return std::nullopt;
    }

    DisplayConnection display;
    WindowPtr window;
    RendererPtr renderer;
    std::unique_ptr<Canvas> canvas;
    Vec2 mouse{};
    /// What the keys type, where it can be read; none elsewhere, and none until a field first wants it.
    std::unique_ptr<KeyboardLayout> layout;
    bool layoutSought = false;
    /// While the input method is off for a field, the keys' characters by the layout are its text.
    bool typesKeys = false;
};

}  // namespace

std::unique_ptr<Window> Window::OpenOnDesktop(const std::string& title, std::optional<PixelSize> size) {
    return std::make_unique<DesktopWindow>(title, size);
}

}  // namespace tavrelle
