#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tavrelle {

/// A parsed JSON value. Objects keep their members in order.
using JsonValue = nlohmann::ordered_json;

/// Reading JSON from outside, where nothing can be relied on. A null pointer is an absent value.
class JsonDataExtension {
public:
    static constexpr int kDeepestNesting = 64;

    /// Absent for a text that is not JSON or is nested unreasonably deep.
    static std::optional<JsonValue> Parse(std::string_view text);
    /// Never fails: invalid UTF-8 is written as U+FFFD.
    static std::string Write(const JsonValue& value);

    static bool ContainKey(const JsonValue& data, std::string_view key) { return GetValue(data, key) != nullptr; }
    static bool ContainKey(const JsonValue* data, std::string_view key) { return GetValue(data, key) != nullptr; }
    static const JsonValue* GetValue(const JsonValue& data, std::string_view key);
    static const JsonValue* GetValue(const JsonValue* data, std::string_view key) {
        return data ? GetValue(*data, key) : nullptr;
    }

    /// A string as it is, a number in general decimal form, a flag as "True" or "False"; empty for null or absent.
    static std::string Text(const JsonValue* value);
    /// The value's text read as a number, so "12" counts like 12; absent when it is none.
    static std::optional<std::int64_t> Integer(const JsonValue* value);
    static std::optional<double> Number(const JsonValue* value);
    /// As `Integer`, but 0 for anything that is not a 32-bit integer.
    static int Int(const JsonValue* value);
    /// The elements of an array; none for anything else.
    static std::span<const JsonValue> Elements(const JsonValue* value);
};

}  // namespace tavrelle
