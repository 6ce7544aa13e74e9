#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <typeindex>
#include <utility>

#include "core/data/GameEvent.h"
#include "core/events/Listener.h"

namespace tavrelle {

/// The event bus: synchronous, in the order of subscription. An event's first listener fixes its argument types.
class EventCenter {
public:
    static void AddListener(GameEvent type, Listener listener);
    static void AddListener(std::string_view key, Listener listener) {
        AddListener(ParseEvent(key), std::move(listener));
    }
    /// Harmless for a listener that was never added.
    static void RemoveListener(GameEvent type, const Listener& listener);
    static void RemoveListener(std::string_view key, const Listener& listener) {
        RemoveListener(ParseEvent(key), listener);
    }
    /// Whether the listener's arguments suit the event; logs when they do not.
    static bool BeforeAddListener(GameEvent type, const Listener& listener);

    /// Calls the listeners that the event has now, whatever they do to the chain meanwhile.
    template <class... Arguments>
    static void Broadcast(GameEvent type, const Arguments&... arguments) {
        const std::array<const void*, sizeof...(Arguments)> values{&arguments...};
        Dispatch(type, Listener::ArgumentList<Arguments...>(), values.data());
    }
    template <class... Arguments>
    static void Broadcast(std::string_view key, const Arguments&... arguments) {
        Broadcast(ParseEvent(key), arguments...);
    }

    static std::size_t ListenerCount(GameEvent type);

private:
    static void Dispatch(GameEvent type, std::type_index arguments, const void* const* values);
};

}  // namespace tavrelle
