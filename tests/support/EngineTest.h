#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "core/assets/Loader.h"
#include "core/data/AssetFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/run/Time.h"
#include "platform/engine/web/Web.h"
#include "support/Fixtures.h"
#include "support/TempFolder.h"

namespace tavrelle {

/// Tests of the engine and the core services, on a bare engine without a window and with the asset catalogue read.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }

    void Restart() {
        engine.reset();
        engine.emplace(Engine::Options{.resourceFolder = AssetFolder(), .dataFolder = folder.Path(), .headless = true});
        Time::SetWallClock(kTestStart);
        Web::SetServerAddress("http://127.0.0.1");
        Loader::Init();
        Log::Written().Add([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }

    void Frame(float seconds = 1.F / 60) {
        Web::WaitForReplies();
        engine->Update(seconds);
        engine->EndFrame();
    }

    void Frames(int count) {
        while (count-- > 0) Frame();
    }

    /// Runs frames until the task is done.
    template <class T>
    T Await(Task<T> task) {
        while (!task.IsDone()) Frame();
        return task.Take();
    }

    TempFolder folder;
    std::vector<std::string> log;
    /// What happened, in order; for the tests' own callbacks.
    std::vector<std::string> happened;
    Action Note(std::string what) {
        return [this, what] { happened.push_back(what); };
    }

    std::optional<Engine> engine;
};

}  // namespace tavrelle
