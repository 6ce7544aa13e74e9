#include "support/LayoutDisplay.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utf8.h>

namespace tavrelle {

namespace {

using namespace std::chrono_literals;

/// Where the keysyms of the characters beyond ISO 8859-1 begin.
constexpr char32_t kFirstBeyondLatin1 = 0x100;
constexpr KeySym kUnicodeKeySyms = 0x01000000;
/// The display numbers that the tests take, far from a desktop's own.
constexpr int kFirstDisplay = 290;
constexpr int kDisplays = 10;
/// Long enough for a loaded machine to start an X server.
constexpr auto kStartsWithin = 20s;
constexpr const char* kServer = "Xtigervnc";
/// The server reads the layout from setxkbmap, as a desktop's does; a virtual frame buffer of the X.Org server
/// ignores it.
constexpr const char* kSetLayout = "setxkbmap";

Display* Connection(void* connection) {
    return static_cast<Display*>(connection);
}

/// A program of the system, with its output thrown away; none when it cannot start, and errno says why.
std::optional<pid_t> Run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) return pid;
    errno = error;
    return std::nullopt;
}

enum class Told { Line, End, Nothing };

/// What came through the pipe within that time: a whole line, or its end, as when the program at its other end
/// ends. The pipe stays open until the line has come whole, since a writer may end when it cannot write the rest.
Told Hear(int pipe, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (char byte = 0; byte != '\n';) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd waiting{pipe, POLLIN, 0};
        const int ready = poll(&waiting, 1, static_cast<int>(std::max(left.count(), 0L)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return Told::Nothing;
        if (read(pipe, &byte, 1) != 1) return Told::End;
    }
    return Told::Line;
}

/// Whether the program has ended, and waits for it when asked to.
bool Ended(pid_t pid, bool wait, int* status = nullptr) {
    int ignored = 0;
    return waitpid(pid, status ? status : &ignored, wait ? 0 : WNOHANG) == pid;
}

}  // namespace

LayoutDisplay::LayoutDisplay() {
    for (int number = kFirstDisplay; number < kFirstDisplay + kDisplays; ++number) {
        if (std::filesystem::exists(fmt::format("/tmp/.X{}-lock", number))) continue;
        if (StartOn(number) || absence) break;
    }
    if (!connection && !absence)
        absence = fmt::format("no display from :{} to :{} is free", kFirstDisplay, kFirstDisplay + kDisplays - 1);
    if (absence) return;
    if (const char* display = std::getenv("DISPLAY")) previousDisplay = display;
    setenv("DISPLAY", name.c_str(), 1);
}

LayoutDisplay::~LayoutDisplay() {
    if (connection) XCloseDisplay(Connection(connection));
    if (server) {
        kill(server, SIGTERM);
        Ended(server, true);
    }
    if (absence) return;
    previousDisplay ? setenv("DISPLAY", previousDisplay->c_str(), 1) : unsetenv("DISPLAY");
}

/// False when that display was taken meanwhile; the absence is set when the server cannot start at all.
bool LayoutDisplay::StartOn(int number) {
    name = fmt::format(":{}", number);
    std::array<int, 2> ready{};
    if (pipe2(ready.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    // The server writes its display's number there once it takes connections, so the server keeps that end.
    fcntl(ready[1], F_SETFD, 0);
    const std::optional<pid_t> started = Run({kServer, name, "-displayfd", std::to_string(ready[1]), "-SecurityTypes",
                                              "None", "-rfbport", "-1", "-nolisten", "tcp", "-geometry", "1280x1200"});
    const int why = errno;
    close(ready[1]);
    const Told told = started ? Hear(ready[0], kStartsWithin) : Told::End;
    close(ready[0]);
    if (!started) {
        absence = fmt::format("{} cannot start: {} (the tests' packages bring it)", kServer, std::strerror(why));
        return false;
    }
    if (told == Told::Line) connection = XOpenDisplay(name.c_str());
    if (connection) {
        server = *started;
        return true;
    }
    // A server that ends before it is ready found the display taken; one that says nothing hangs.
    if (told != Told::End) kill(*started, SIGKILL);
    Ended(*started, true);
    if (told != Told::End)
        absence = fmt::format("{} did not start on {} within {} s", kServer, name, kStartsWithin.count());
    return false;
}

void LayoutDisplay::SetLayout(const std::string& layout, const std::string& variant, const std::string& options) {
    // An empty option first clears those of the layout before.
    const std::optional<pid_t> setting =
        Run({kSetLayout, "-display", name, "-layout", layout, "-variant", variant, "-option", "", "-option", options});
    int status = 0;
    if (!setting || !Ended(*setting, true, &status) || status != 0)
        throw std::runtime_error(fmt::format("{} could not set the layout {}({})", kSetLayout, layout, variant));
}

void LayoutDisplay::FocusTheWindow() const {
    Display* display = Connection(connection);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned index = 0; index < count; ++index) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[index], &attributes) && attributes.map_state == IsViewable)
            XSetInputFocus(display, children[index], RevertToPointerRoot, CurrentTime);
    }
    XFree(children);
    XSync(display, False);
}

void LayoutDisplay::Press(std::string_view strokes, const std::function<void()>& taken) const {
    for (std::string_view rest = strokes; !rest.empty();) {
        const std::string_view stroke = rest.substr(0, rest.find(' '));
        rest.remove_prefix(std::min(rest.size(), stroke.size() + 1));
        if (stroke.starts_with('{') && stroke.ends_with('}')) {
            TypeOnSpareKey(stroke.substr(1, stroke.size() - 2), taken);
            continue;
        }
        const std::size_t plus = stroke.find('+');
        const std::string_view held = plus == std::string_view::npos ? "" : stroke.substr(0, plus);
        const std::string_view key = stroke.substr(plus == std::string_view::npos ? 0 : plus + 1);
        if (!held.empty()) Key(held, true);
        Key(key, true);
        Key(key, false);
        if (!held.empty()) Key(held, false);
    }
    XSync(Connection(connection), False);
}

void LayoutDisplay::Bind(unsigned keycode, std::string_view character) const {
    const auto text = std::string(character);
    const char32_t code = utf8::peek_next(text.begin(), text.end());
    // The keysyms of the characters of ISO 8859-1 are their codes; those of the others are their codes in a range of
    // their own.
    KeySym symbol = code < kFirstBeyondLatin1 ? code : kUnicodeKeySyms | code;
    XChangeKeyboardMapping(Connection(connection), static_cast<int>(keycode), 1, &symbol, 1);
    XSync(Connection(connection), False);
}

unsigned LayoutDisplay::SpareKeyCode() const {
    Display* display = Connection(connection);
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(display, &first, &last);
    KeySym* symbols = XGetKeyboardMapping(display, static_cast<::KeyCode>(first), last - first + 1, &perKey);
    unsigned spare = 0;
    for (int code = first; code <= last && !spare; ++code) {
        const KeySym* own = symbols + static_cast<std::ptrdiff_t>((code - first) * perKey);
        if (std::all_of(own, own + perKey, [](KeySym symbol) { return symbol == NoSymbol; }))
            spare = static_cast<unsigned>(code);
    }
    XFree(symbols);
    if (!spare) throw std::runtime_error("the keyboard has no spare keycode");
    return spare;
}

void LayoutDisplay::TypeOnSpareKey(std::string_view character, const std::function<void()>& taken) const {
    const unsigned spare = SpareKeyCode();
    Bind(spare, character);
    Display* display = Connection(connection);
    XTestFakeKeyEvent(display, spare, True, CurrentTime);
    XTestFakeKeyEvent(display, spare, False, CurrentTime);
    XSync(display, False);
    if (taken) taken();
    KeySym nothing = NoSymbol;
    XChangeKeyboardMapping(display, static_cast<int>(spare), 1, &nothing, 1);
    XSync(display, False);
}

unsigned LayoutDisplay::KeyCode(std::string_view keyName) const {
    unsigned keycode = 0;
    if (std::from_chars(keyName.data(), keyName.data() + keyName.size(), keycode).ptr ==
        keyName.data() + keyName.size())
        return keycode;
    Display* display = Connection(connection);
    XkbDescPtr keyboard = XkbGetMap(display, 0, XkbUseCoreKbd);
    unsigned found = 0;
    if (keyboard && XkbGetNames(display, XkbKeyNamesMask, keyboard) == Success) {
        for (int code = keyboard->min_key_code; code <= keyboard->max_key_code && !found; ++code) {
            const char* place = keyboard->names->keys[code].name;
            if (std::string_view(place, strnlen(place, XkbKeyNameLength)) == keyName) found = code;
        }
    }
    if (keyboard) XkbFreeKeyboard(keyboard, 0, True);
    if (!found) throw std::runtime_error(fmt::format("the keyboard has no key {}", keyName));
    return found;
}

void LayoutDisplay::Key(std::string_view keyName, bool down) const {
    XTestFakeKeyEvent(Connection(connection), KeyCode(keyName), down ? True : False, CurrentTime);
}

}  // namespace tavrelle
