#include <algorithm>
#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"
#include "game/rules/tables/SysResource.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/lists/List.h"
#include "server/Server.h"
#include "server/frame/Call.h"
#include "server/topics/Mail.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "support/WindowShape.h"
#include "ui/manager/ComName.h"

namespace tavrelle {

namespace {

/// More than any screen shows at once, and more than the local server ever sends.
constexpr std::size_t kCrowd = 300;
/// A list builds cells for what is in view, and a few more.
constexpr std::size_t kMostCells = 100;
constexpr float kDragLength = 600;

/// Grows every list of the value to `kCrowd` entries by repeating its own. Of the entries of a list, the first has its
/// own lists grown as well, which keeps a reply small enough to read in good time.
void Crowd(JsonValue& value) {
    if (value.is_object()) {
        for (JsonValue& member : value) Crowd(member);
    }
    if (!value.is_array() || value.empty()) return;
    for (std::size_t index = value.size(); index < kCrowd; ++index)
        value.push_back(JsonValue(value[index % value.size()]));
    Crowd(value.front());
}

/// Another server's replies: every list within each change record holds hundreds of entries.
void CrowdReply(const server::Server::Request&, server::Server::Reply& reply) {
    auto body = JsonDataExtension::Parse(reply.body);
    if (!body || !body->contains("data") || !(*body)["data"].is_array()) return;
    for (JsonValue& record : (*body)["data"]) {
        if (record.is_object() && record.contains("data")) Crowd(record["data"]);
    }
    reply.body = body->dump();
}

class CrowdTest : public GameTest, public testing::WithParamInterface<WindowShape> {
protected:
    /// The visitor comes back by himself, and the whole role comes through the tampering.
    void LogInAgain() {
        Start();
        WaitFor("Menu");
        driver->Settle();
    }

    /// Every list of the screen keeps its items inside its frame, builds cells only for those in view, and scrolls.
    void CheckListsOf(const std::string& screen) {
        for (const auto& [path, widget] : driver->VisibleObjects()) {
            auto* list = dynamic_cast<List*>(widget);
            if (!list || !path.starts_with(screen + "/")) continue;
            const Vec2 overflow = glm::max(list->ContentSize() - list->Size(), 0.F);
            const ScrollPane* pane = list->GetScrollPane();
            const Vec2 reach = pane ? pane->Range() : Vec2();
            EXPECT_LE(overflow.x, reach.x + 1) << path << " spills out sideways";
            EXPECT_LE(overflow.y, reach.y + 1) << path << " spills out below";
            EXPECT_LE(list->Children().size(), kMostCells) << path << " has cells for all its items";
            // A list under a panel, or in a cell that is partly out of view, is dragged where it shows.
            if (reach == Vec2() || !driver->CanTap(path)) continue;
            const Vec2 way = reach.y > 0 ? Vec2(0, -kDragLength) : Vec2(-kDragLength, 0);
            const Vec2 before = list->ScrollOffset();
            ASSERT_NO_THROW(driver->Drag(path, way)) << path;
            EXPECT_NE(list->ScrollOffset(), before) << path << " does not scroll";
            // Back where it was, for the taps of the way on that count on the first items.
            ASSERT_NO_THROW(driver->Drag(path, -way)) << path;
        }
    }
};

TEST_P(CrowdTest, EveryScreenHoldsHundredsInItsListsAndIsLeftByTaps) {
    options.windowSize = GetParam().size;
    Play();
    Edit([](server::GameCall& call) {
        Tour::MakeVeteran(call);
        for (std::size_t mail = 0; mail < kCrowd; ++mail)
            server::SendMail(call, fmt::format("第{}封", mail + 1), "寨主亲启",
                             {{SysResourceController::GetGoldSysId(), 1}});
    });
    // This player has fought nobody: his arena reports come from elsewhere.
    server::Server::Reply records{200, R"({"statusCode":200,"data":[{"change":2011,"data":[
        {"time":1799207000000,"type":2,"res":2,"playerName":"甲","rank1":7,"rank2":9}]}]})"};
    CrowdReply({}, records);
    FakeReply("/arena/getRecords", records.body);
    tamper = CrowdReply;
    LogInAgain();
    std::vector<Tour::Stop> stops = Tour::Stops();
    // Lists that fill only on the way: the trial's records after its fight, and the arena's reports.
    stops.push_back(Tour::Find(ComName::Test));
    stops.push_back({ComName::Arena, {"fightBtn", "Arena/recordBtn"}});
    std::set<std::string> looked;
    for (const Tour::Stop& stop : stops) {
        const auto look = [&] {
            CheckListsOf(stop.screen);
            const bool again = !looked.insert(stop.screen).second;
            Look(fmt::format("crowd-{}-{}{}", GetParam().name, stop.screen, again ? "-again" : ""), 1);
        };
        try {
            Tour(*driver).Visit(stop, look);
        } catch (const DriverError& error) {
            ADD_FAILURE() << stop.screen << ": " << error.what();
            LogInAgain();
        }
    }
}

TEST_P(CrowdTest, EveryHeroOfACrowdedDrawMakesItsEntrance) {
    options.windowSize = GetParam().size;
    Play();
    std::mutex drawing;
    std::size_t heroes = 0;
    // The draw's own items, over and over, so that heroes come far down the list as well.
    tamper = [&](const server::Server::Request& request, server::Server::Reply& reply) {
        if (request.path != "/Role/luckyDraw") return;
        JsonValue body = JsonDataExtension::Parse(reply.body).value();
        const std::scoped_lock lock(drawing);
        for (JsonValue& record : body["data"]) {
            if (record["change"] != static_cast<int>(GameEvent::luckyDrawResult)) continue;
            const JsonValue drawn = record["data"];
            for (std::size_t index = drawn.size(); index < kCrowd; ++index)
                record["data"].push_back(drawn[index % drawn.size()]);
            heroes = static_cast<std::size_t>(std::ranges::count_if(
                record["data"], [](const JsonValue& item) { return item.value("type", 0) == 1; }));
        }
        reply.body = body.dump();
    };
    Tap("Menu/cardBtn");
    Tap("tenBtnDia");
    std::size_t welcomed = 0;
    constexpr int kPatienceFrames = 60 * 60;
    for (int frame = 0; frame < kPatienceFrames && (Sees("NewHero") || !Sees("LuckyDrawResult/okBtn")); ++frame) {
        driver->Frame();
        if (!Sees("NewHero")) continue;
        Tap("NewHero/backBtn");
        ++welcomed;
    }
    const std::scoped_lock lock(drawing);
    EXPECT_GT(heroes, 12U) << "More heroes than the view has cells";
    EXPECT_EQ(welcomed, heroes);
}

INSTANTIATE_TEST_SUITE_P(Windows, CrowdTest, testing::ValuesIn(kWindowShapes));

}  // namespace

}  // namespace tavrelle
