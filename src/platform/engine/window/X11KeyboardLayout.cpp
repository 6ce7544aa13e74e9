#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlibint.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-x11.h>

#include "platform/engine/graphics/Sdl.h"
#include "platform/engine/window/DesktopComposeTable.h"
#include "platform/engine/window/KeyboardLayout.h"

namespace tavrelle {

namespace {

/// The eight modifiers of the X protocol, and where the X keyboard extension puts the layout group, in a key event's
/// state.
constexpr unsigned kModifierBits = 0xFF;
constexpr unsigned kGroupShift = 13;
constexpr unsigned kGroupBits = 0x3;

/// SDL hands on no text that begins with a character below the space, or with this one.
constexpr unsigned char kDelete = 0x7F;

/// A key press as the X server sent it.
struct Press {
    unsigned keycode = 0;
    unsigned state = 0;
    Time time = 0;
    unsigned long serial = 0;

    explicit Press(const XKeyEvent& event)
        : keycode(event.keycode), state(event.state), time(event.time), serial(event.serial) {}
    bool operator==(const Press&) const = default;
};

using Context = std::unique_ptr<xkb_context, SdlDeleter<xkb_context_unref>>;
using Keymap = std::unique_ptr<xkb_keymap, SdlDeleter<xkb_keymap_unref>>;
using State = std::unique_ptr<xkb_state, SdlDeleter<xkb_state_unref>>;
using ComposeState = std::unique_ptr<xkb_compose_state, SdlDeleter<xkb_compose_state_unref>>;

/// What SDL would hand on of the text as the desktop's: none for an empty one, and none for the control characters
/// that the layout gives for Ctrl with a key (Ctrl+8 gives DEL), Tab and the like.
std::optional<std::string> AsSdlTypesIt(std::string text) {
    if (text.empty()) return std::nullopt;
    const auto first = static_cast<unsigned char>(text.front());
    if (first < ' ' || first == kDelete) return std::nullopt;
    return text;
}

class X11KeyboardLayout;

/// The key presses of the display as they come from the server, before any input method of the X library takes
/// them: the library's own compose swallows the presses of a dead key and of the key after it, and SDL hands on only
/// its key events for them. The X library calls a converter for each event that it reads, with no room for data of
/// ours, so the one layout that listens is kept here.
X11KeyboardLayout* listening = nullptr;
using WireToEvent = Bool (*)(Display*, XEvent*, xEvent*);
WireToEvent convertPress = nullptr;

/// The X server's keymap, read through the keyboard extension, with the compose table of the player's locale.
class X11KeyboardLayout final : public KeyboardLayout {
public:
    X11KeyboardLayout(Display* display, Context context, Keymap keymap, std::int32_t device)
        : display(display),
          connection(XGetXCBConnection(display)),
          device(device),
          context(std::move(context)),
          keymap(std::move(keymap)),
          state(xkb_state_new(this->keymap.get())) {
        if (const DesktopComposeTable::Table table = DesktopComposeTable::Read(this->context.get()))
            compose.reset(xkb_compose_state_new(table.get(), XKB_COMPOSE_STATE_NO_FLAGS));
        listening = this;
        convertPress = XESetWireToEvent(display, KeyPress, Record);
    }
    X11KeyboardLayout(const X11KeyboardLayout&) = delete;

    ~X11KeyboardLayout() override {
        XESetWireToEvent(display, KeyPress, convertPress);
        listening = nullptr;
    }

    void Saw(const SDL_SysWMmsg& message) override {
        if (message.subsystem != SDL_SYSWM_X11) return;
        const XEvent& event = message.msg.x11.event;
        // The library's compose puts its result back as a press of no key, which a field of ours does not read.
        if (event.type == KeyPress && event.xkey.keycode != 0) Announce(Press(event.xkey));
        if (event.type == MappingNotify && event.xmapping.request == MappingKeyboard) stale = true;
    }

    std::optional<std::string> NextPress() override {
        std::optional<Press> press = std::exchange(announced, std::nullopt);
        if (!press && !unannounced.empty()) {
            press = unannounced.front();
            unannounced.pop_front();
        }
        return press ? Typed(*press) : std::nullopt;
    }

    std::optional<std::string> PressWithoutKeyEvent() override {
        const std::optional<Press> press = std::exchange(announced, std::nullopt);
        return press ? Typed(*press) : std::nullopt;
    }

private:
    /// Called by the X library as it reads, with the display locked: nothing here may call back into it.
    static Bool Record(Display* display, XEvent* event, xEvent* wire) {
        const Bool converted = convertPress(display, event, wire);
        if (converted && listening) listening->unannounced.emplace_back(event->xkey);
        return converted;
    }

    /// SDL hands on the event of a press that the library lets through just before its key event: that key event is
    /// this press, and the presses read before it have had theirs.
    void Announce(const Press& press) {
        announced = press;
        for (auto at = unannounced.begin(); at != unannounced.end(); ++at) {
            if (*at == press) {
                unannounced.erase(unannounced.begin(), std::next(at));
                return;
            }
        }
    }

    /// The player may change layout while the game runs.
    void ReadKeymap() {
        stale = false;
        Keymap fresh(xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
        if (!fresh) return;
        keymap = std::move(fresh);
        state.reset(xkb_state_new(keymap.get()));
        if (compose) xkb_compose_state_reset(compose.get());
    }

    std::optional<std::string> Typed(const Press& press) {
        if (stale) ReadKeymap();
        // The event's state is the keyboard's as the key went down: its modifiers and its layout group.
        xkb_state_update_mask(state.get(), press.state & kModifierBits, 0, 0, 0, 0,
                              (press.state >> kGroupShift) & kGroupBits);
        const xkb_keysym_t symbol = xkb_state_key_get_one_sym(state.get(), press.keycode);
        if (compose && xkb_compose_state_feed(compose.get(), symbol) == XKB_COMPOSE_FEED_ACCEPTED) {
            switch (xkb_compose_state_get_status(compose.get())) {
                case XKB_COMPOSE_COMPOSING: return std::nullopt;
                case XKB_COMPOSE_COMPOSED: {
                    std::string text = Text([this](char* buffer, std::size_t size) {
                        return xkb_compose_state_get_utf8(compose.get(), buffer, size);
                    });
                    xkb_compose_state_reset(compose.get());
                    return AsSdlTypesIt(std::move(text));
                }
                // A sequence that composes nothing types nothing, the key that ended it included.
                case XKB_COMPOSE_CANCELLED: xkb_compose_state_reset(compose.get()); return std::nullopt;
                case XKB_COMPOSE_NOTHING: break;
            }
        }
        return AsSdlTypesIt(Text([&](char* buffer, std::size_t size) {
            return xkb_state_key_get_utf8(state.get(), press.keycode, buffer, size);
        }));
    }

    /// A text of the keyboard library's, which writes it into a buffer that it is given and says how long it is.
    static std::string Text(const auto& write) {
        const int length = write(nullptr, 0);
        if (length <= 0) return {};
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        write(text.data(), text.size());
        text.pop_back();
        return text;
    }

    Display* display;
    xcb_connection_t* connection;
    std::int32_t device;
    Context context;
    Keymap keymap;
    State state;
    ComposeState compose;
    /// The presses read from the server whose key events SDL has yet to hand on, oldest first.
    std::deque<Press> unannounced;
    std::optional<Press> announced;
    bool stale = false;
};

}  // namespace

std::unique_ptr<KeyboardLayout> KeyboardLayout::OfX11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    Display* display = info.info.x11.display;
    xcb_connection_t* connection = XGetXCBConnection(display);
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return nullptr;
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (device < 0 || !context) return nullptr;
    Keymap keymap(xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) return nullptr;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return std::make_unique<X11KeyboardLayout>(display, std::move(context), std::move(keymap), device);
}

}  // namespace tavrelle
