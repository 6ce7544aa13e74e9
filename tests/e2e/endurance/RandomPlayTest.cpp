/*
 * Plays the whole client at random against a real server, and checks between rounds that nothing
 * is stuck and that both sides hold the same items and heroes. One test plays with honest replies;
 * the other lets a Vandal damage them on the server's thread while the player goes on. The test
 * thread steers that damage through the atomics of the fixture. The choices come from seeded
 * generators, so that a seed repeats them.
 */
#include <atomic>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/AppHotfix.h"
#include "core/data/JsonValue.h"
#include "core/data/Milliseconds.h"
#include "core/time/TimerManager.h"
#include "game/rules/role/RoleState.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/web/Web.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/tree/Stage.h"
#include "support/Endurance.h"
#include "support/Fixtures.h"
#include "support/GameTest.h"
#include "support/RandomPlayer.h"
#include "support/Tour.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

using testing::IsEmpty;

/// Spoils a reply in one of the ways in which a broken or malicious server might.
class Vandal {
public:
    explicit Vandal(unsigned seed) : dice(seed) {}

    // One reply in twenty is cut short, one becomes a gateway's page and one is emptied. The other
    // seventeen stay well-formed JSON with one to four values struck. The first three return
    // before the parse, which needs an intact body.
    void Spoil(server::Server::Reply& reply) {
        switch (Below(20)) {
            case 0: return reply.body.resize(Below(reply.body.size()));
            case 1: reply = {502, "<html>Bad Gateway</html>"}; return;
            case 2: return reply.body.clear();
            default: break;
        }
        JsonValue json = JsonValue::parse(reply.body);
        for (std::size_t blows = 1 + Below(4); blows > 0; --blows) Strike(json);
        reply.body = JsonDataExtension::Write(json);
    }

private:
    std::size_t Below(std::size_t limit) { return dice() % limit; }

    /// Drops or replaces one value, anywhere in the tree.
    void Strike(JsonValue& json) {
        // Gathered again for each blow, since the blow before may have erased or replaced what the
        // old iterators point to.
        std::vector<std::pair<JsonValue*, JsonValue::iterator>> places;
        Collect(json, places);
        // A bare value or an empty container has nothing to strike, and Below cannot take a limit
        // of zero.
        if (places.empty()) return;
        const auto& [parent, value] = places[Below(places.size())];
        // Limits of 32-bit and 64-bit integers, a huge number and a fraction, a number as a
        // string, and containers of the wrong shape: values that parse well and go wrong only
        // where they are used.
        static const JsonValue kOddities =
            JsonValue::parse(R"([null, true, 0, -1, 1, 29, 999, -2147483648, 2147483647, 9223372036854775807,
            -9223372036854775808, 1e308, 0.5, "", "12", "[size=200]很长很长很长很长很长很长很长的名字", [], [0], [1,1,1,1,1,1,1], [null,{}], {}, {"sysId":999}])");
        // One blow in four drops the value, which needs its parent; the others overwrite it in
        // place.
        if (Below(4) == 0) {
            parent->erase(value);
        } else {
            *value = kOddities[Below(kOddities.size())];
        }
    }

    // Lists each value with the container that holds it, containers as well as their contents:
    // {"a":[1,2]} gives three places. The root has no parent and is not among them. The test for a
    // structured value ends the recursion, because iterating over a plain value would yield that
    // same value again.
    static void Collect(JsonValue& json, std::vector<std::pair<JsonValue*, JsonValue::iterator>>& places) {
        for (auto value = json.begin(); json.is_structured() && value != json.end(); ++value) {
            places.emplace_back(&json, value);
            Collect(*value, places);
        }
    }

    std::mt19937 dice;
};

class EnduranceTest : public GameTest {
protected:
    EnduranceTest() {
        Play();
        player.emplace(*driver, Endurance::Seed());
    }

    // The wait belongs in this destructor and not in a base class, because the atomics that the
    // server's thread reads are destroyed as soon as this body ends.
    ~EnduranceTest() override {
        // The server's thread may still be about to use what the test gave it.
        Web::WaitForReplies();
        fmt::print("Visited: {}\n", fmt::join(player->Visited(), " "));
    }

    /// Keeps the player rich enough to reach every corner of the game.
    void Endow() {
        Edit([this](server::GameCall& call) {
            for (const SysResource* resource : SysResourceController::GetList()) {
                // Numbers above 1000 are given one time in eight, the others every second time.
                // Those up to kJade come as 20000, the rest as 1 to 60.
                if (player->Below(resource->sysId > 1000 ? 8 : 2) == 0)
                    call.player.Give(resource->sysId, resource->sysId <= Res::kJade ? 20'000 : 1 + player->Below(60));
            }
            // Heroes are drawn independently, so one may come up twice. The table must have at
            // least 115 rows for the index to hold.
            for (int i = 0; i < 15; ++i)
                TestServer::SetHero(call.player,
                                    {SysRoleController::GetData(player->Below(115))->sysId, 1 + player->Below(28)});
        });
    }

    /// What happens to a player, beside what the player does.
    void Surprise() {
        // One throw decides, so at most one surprise comes with a step. Of 1000 values ten let up
        // to 29 hours pass, four resize the window, one logs out and twenty draw; the other 965 do
        // nothing. A round of 100 steps thus has about one jump in time.
        const int choice = player->Below(1000);
        if (choice < 10) PassTime(player->Below(30) * kHour);
        if (choice >= 10 && choice < 14)
            driver->GetEngine().GetWindow().Resize({200 + player->Below(700), 300 + player->Below(500)});
        if (choice == 14) AppHotfix::Logout();
        if (choice >= 980) driver->GetEngine().DrawIfChanged();
    }

    void ExpectAllAtRest() {
        Tour(*driver).BackToTheMenu();
        Wait(5);
        driver->Settle();
        EXPECT_FALSE(Model().lockAll || UIManager::IsShowing(ComName::Loading));
        EXPECT_EQ(TimerManager::timeScale(), 1);
        EXPECT_EQ(Tween::TimeScale(), 1);
    }

    // The client's state is copied into the role part of a server player, so that both sides are
    // written by the same Mirror and can be compared directly. Only items and heroes are compared.
    void ExpectClientAgreesWithServer() {
        server::Player mirrored;
        static_cast<RoleState&>(mirrored) = Model();
        backend->Edit(Model().GetPlayerId(), [&](server::GameCall& call) {
            EXPECT_EQ(mirrored.Mirror()["items"], call.player.Mirror()["items"]);
            EXPECT_EQ(mirrored.Mirror()["heroes"], call.player.Mirror()["heroes"]);
        });
    }

    static constexpr int kStepsPerRound = 100;
    std::optional<RandomPlayer> player;
    // Shared between the test's thread and the server's: the test sets the two flags, and the
    // server's thread counts the spoiled replies.
    std::atomic<bool> stalled = false;
    std::atomic<bool> hostile = false;
    std::atomic<int> spoiled = 0;
};

TEST_F(EnduranceTest, ARandomPlayerBreaksNothing) {
    for (int round = 0; round < Endurance::Scaled(6) && !HasFailure(); ++round) {
        // Rounds 1, 6 and so on start with gifts, while round 0 is played with what a new player
        // has.
        if (round % 5 == 1) Endow();
        for (int step = 0; step < kStepsPerRound; ++step) {
            player->Step();
            Surprise();
        }
        ExpectAllAtRest();
        EXPECT_THAT(TakeLog(), IsEmpty()) << "in round " << round;
        if (!HasFailure()) ExpectClientAgreesWithServer();
    }
}

TEST_F(EnduranceTest, AHostileServerLeavesNothingStuck) {
    // The server's thread calls tamper, so no reply may be under way while it is assigned.
    Web::WaitForReplies();
    tamper = [this, vandal = Vandal(Endurance::Seed())](const server::Server::Request&,
                                                        server::Server::Reply& reply) mutable {
        // Blocks as long as the flag is true, whether or not the reply is then spoiled. It returns
        // only after the flag has changed and stall has notified, so storing the value alone would
        // not do.
        stalled.wait(true);
        if (!hostile) return;
        vandal.Spoil(reply);
        ++spoiled;
    };
    const auto stall = [this](bool value) {
        driver->holdsClockForRequests = !value;
        stalled = value;
        stalled.notify_all();
    };

    // The number of rounds is open: play lasts until enough replies have been spoiled, or
    // something fails.
    for (int round = 0; spoiled < Endurance::Scaled(60) && !HasFailure(); ++round) {
        if (round % 5 == 0) Endow();
        hostile = true;
        for (int step = 0; step < kStepsPerRound; ++step) {
            // Now and then the replies are late, and the player goes on meanwhile.
            stall(step % 25 >= 22);
            player->Step();
            Surprise();
        }
        // The order matters: waiting before the release would wait for replies that cannot leave,
        // and clearing the hostile flag first would let the held ones through undamaged.
        stall(false);
        Web::WaitForReplies();
        hostile = false;
        ExpectAllAtRest();

        // Play goes on: a new login brings the true state back.
        AppHotfix::Logout();
        ExpectAllAtRest();
        // Compared only after the new login, as spoiled replies may have left the client with a
        // state that the server never had.
        if (!HasFailure()) ExpectClientAgreesWithServer();
        // Complaints about such replies are in order.
        for (const std::string& line : TakeLog())
            EXPECT_THAT(line, testing::ContainsRegex("未定义的事件|广播参数错误|只能重写对象|数据为空|has no page"));
    }
}

}  // namespace

}  // namespace tavrelle
