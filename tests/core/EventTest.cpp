/*
 * Listeners that write what they receive into heard are added to one event, so the entries and
 * their order show who was called. Adding, broadcasting and removing act on state that the static
 * EventCenter functions share, and refused calls are read back from the fixture's log. The enum
 * value, its name and its number as text all address the same event.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/data/GameEvent.h"
#include "core/events/EventCenter.h"
#include "support/EngineTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ear {
    void Number(int value) { heard.push_back(std::to_string(value)); }
    void Text(const std::string& value) { heard.push_back(value); }
    void Meddle(int) {
        EventCenter::RemoveListener(GameEvent::sendChange, {this, &Ear::Number});
        EventCenter::RemoveListener(GameEvent::sendChange, {this, &Ear::Meddle});
    }
    std::vector<std::string> heard;
};

using EventTest = EngineTest;

TEST_F(EventTest, TheFirstListenerFixesTheArguments) {
    Ear ear;
    EventCenter::AddListener(GameEvent::sendChange, {&ear, &Ear::Number});
    EventCenter::AddListener("sendChange", {&ear, &Ear::Text});
    EventCenter::Broadcast("10012", 7);
    EventCenter::Broadcast(GameEvent::sendChange);
    EXPECT_THAT(log, ElementsAre("<color=#ff0000ff>sendChange 添加的监听类型错误</color>",
                                 "<color=#ff0000ff>sendChange 广播参数错误</color>"));

    // Once the last listener is gone the event forgets its int argument, so a string listener is
    // now accepted.
    EventCenter::RemoveListener(GameEvent::sendChange, {&ear, &Ear::Number});
    EventCenter::AddListener(GameEvent::sendChange, {&ear, &Ear::Text});
    EventCenter::Broadcast(GameEvent::sendChange, std::string("now a text"));
    EXPECT_THAT(ear.heard, ElementsAre("7", "now a text"));
    EXPECT_THROW(EventCenter::Broadcast("SendChange"), std::invalid_argument);
}

TEST_F(EventTest, ABroadcastWalksTheChainAsItStood) {
    Ear ear;
    EventCenter::AddListener(GameEvent::sendChange, {&ear, &Ear::Meddle});
    EventCenter::AddListener(GameEvent::sendChange, {&ear, &Ear::Number});
    EventCenter::AddListener(GameEvent::sendChange, {&ear, &Ear::Number});
    // Meddle runs first and removes itself and one Number entry, yet both Number entries still
    // hear 1. The one that remains hears 2.
    EventCenter::Broadcast(GameEvent::sendChange, 1);
    EventCenter::Broadcast(GameEvent::sendChange, 2);
    EXPECT_THAT(ear.heard, ElementsAre("1", "1", "2"));
}

}  // namespace

}  // namespace tavrelle
