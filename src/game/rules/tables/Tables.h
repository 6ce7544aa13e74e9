#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/JsonValue.h"
#include "game/rules/tables/TableReader.h"

namespace tavrelle {

/// All seventeen readers at once.
class Tables {
public:
    /// `keys` has each table's key under the table's name.
    static void Install(const TableLoader& loader, const JsonValue& keys);
    /// Loads the tables now instead of at their first lookups.
    static void LoadAll();
    /// Both of the above, from the packed assets in `folder`: for programs without the asset catalogue.
    static void LoadFrom(const std::filesystem::path& folder);
    static std::vector<std::string> Names();
};

}  // namespace tavrelle
