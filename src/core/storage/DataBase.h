#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "core/storage/LocalData.h"

namespace tavrelle {

/// Single values and lists, kept as JSON text under preference keys of the caller's choice.
/// A key that was never written gives the default; a damaged text or an index outside the list throws.
class DataBase {
public:
    template <class T>
    static void Set(const std::string& key, const T& value) {
        LocalData::SetString(key, JsonBinding::ToText(value));
    }

    template <class T>
    static T Get(const std::string& key) {
        const std::string text = LocalData::GetString(key);
        return text.empty() ? T() : JsonBinding::Make<T>(JsonValue::parse(text));
    }

    template <class T>
    static std::vector<T> GetList(const std::string& key) {
        return Get<std::vector<T>>(key);
    }

    template <class T>
    static T GetList(const std::string& key, std::size_t index) {
        return GetList<T>(key).at(index);
    }

    static int GetListCount(const std::string& key) { return static_cast<int>(GetList<JsonValue>(key).size()); }

    template <class T>
    static void PushList(const std::string& key, T value) {
        auto list = GetList<T>(key);
        list.push_back(std::move(value));
        Set(key, list);
    }

    template <class T>
    static void SetList(const std::string& key, T value, std::size_t index) {
        auto list = GetList<T>(key);
        list.at(index) = std::move(value);
        Set(key, list);
    }

    /// Stores nothing.
    template <class T>
    static void SetHash(const std::string& /*key*/, const std::string& /*hashKey*/, const T& /*value*/) {}
};

}  // namespace tavrelle
