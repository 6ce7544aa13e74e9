/*
 * Opens the folder just to fsync it; an empty path, the parent of a bare file name, means the
 * current folder.
 */
#include "platform/engine/system/DurableFolder.h"

#include <fcntl.h>
#include <unistd.h>

namespace tavrelle {

void DurableFolder::Sync(const std::filesystem::path& folder) {
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace tavrelle
