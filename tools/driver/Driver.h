#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Client.h"
#include "app/Options.h"
#include "platform/engine/Engine.h"
#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Signal.h"
#include "platform/engine/window/Input.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// Why the driver could not do what it was asked.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real client, as a rule without a window, on a stepped clock, through real touches.
///
/// A path is the objects' names from the stage down, joined by "/"; a list cell is named by its index. Names in
/// between may be left out, and the topmost visible match wins.
class Driver {
public:
    static constexpr float kFrame = 1.F / 60;

    /// Starts the game and runs it until its first screen shows. `prepare` runs before the first frame.
    explicit Driver(const Options& options, const Action& prepare = {});

    void Frame();
    void Wait(float seconds);
    /// Runs frames until no request is open, at least one.
    void Settle();

    /// Null when nothing visible matches.
    Widget* Find(std::string_view path) const;
    /// Throws when nothing visible matches.
    Widget& Get(std::string_view path) const;
    bool Sees(std::string_view path) const { return Find(path) != nullptr; }
    /// The text or caption of an object, without markup.
    std::string Text(std::string_view path) const { return TextOf(Get(path)).value_or(""); }
    static std::optional<std::string> TextOf(const Widget& widget);
    /// Every visible object, bottom first, with its whole path.
    std::vector<std::pair<std::string, Widget*>> VisibleObjects() const;

    bool CanTap(std::string_view path) const;
    /// Touches near the object's centre; throws when it is covered there.
    void Tap(std::string_view path);
    /// At design coordinates.
    void Touch(Vec2 point);
    void Drag(std::string_view path, Vec2 way) { Drag(TouchablePoint(path), way); }
    void Drag(Vec2 from, Vec2 way);
    void Type(std::string_view path, const std::string& text);
    void Send(const InputEvent& event);
    void Pointer(PointerEvent::Kind kind, Vec2 point, int id = 0);

    Bitmap Screenshot() { return client.GetEngine().Screenshot(); }
    void SaveScreenshot(const std::filesystem::path& file);
    Engine& GetEngine() { return client.GetEngine(); }

    /// The clock stands still while a request is open, so that a slow machine plays the same game as a quick one.
    bool holdsClockForRequests = true;
    /// So does it while the desktop's key store is asked: the patience of the game bounds the wait.
    bool holdsClockForKeyStore;
    /// Frames are drawn only for screenshots, unless this is set.
    bool drawsFrames = false;
    /// Raised after each frame with the real time that the game spent on it and on the input before it.
    Signal<std::chrono::nanoseconds> onFrameDone;

private:
    Vec2 TouchablePoint(std::string_view path);

    Client client;
    std::mt19937 scatter;
    std::chrono::nanoseconds spentOnInput{};
};

}  // namespace tavrelle
