#pragma once

#include <utility>
#include <vector>

#include "core/data/GameEvent.h"
#include "core/events/EventCenter.h"
#include "core/events/Listener.h"

namespace tavrelle {

/// The listeners that one model or view has added, so that it can take them all back at once.
class Subscriptions {
public:
    void Add(GameEvent event, const Listener& listener) {
        EventCenter::AddListener(event, listener);
        added.emplace_back(event, listener);
    }

    void RemoveAll() {
        for (const auto& [event, listener] : std::exchange(added, {})) EventCenter::RemoveListener(event, listener);
    }

private:
    std::vector<std::pair<GameEvent, Listener>> added;
};

}  // namespace tavrelle
