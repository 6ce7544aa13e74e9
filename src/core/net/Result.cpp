#include "core/net/Result.h"

namespace tavrelle {

const JsonValue* Result::GetChange(GameEvent event) const {
    for (const JsonValue& record : Records()) {
        const JsonValue* change = JsonDataExtension::GetValue(record, "change");
        if (change && JsonDataExtension::Int(change) == static_cast<int>(event)) return &record;
    }
    return nullptr;
}

std::span<const JsonValue> Result::Records() const {
    const JsonValue* data = GetData();
    return data && data->is_object() ? std::span(data, 1) : JsonDataExtension::Elements(data);
}

}  // namespace tavrelle
