#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tavrelle {

/// A list of callbacks that run in the order they were added. They may edit the list while it runs.
template <class... Arguments>
class Signal {
public:
    using Callback = std::function<void(Arguments...)>;
    using Connection = int;

    Connection Add(Callback callback) {
        slots.push_back({++lastConnection, std::move(callback)});
        return lastConnection;
    }
    void Remove(Connection connection) {
        std::erase_if(slots, [connection](const Slot& slot) { return slot.connection == connection; });
    }
    void Clear() { slots.clear(); }

    void operator()(Arguments... arguments) const {
        for (const Slot& slot : std::vector(slots)) slot.callback(arguments...);
    }

private:
    struct Slot {
        Connection connection;
        Callback callback;
    };
    std::vector<Slot> slots;
    Connection lastConnection = 0;
};

}  // namespace tavrelle
