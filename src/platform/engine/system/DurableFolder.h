#pragma once

#include <filesystem>

namespace tavrelle {

/// Folders whose names outlive a power cut. A new file or folder is on the disk only once the folder that names it has
/// been written out too, which the system does in its own time unless asked.
class DurableFolder {
public:
    /// Writes out the names in the folder. A folder that cannot be opened is left as it is: the system keeps it then.
    static void Sync(const std::filesystem::path& folder);
};

}  // namespace tavrelle
