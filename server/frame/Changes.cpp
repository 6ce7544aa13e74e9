#include "server/frame/Changes.h"

#include <iterator>

namespace tavrelle::server {

namespace {

using Json = JsonDataExtension;

/// The members of the map `after` that `before` lacks or has otherwise.
JsonValue ChangedEntries(const JsonValue& before, const JsonValue& after) {
    JsonValue changed = JsonValue::array();
    for (const auto& entry : after.items()) {
        const JsonValue* old = Json::GetValue(before, entry.key());
        if (!old || *old != entry.value()) changed.push_back(entry.value());
    }
    return changed;
}

JsonValue RemovedEntries(const JsonValue& before, const JsonValue& after) {
    JsonValue removed = JsonValue::array();
    for (const auto& entry : before.items()) {
        if (!after.contains(entry.key())) removed.push_back(entry.value());
    }
    return removed;
}

}  // namespace

void Changes::Push(GameEvent event, JsonValue data) {
    records.push_back({{"change", static_cast<int>(event)}, {"data", std::move(data)}});
}

void Changes::PushDifference(const JsonValue& before, const JsonValue& after) {
    JsonValue role = JsonValue::object();
    for (const auto& field : after["role"].items()) {
        const JsonValue* old = Json::GetValue(Json::GetValue(before, "role"), field.key());
        const bool whole = !old || resentFields.contains(field.key());
        if (whole || (*old != field.value() && !PushOwnRecords(field.key(), *old, field.value())))
            role[field.key()] = field.value();
    }
    if (!role.empty()) Push(GameEvent::roleChange, std::move(role));
    PushListDifference(GameEvent::itemsChange, Json::GetValue(before, "items"), after["items"]);
    PushListDifference(GameEvent::heroesChange, Json::GetValue(before, "heroes"), after["heroes"]);
}

/// Both lists are in the order of their ids, and nothing ever leaves them.
void Changes::PushListDifference(GameEvent event, const JsonValue* before, const JsonValue& after) {
    auto old = Json::Elements(before);
    JsonValue changed = JsonValue::array();
    for (const JsonValue& record : after) {
        const bool existed = !old.empty() && old.front()["sysId"] == record["sysId"];
        if (!existed || old.front() != record) changed.push_back(record);
        if (existed) old = old.subspan(1);
    }
    if (!changed.empty() || !before) Push(event, std::move(changed));
}

/// Four fields have records of their own, which update what the screens hold instead of replacing it.
/// False when the change needs the whole field.
bool Changes::PushOwnRecords(const std::string& field, const JsonValue& before, const JsonValue& after) {
    if (field == "achis") {
        Push(GameEvent::achiDone, JsonValue(after.begin() + std::ssize(before), after.end()));
    } else if (field == "fubens") {
        for (JsonValue& expedition : ChangedEntries(before, after)) Push(GameEvent::fubenChange, std::move(expedition));
        for (JsonValue& expedition : RemovedEntries(before, after)) Push(GameEvent::fubenDone, std::move(expedition));
    } else if (field == "goodsMap" && RemovedEntries(before, after).empty()) {
        for (JsonValue& goods : ChangedEntries(before, after)) Push(GameEvent::goodsChange, std::move(goods));
    } else {
        // A draw pushes its own pool, so that the result screen finds that one first.
        return field == "luckys" && RemovedEntries(before, after).empty();
    }
    return true;
}

}  // namespace tavrelle::server
