/*
 * Converts between JSON and C++ records, with the field list coming from Boost.Describe and the
 * conversion chosen at compile time by each field's type. `Read` handles null itself and hands
 * other values to a `ReadPresent` overload, which calls back into `Read` or `Make` for nested
 * values. `Write` goes the other way by branching on the type. Numbers, flags and strings are read
 * through `JsonDataExtension`, so its leniency applies to them at any depth.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/data/JsonValue.h"

namespace tavrelle {

/// A record whose fields can be found by name.
template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

/// Records to and from JSON, field by field by exact name. Reading is lenient: a number that cannot be read is 0,
/// a collection given the wrong shape stays as it was, and a member without a field is skipped.
class JsonBinding {
public:
    /// A nested record is updated in place; a list or a map is replaced whole, and leaves out records that are absent.
    template <class T>
    static void Read(const JsonValue& json, T& target) {
        if (json.is_null()) {
            // An explicit null resets the target to its default, while a missing member never gets
            // this far and leaves its field alone.
            target = T();
        } else {
            ReadPresent(json, target);
        }
    }

    template <class T>
    static T Make(const JsonValue& json) {
        // Value-initialised, because a reader may return without writing, as a list does when
        // given a number.
        T made{};
        Read(json, made);
        return made;
    }

    /// What a stored text holds; a damaged or empty text gives the default.
    template <class T>
    static T FromText(std::string_view text) {
        const auto json = JsonDataExtension::Parse(text);
        return json ? Make<T>(*json) : T();
    }

    template <class T>
    static JsonValue Write(const T& value) {
        if constexpr (Described<T>) {
            JsonValue json = JsonValue::object();
            boost::mp11::mp_for_each<Fields<T>>([&](auto field) { json[field.name] = Write(value.*field.pointer); });
            return json;
        } else if constexpr (Holder<T>) {
            return value ? Write(*value) : JsonValue();
        } else if constexpr (Map<T>) {
            // A map is a range too, so this branch must come before `Sequence`, or the map would
            // be written as an array.
            JsonValue json = JsonValue::object();
            for (const auto& [key, element] : value) json[key] = Write(element);
            return json;
        } else if constexpr (Sequence<T>) {
            JsonValue json = JsonValue::array();
            for (const auto& element : value) json.push_back(Write(element));
            return json;
        } else {
            // Scalars and strings convert implicitly; an enum becomes its underlying number, which
            // is the form that reading expects.
            return value;
        }
    }

    template <class T>
    static std::string ToText(const T& value) {
        return JsonDataExtension::Write(Write(value));
    }

private:
    template <class T>
    using Fields =
        boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;
    template <class T>
    static constexpr bool Holder = requires(T holder) {
        // Smart pointers and optionals match, since they can be both reset and dereferenced; a raw
        // pointer has no `reset`.
        holder.reset();
        *holder;
    };
    template <class T>
    static constexpr bool Map = requires { typename T::mapped_type; };
    // Strings and JSON values can be iterated as well, but have to be written whole and not
    // element by element.
    template <class T>
    static constexpr bool Sequence =
        std::ranges::range<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, JsonValue>;

    static void ReadPresent(const JsonValue& json, int& target) { target = JsonDataExtension::Int(&json); }
    static void ReadPresent(const JsonValue& json, std::int64_t& target) {
        target = JsonDataExtension::Integer(&json).value_or(0);
    }
    static void ReadPresent(const JsonValue& json, double& target) {
        target = JsonDataExtension::Number(&json).value_or(0);
    }
    static void ReadPresent(const JsonValue& json, float& target);
    static void ReadPresent(const JsonValue& json, bool& target);
    static void ReadPresent(const JsonValue& json, std::string& target) { target = JsonDataExtension::Text(&json); }
    static void ReadPresent(const JsonValue& json, JsonValue& target) { target = json; }

    template <class T>
        requires std::is_enum_v<T>
    static void ReadPresent(const JsonValue& json, T& target) {
        // The number is not checked against the enumerators, so one without a name is kept;
        // anything that is not a 32-bit integer becomes 0.
        target = static_cast<T>(JsonDataExtension::Int(&json));
    }

    template <Described T>
    static void ReadPresent(const JsonValue& json, T& target) {
        // The loop runs over the record's fields, so unknown JSON members are ignored and fields
        // without a member keep their value. Reading {"num":5} into an `Item` with sysId 3 and num
        // 1 leaves sysId 3 and num 5.
        if (!json.is_object()) return;
        boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
            if (const JsonValue* member = JsonDataExtension::GetValue(json, field.name))
                Read(*member, target.*field.pointer);
        });
    }

    template <Described T>
    static void ReadPresent(const JsonValue& json, std::shared_ptr<T>& target) {
        // An existing record is changed through the pointer, so other holders of it see the
        // update. A value that is not an object neither creates a record nor alters one.
        if (json.is_object() && !target) target = std::make_shared<T>();
        if (target) ReadPresent(json, *target);
    }

    template <class T>
    static void ReadPresent(const JsonValue& json, std::optional<T>& target) {
        // An empty optional record is created only for an object, but any other type is created
        // for whatever value is present: an optional int given "abc" ends up holding 0, not empty.
        if (!target && (json.is_object() || !Described<T>)) target.emplace();
        if (target) ReadPresent(json, *target);
    }

    template <class T>
    static void ReadPresent(const JsonValue& json, std::vector<T>& target) {
        // An object also counts as a list: its values are taken in order and its keys dropped, so
        // {"a":1,"b":2} gives 1 and 2. The check comes before `clear`, so a wrong shape costs no
        // data.
        if (!json.is_structured()) return;
        target.clear();
        for (const JsonValue& element : json) {
            if (IsElement<T>(element)) target.push_back(Make<T>(element));
        }
    }

    template <class T, class Order>
    static void ReadPresent(const JsonValue& json, std::map<std::string, T, Order>& target) {
        if (!json.is_object()) return;
        target.clear();
        for (const auto& [key, element] : json.get_ref<const JsonValue::object_t&>()) {
            // If `Order` treats two keys as equal, the later value wins under the key that was
            // inserted first.
            if (IsElement<T>(element)) target[key] = Make<T>(element);
        }
    }

    template <class T>
    static bool IsElement(const JsonValue& json) {
        // Records and holders need an object, so [{}, null, {}] gives two records and later
        // elements move up. Other types accept anything, so [1, null, 3] gives the ints 1, 0 and
        // 3.
        return json.is_object() || !(Described<T> || Holder<T>);
    }
};

}  // namespace tavrelle
