#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/data/GameEvent.h"
#include "core/data/Item.h"
#include "core/data/JsonValue.h"
#include "core/data/StatusCode.h"
#include "core/net/HttpResult.h"

namespace tavrelle {

/// How a server call ended. The models have applied the reply by the time a caller sees this.
struct Result {
    bool IsOk() const { return isOk && (!httpResult || httpResult->IsOk()); }

    /// The reply's "data". These three give null for what is absent, and point into `jsonData`.
    const JsonValue* GetData() const { return JsonDataExtension::GetValue(jsonData, "data"); }
    /// The first change record of that number, in the reply's own order.
    const JsonValue* GetChange(GameEvent event) const;
    const JsonValue* GetData(GameEvent event) const { return JsonDataExtension::GetValue(GetChange(event), "data"); }
    /// The change records: the elements of "data", or "data" itself when it is one object.
    std::span<const JsonValue> Records() const;
    const std::optional<HttpResult>& GetHttpResult() const { return httpResult; }

    void SetOk() { isOk = true; }
    void SetJsonData(JsonValue value) { jsonData = std::move(value); }
    void SetCode(StatusCode value) { code = value; }
    void SetMessage(std::string text) { message = std::move(text); }
    void SetItems(std::vector<Item> list) { items = std::move(list); }

    std::optional<HttpResult> httpResult;
    JsonValue jsonData;
    StatusCode code = StatusCode::UnknownError;
    std::string message;
    /// How the reply changed the player's resources; empty for a call without the item hooks.
    std::vector<Item> items;
    bool isOk = false;
};

}  // namespace tavrelle
