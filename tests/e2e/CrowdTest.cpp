#include <cstddef>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/data/JsonValue.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/lists/List.h"
#include "server/Server.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace tavrelle {

namespace {

namespace {

/// More than any screen shows at once, and more than the local server ever sends.
constexpr std::size_t kCrowd = 300;
/// A list builds cells for what is in view, and a few more.
constexpr std::size_t kMostCells = 100;
constexpr float kDragLength = 600;

/// Grows every list of the value to `kCrowd` entries by repeating its own.
void Crowd(JsonValue& value) {
    if (!value.is_structured()) return;
    for (JsonValue& member : value) Crowd(member);
    if (!value.is_array() || value.empty()) return;
    for (std::size_t index = value.size(); index < kCrowd; ++index) value.push_back(JsonValue(value[index % value.size()]));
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

class CrowdTest : public GameTest {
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
            if (reach == Vec2()) continue;
            const Vec2 way = reach.y > 0 ? Vec2(0, -kDragLength) : Vec2(-kDragLength, 0);
            const Vec2 before = list->ScrollOffset();
            ASSERT_NO_THROW(driver->Drag(path, way)) << path;
            EXPECT_NE(list->ScrollOffset(), before) << path << " does not scroll";
        }
    }
};

TEST_F(CrowdTest, EveryScreenHoldsHundredsInItsListsAndIsLeftByTaps) {
    Play();
    Edit(Tour::MakeVeteran);
    tamper = CrowdReply;
    LogInAgain();
    for (const Tour::Stop& stop : Tour::Stops()) {
        const auto look = [&] {
            CheckListsOf(stop.screen);
            Look(fmt::format("crowd-{}", stop.screen), 1);
        };
        try {
            Tour(*driver).Visit(stop, look);
        } catch (const DriverError& error) {
            ADD_FAILURE() << stop.screen << ": " << error.what();
            LogInAgain();
        }
    }
}

}  // namespace

}  // namespace

}  // namespace tavrelle
