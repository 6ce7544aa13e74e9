/*
 * Parses, writes and inspects JSON, answering bad content with an absent or default result instead
 * of an exception. A text is scanned for its depth before the parser sees it. The readers build on
 * one another: `Int` narrows `Integer`, while `Integer` and `Number` take native numbers directly
 * and otherwise parse what `Text` returns.
 */
#include "core/data/JsonValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <system_error>
#include <utility>

#include <fmt/format.h>

namespace tavrelle {

namespace {

/// Checked before parsing, because copying and writing a value recurse.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    // The scan ends as soon as the limit is passed: 64 open brackets are accepted, the 65th is
    // not.
    for (std::size_t i = 0; i < text.size() && depth <= JsonDataExtension::kDeepestNesting; ++i) {
        const char c = text[i];
        if (c == '"') inString = !inString;
        // Skips the escaped character, so that an escaped quote does not end the string and expose
        // its brackets to the count.
        if (inString && c == '\\') ++i;
        if (!inString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > JsonDataExtension::kDeepestNesting;
}

template <class T>
std::optional<T> FromText(std::string_view text) {
    // `from_chars` accepts neither leading spaces nor a plus sign. " +12 " is trimmed to "12", and
    // a blank text becomes empty and fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up, so "12a" is no number, nor is "12.5" when an integer is
    // wanted.
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<JsonValue> JsonDataExtension::Parse(std::string_view text) {
    if (IsTooDeep(text)) return std::nullopt;
    JsonValue value = JsonValue::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<JsonValue>(std::in_place, std::move(value));
}

std::string JsonDataExtension::Write(const JsonValue& value) {
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

const JsonValue* JsonDataExtension::GetValue(const JsonValue& data, std::string_view key) {
    if (!data.is_object()) return nullptr;
    for (const auto& [name, value] : data.get_ref<const JsonValue::object_t&>()) {
        // The pointer leads into `data` itself and holds only until that object is changed or
        // destroyed.
        if (name == key) return &value;
    }
    return nullptr;
}

std::string JsonDataExtension::Text(const JsonValue* value) {
    if (!value || value->is_null()) return {};
    if (value->is_string()) return value->get<std::string>();
    if (value->is_boolean()) return value->get<bool>() ? "True" : "False";
    // 12.0 becomes "12", which `Integer` can then read, while 12.5 and 1e15, written as "1e+15",
    // are not integers to it.
    if (value->is_number_float()) return fmt::format("{:.15g}", value->get<double>());
    return value->is_number() ? value->dump() : fmt::format("JSON {}", value->type_name());
}

std::optional<std::int64_t> JsonDataExtension::Integer(const JsonValue* value) {
    const bool isSigned = value && value->type() == JsonValue::value_t::number_integer;
    const bool isSmall =
        value && value->is_number_unsigned() && std::in_range<std::int64_t>(value->get<std::uint64_t>());
    // An unsigned number above the signed range goes through its text, where parsing overflows and
    // the result is absent.
    return isSigned || isSmall ? value->get<std::int64_t>() : FromText<std::int64_t>(Text(value));
}

std::optional<double> JsonDataExtension::Number(const JsonValue* value) {
    const auto number = value && value->is_number() ? value->get<double>() : FromText<double>(Text(value));
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

int JsonDataExtension::Int(const JsonValue* value) {
    const std::int64_t number = Integer(value).value_or(0);
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

std::span<const JsonValue> JsonDataExtension::Elements(const JsonValue* value) {
    if (!value || !value->is_array()) return {};
    // This is a view into the array, not a copy, so the array must outlive it unchanged.
    return value->get_ref<const JsonValue::array_t&>();
}

}  // namespace tavrelle
