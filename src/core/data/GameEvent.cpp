/*
 * Converts game events to text and back by searching a table built from the event list, with plain
 * numbers standing in for events that have no name.
 */
#include "core/data/GameEvent.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

namespace tavrelle {

namespace {

struct Member {
    std::string_view name;
    GameEvent event;
};

#define TAVRELLE_MEMBER(name, number) Member{#name, GameEvent::name},
// Expanded from the shared list, so an event added there is found here too.
constexpr std::array kMembers{TAVRELLE_GAME_EVENTS(TAVRELLE_MEMBER)};
#undef TAVRELLE_MEMBER

}  // namespace

bool IsNamedEvent(GameEvent event) {
    return std::ranges::find(kMembers, event, &Member::event) != kMembers.end();
}

std::string EventName(GameEvent event) {
    const auto found = std::ranges::find(kMembers, event, &Member::event);
    return found == kMembers.end() ? std::to_string(static_cast<int>(event)) : std::string(found->name);
}

GameEvent ParseEvent(std::string_view key) {
    if (const auto found = std::ranges::find(kMembers, key, &Member::name); found != kMembers.end())
        return found->event;
    int number = 0;
    // The whole key must be a number that fits an int: "12" passes, "12x" throws. The result need
    // not be a named event.
    const auto [end, error] = std::from_chars(key.begin(), key.end(), number);
    if (error != std::errc{} || end != key.end()) throw std::invalid_argument(fmt::format("{} is no GameEvent", key));
    return static_cast<GameEvent>(number);
}

}  // namespace tavrelle
