#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/Mixer.h"
#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Color.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/run/Time.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/system/DataFolderLock.h"
#include "platform/engine/system/Device.h"
#include "platform/engine/system/EndSignals.h"
#include "platform/engine/system/Preferences.h"
#include "platform/engine/web/Web.h"
#include "platform/engine/window/DisplayConnection.h"

namespace tavrelle {

namespace {

constexpr PixelSize kHeadlessSize{540, 1080};
constexpr Color kLetterbox = Color::Rgb(0x05070C);
/// After a stall the game goes on from where it was, instead of leaping.
constexpr float kLongestFrame = 1.F / 3;
/// Start-up takes a few frames before it first draws; a start that draws nothing is paced after these.
constexpr int kMostUnpacedFrames = 10;
/// A game ended by a signal exits as a shell reports a program that the signal killed.
constexpr int kSignalledExit = 128;

Engine* current = nullptr;

}  // namespace

Engine::Engine(const Options& options) {
    if (current) throw std::logic_error("an engine is running already");
    // A game that cannot be seen, or that another copy of the game is playing, leaves the data folder as it was.
    if (!options.headless) displayConnection = std::make_unique<DisplayConnection>();
    dataFolderLock = std::make_unique<DataFolderLock>(options.dataFolder);
    Device::Attach(options.dataFolder, !options.headless, !options.headless || options.keyStoreWhenHeadless);
    Resources::SetRoot(options.resourceFolder);
    Preferences::Open(options.dataFolder / "preferences.sqlite");
    Mixer::SetEnabled(!options.headless);
    window = options.headless ? Window::OpenHeadless(options.windowSize.value_or(kHeadlessSize))
                              : Window::OpenOnDesktop(options.title, options.windowSize);
    current = this;
}

Engine::~Engine() {
    // What the end would write is lost with a folder that has gone: made again, it would hold a player apart from his
    // own folder, such as on the disk beneath a removed one.
    if (!dataFolderLock->IsInPlace()) {
        Log::Warning("the data folder has gone, and what it did not hold yet is lost");
        return;
    }
    Log::Guarded(onEnding);
    Preferences::Save();
}

Engine::RunScope::~RunScope() {
    // Coroutines first: their scope guards still reach into views and models.
    detail::DestroyWaitingCoroutines();
    detail::EndRun();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

int Engine::Run() {
    using Clock = std::chrono::steady_clock;
    auto frameStart = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<float>(Clock::now() - frameStart).count(); };
    bool hasDrawn = false;
    int framesUndrawn = 0;
    const EndSignals::Loop endSignals;
    while (!Device::ExitCode()) {
        const float seconds = std::min(elapsed(), kLongestFrame);
        frameStart = Clock::now();
        Update(seconds);
        hasDrawn = DrawIfChanged() || hasDrawn;
        EndFrame();

        // Until the first picture is on the screen there is nothing to pace, and start-up should not sleep.
        const bool paced = hasDrawn || ++framesUndrawn > kMostUnpacedFrames;
        // Half a millisecond short, because the wait is rounded up to whole ones.
        const float period = paced ? 1.F / static_cast<float>(Device::GetSettings().targetFrameRate) - 0.0005F : 0;
        do {
            for (const InputEvent& event : window->WaitForInput(period - elapsed())) Handle(event);
        } while (elapsed() < period);
        if (const auto signal = EndSignals::Asked()) Device::Quit(kSignalledExit + *signal);
    }
    return *Device::ExitCode();
}

void Engine::Update(float seconds) {
    Time::BeginFrame(seconds);
    Log::Guarded([this] { FollowWindowSize(); });
    Web::Pump();
    Wait::ResumeDue();
    Scene::Tick();
    Log::Guarded(onUpdate);
    if (display) Log::Guarded([&] { display->Advance(seconds); });
    Scene::LateTick();
}

bool Engine::DrawIfChanged() {
    if (!display || !(window->exposed || display->NeedsDrawing())) return false;
    window->exposed = false;
    Draw();
    window->Present();
    onPresented();
    return true;
}

void Engine::EndFrame() {
    Wait::ResumeEndOfFrame();
}

void Engine::Handle(const InputEvent& event) {
    Log::Guarded([&] {
        if (!display || !display->Handle(event)) onUnhandledInput(event);
    });
}

Bitmap Engine::Screenshot() {
    Draw();
    window->exposed = true;
    return window->GetCanvas().ReadPixels();
}

void Engine::SetDisplay(Display* newDisplay) {
    display = newDisplay;
    windowSize = {};
    FollowWindowSize();
}

void Engine::FollowWindowSize() {
    const PixelSize size = window->GetCanvas().Size();
    if (display && std::exchange(windowSize, size) != size) display->Resize(size);
}

void Engine::Draw() {
    Canvas& canvas = window->GetCanvas();
    canvas.BeginFrame(kLetterbox);
    for (const auto& camera : Scene::Active<Camera>()) camera->Render(canvas);
    if (display) Log::Guarded([&] { display->Draw(canvas); });
}

}  // namespace tavrelle
