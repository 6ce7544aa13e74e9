/*
 * Small helpers that work on any map type with the standard interface. Those that add entries
 * change the map they are given and return it, so calls can be chained.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

namespace tavrelle {

/// Maps with defaults. Nothing here fails on a key that is missing or present.
class DictionaryExtension {
public:
    // An entry that exists keeps its value.
    template <class Map>
    static Map& TryAdd(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value) {
        dict.emplace(key, std::move(value));
        return dict;
    }

    template <class Map>
    static Map& AddOrReplace(Map& dict, const typename Map::key_type& key, typename Map::mapped_type value) {
        dict[key] = std::move(value);
        return dict;
    }

    // Returns a copy, so changing the result leaves the map as it was.
    template <class Map>
    static typename Map::mapped_type GetValue(const Map& dict, const typename Map::key_type& key,
                                              typename Map::mapped_type defaultValue = {}) {
        const auto found = dict.find(key);
        return found == dict.end() ? defaultValue : found->second;
    }

    // Adding {a: 2, b: 3} to {a: 1} gives a = 2 with `replaceExisted` and a = 1 without; b = 3 is
    // added either way.
    template <class Map>
    static Map& AddRange(Map& dict, const Map& values, bool replaceExisted) {
        for (const auto& [key, value] : values)
            replaceExisted ? AddOrReplace(dict, key, value) : TryAdd(dict, key, value);
        return dict;
    }

    template <class Map>
    static void RemoveValue(Map& dict, const typename Map::key_type& key) {
        dict.erase(key);
    }

    /// The same pairs, in the ordinal order of their keys.
    template <class Map>
    static std::map<std::string, std::string> AsciiDictionary(const Map& dict) {
        // Keys compare byte by byte, so "B" comes before "a".
        return {dict.begin(), dict.end()};
    }
};

}  // namespace tavrelle
