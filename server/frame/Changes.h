#pragma once

#include <set>
#include <string>
#include <utility>

#include "core/data/GameEvent.h"
#include "core/data/JsonValue.h"

namespace tavrelle::server {

/// The change records of one reply. Most are worked out from how the player differs from before.
class Changes {
public:
    void Push(GameEvent event, JsonValue data);
    /// Sends a field of the role even if it has not changed: screens listen for some of them.
    void Resend(std::string roleField) { resentFields.insert(std::move(roleField)); }
    /// Adds what turns the one `Player::Mirror` into the other. From null, that is everything.
    void PushDifference(const JsonValue& before, const JsonValue& after);

    JsonValue TakeRecords() { return std::move(records); }

private:
    void PushListDifference(GameEvent event, const JsonValue* before, const JsonValue& after);
    bool PushOwnRecords(const std::string& field, const JsonValue& before, const JsonValue& after);

    JsonValue records = JsonValue::array();
    std::set<std::string> resentFields;
};

}  // namespace tavrelle::server
