#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "core/data/JsonValue.h"
#include "platform/engine/run/Wait.h"
#include "support/Endurance.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace tavrelle {

namespace {

/// The programs themselves, killed at moments that they cannot prepare for.
class EnduranceKillTest : public testing::Test {
protected:
    void Start() {
        serverProcess.emplace(folder / "server");
        client.emplace("tavrelle-driver",
                       std::vector<std::string>{"--server", serverProcess->url, "--data-dir", folder / "client"});
    }

    /// Null once the client is dead.
    JsonValue Ask(const JsonValue& command) {
        client->WriteLine(command.dump());
        return JsonValue::parse(client->ReadLine().value_or("null"));
    }

    bool Tap(const std::string& path) { return Ask({{"do", "tap"}, {"path", path}}) == JsonValue{{"ok", true}}; }
    void Wait(float seconds) { Ask({{"do", "wait"}, {"seconds", seconds}}); }

    std::optional<std::string> Text(const std::string& pathEnd) {
        const JsonValue dump = Ask({{"do", "dump"}});
        for (const JsonValue& object : JsonDataExtension::Elements(JsonDataExtension::GetValue(dump, "objects"))) {
            if (object["path"].get<std::string>().ends_with(pathEnd)) return object["text"];
        }
        return std::nullopt;
    }

    /// Draws for diamonds until the programs die, and returns the fewest diamonds that the player has seen.
    int DrawUntilKilled(int diamonds) {
        for (bool alive = Tap("cardBtn"); alive && diamonds >= 100;) {
            alive = Tap("singleBtnDia");
            Wait(0.4F);
            Tap("NewHero/backBtn");
            Wait(0.4F);
            alive = Tap("okBtn") && alive;
            if (const auto shown = Text("diaBtn")) diamonds = std::stoi(*shown);
        }
        return diamonds;
    }

    TempFolder folder;
    std::optional<ServerProcess> serverProcess;
    std::optional<Process> client;
};

TEST_F(EnduranceKillTest, TheAccountAndAllThatWasAcknowledgedAreThereAtTheNextStart) {
    std::mt19937 dice(Endurance::Seed());
    Start();
    ASSERT_TRUE(Tap("okGButton") && Tap("quikLogin"));
    Wait(0.5F);
    const std::string id = Text("idText").value();
    int seen = std::stoi(Text("diaBtn").value());

    for (int round = 0; round < Endurance::Scaled(3); ++round) {
        {
            const std::jthread killer(
                [&, delay = std::chrono::milliseconds(dice() % 500), serverFirst = dice() % 2 == 0] {
                    // The one place where real time is the point: the blow must not depend on what the programs do.
                    std::this_thread::sleep_for(delay);
                    (serverFirst ? static_cast<Process&>(*serverProcess) : *client).Kill();
                    client->Kill();
                    serverProcess->Kill();
                });
            seen = DrawUntilKilled(seen);
        }
        Start();
        Wait(0.5F);
        ASSERT_EQ(Text("idText"), id);
        // One more draw may have been made, unseen: it costs 100, and gives back 40 at most.
        const int now = std::stoi(Text("diaBtn").value());
        ASSERT_THAT(seen - now, testing::AnyOf(0, testing::AllOf(testing::Ge(60), testing::Le(100))))
            << "round " << round;
        seen = now;
    }
}

}  // namespace

}  // namespace tavrelle
