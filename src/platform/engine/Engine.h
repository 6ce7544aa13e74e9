#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/graphics/Bitmap.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Signal.h"
#include "platform/engine/window/Display.h"
#include "platform/engine/window/Input.h"
#include "platform/engine/window/Window.h"

namespace tavrelle {

class DataFolderLock;
class DisplayConnection;

/// One run of the game: the window, the frame loop, and the lifetime of all static state. One exists at a time.
class Engine {
public:
    struct Options {
        std::string title;
        std::filesystem::path resourceFolder;
        std::filesystem::path dataFolder;
        /// Software drawing into memory, no sound, nothing of the desktop.
        bool headless = false;
        std::optional<PixelSize> windowSize;
        /// Keeps secret keys in the desktop's key store also without a window, which always does.
        bool keyStoreWhenHeadless = false;
    };

    explicit Engine(const Options& options);
    Engine(const Engine&) = delete;
    ~Engine();
    static Engine& Current();

    /// Runs frames in real time until the game quits, and returns its exit code.
    int Run();
    /// Moves the game on by one frame, without drawing.
    void Update(float seconds);
    /// Draws the frame when anything has changed since the last one; returns whether it did.
    bool DrawIfChanged();
    void EndFrame();
    void Handle(const InputEvent& event);
    /// Draws the frame and returns its pixels.
    Bitmap Screenshot();

    Window& GetWindow() { return *window; }
    void SetDisplay(Display* newDisplay);

    /// Raised in each frame between the behaviours' ticks and their late ticks.
    Signal<> onUpdate;
    /// Raised with the input that the display did not take.
    Signal<const InputEvent&> onUnhandledInput;
    /// Raised after a frame has been put on the screen.
    Signal<> onPresented;
    /// Raised as the game ends, while all is still there: the last chance to keep what could not be kept before.
    Signal<> onEnding;

private:
    /// Ends the run's static state, also when the constructor throws.
    struct RunScope {
        ~RunScope();
    };

    void FollowWindowSize();
    void Draw();

    // Declared first, to be let go last.
    std::unique_ptr<DisplayConnection> displayConnection;
    std::unique_ptr<DataFolderLock> dataFolderLock;
    std::unique_ptr<Window> window;
    Display* display = nullptr;
    PixelSize windowSize{};
    RunScope runScope;
};

}  // namespace tavrelle
