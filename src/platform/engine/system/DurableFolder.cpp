#include "platform/engine/system/DurableFolder.h"

#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace tavrelle {

namespace fs = std::filesystem;

bool DurableFolder::Make(const fs::path& folder) {
    // The missing ones, deepest first.
    std::vector<fs::path> missing;
    fs::path level = folder.lexically_normal();
    if (!level.has_filename()) level = level.parent_path();
    for (; !level.empty() && level != level.root_path() && !fs::exists(level); level = level.parent_path())
        missing.push_back(level);
    if (!fs::create_directories(folder)) return false;
    for (const fs::path& made : missing) Sync(made.has_parent_path() ? made.parent_path() : fs::path("."));
    return true;
}

void DurableFolder::Sync(const fs::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace tavrelle
