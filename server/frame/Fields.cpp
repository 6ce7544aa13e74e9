/*
 * Reads typed values out of a request's JSON and throws a `Refusal` with `BadRequest`, naming the
 * field, at the first one that is absent or malformed. Each reader fetches its value through `Get`
 * and tests it with `RequireValid`, directly or by way of `InRange` and `ValidText`, so the
 * elements of a list meet the same tests as a single value.
 */
#include "server/frame/Fields.h"

#include <optional>

#include <fmt/format.h>
#include <utf8.h>

#include "core/data/StatusCode.h"
#include "game/rules/role/Hero.h"
#include "server/frame/Refusal.h"

namespace tavrelle::server {

namespace {

void RequireValid(bool valid, std::string_view name) {
    if (!valid) throw Refusal(StatusCode::BadRequest, fmt::format("参数错误：{}", name));
}

int InRange(const JsonValue& value, std::string_view name, int least, int most) {
    // Only JSON integers count: 3.0 and "3" are refused, not converted. Both bounds are inclusive
    // and are checked before the cast narrows the number.
    const auto number = value.is_number_integer() ? JsonDataExtension::Integer(&value) : std::nullopt;
    RequireValid(number && *number >= least && *number <= most, name);
    return static_cast<int>(*number);
}

std::string ValidText(const JsonValue& value, std::string_view name, std::size_t longest) {
    RequireValid(value.is_string(), name);
    auto text = value.get<std::string>();
    // The length is in bytes, so a Chinese character of three bytes uses up three of `longest`.
    // NUL is valid UTF-8 and needs its own test.
    RequireValid(!text.empty() && text.size() <= longest && text.find('\0') == text.npos && utf8::is_valid(text), name);
    return text;
}

}  // namespace

int Fields::Int(std::string_view name, int least, int most) const {
    return InRange(Get(name), name, least, most);
}

bool Fields::Flag(std::string_view name) const {
    RequireValid(Get(name).is_boolean(), name);
    return Get(name).get<bool>();
}

std::string Fields::Text(std::string_view name, std::size_t longest) const {
    return ValidText(Get(name), name, longest);
}

std::vector<std::string> Fields::Texts(std::string_view name, std::size_t most) const {
    // The array test is needed because a lone string also reports a size of 1.
    RequireValid(Get(name).is_array() && !Get(name).empty() && Get(name).size() <= most, name);
    std::vector<std::string> texts;
    for (const JsonValue& text : Get(name)) texts.push_back(ValidText(text, name, kLongestText));
    return texts;
}

std::vector<int> Fields::Heroes(std::string_view name) const {
    // Unlike in `Texts`, an empty list passes, and so do repeats, which `Player::OwnedHeroes`
    // refuses later.
    RequireValid(Get(name).is_array() && Get(name).size() <= kSquadSize, name);
    std::vector<int> heroes;
    for (const JsonValue& id : Get(name)) heroes.push_back(InRange(id, name, 0, std::numeric_limits<int>::max()));
    return heroes;
}

const JsonValue& Fields::Get(std::string_view name) const {
    const JsonValue* value = JsonDataExtension::GetValue(json, name);
    RequireValid(value != nullptr, name);
    return *value;
}

}  // namespace tavrelle::server
