#include "platform/engine/system/PrivateFolder.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/system/DurableFolder.h"

namespace tavrelle {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kUsersAlone = S_IRWXU;

[[noreturn]] void Fail(int error, const fs::path& folder) {
    throw fs::filesystem_error("cannot make the folder", folder, std::error_code(error, std::generic_category()));
}

/// Makes the one folder, whose parent is there, unless it is there already.
void MakeOne(const fs::path& folder) {
    std::error_code absent;
    if (fs::is_directory(folder, absent)) return;
    if (mkdir(folder.c_str(), kUsersAlone) != 0) {
        const int error = errno;
        // Another process may have made it meanwhile.
        if (error == EEXIST && fs::is_directory(folder, absent)) return;
        Fail(error, folder);
    }
    // The mask only takes permissions away; this gives the user all of them, whatever it is. Through the folder just
    // made, never through a link that took its place.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) Fail(errno, folder);
    const int error = fchmod(descriptor, kUsersAlone) == 0 ? 0 : errno;
    close(descriptor);
    if (error) Fail(error, folder);
    DurableFolder::Sync(folder.parent_path());
}

}  // namespace

void PrivateFolder::Make(const fs::path& folder) {
    std::error_code absent;
    if (fs::is_directory(folder, absent)) return;
    if (const fs::path parent = folder.parent_path(); !parent.empty() && parent != folder) Make(parent);
    MakeOne(folder);
}

void PrivateFolder::MakeIn(const fs::path& folder) {
    MakeOne(folder);
}

bool PrivateFolder::IsOwn(const fs::path& folder) {
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

}  // namespace tavrelle
