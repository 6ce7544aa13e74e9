#pragma once

#include <string>
#include <vector>

#include "home/dispatch/lineup/Lineup.h"

namespace tavrelle {

/// The lineup that the player last used for each purpose, kept on the device.
struct SavedLineups {
    static void Save(const std::string& purpose, const Lineup& heroes);
    /// Only heroes that the player owns come back; a damaged entry reads as empty.
    static std::vector<int> Get(const std::string& purpose);
};

}  // namespace tavrelle
