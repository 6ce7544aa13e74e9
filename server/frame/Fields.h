#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/JsonValue.h"

namespace tavrelle::server {

/// The fields of a request. Asking for one that is missing, mistyped or out of range refuses the request.
class Fields {
public:
    static constexpr std::size_t kLongestText = 512;

    explicit Fields(JsonValue json) : json(std::move(json)) {}

    bool Has(std::string_view name) const { return JsonDataExtension::ContainKey(json, name); }
    int Int(std::string_view name, int least = 0, int most = std::numeric_limits<int>::max()) const;
    bool Flag(std::string_view name) const;
    /// Valid UTF-8 of 1 to `longest` bytes.
    std::string Text(std::string_view name, std::size_t longest = kLongestText) const;
    /// A list of 1 to `most` such texts.
    std::vector<std::string> Texts(std::string_view name, std::size_t most) const;
    /// Up to five ids, zeros included.
    std::vector<int> Heroes(std::string_view name) const;

private:
    const JsonValue& Get(std::string_view name) const;

    JsonValue json;
};

}  // namespace tavrelle::server
