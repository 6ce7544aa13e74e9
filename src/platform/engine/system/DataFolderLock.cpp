#include "platform/engine/system/DataFolderLock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/system/PrivateFolder.h"

namespace tavrelle {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : path(folder) {
    PrivateFolder::Make(folder);
    // Close-on-exec: a browser that the game opens must not hold the folder after the game has ended.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat held {};
    if (descriptor < 0 || fstat(descriptor, &held) != 0) {
        const int error = errno;
        if (descriptor >= 0) close(std::exchange(descriptor, -1));
        throw std::filesystem::filesystem_error("cannot open the data folder", folder,
                                                std::error_code(error, std::generic_category()));
    }
    device = held.st_dev;
    inode = held.st_ino;
    int locked = 0;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) return;
    const int error = errno;
    close(std::exchange(descriptor, -1));
    if (error == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("the game is already running with the data folder {}", folder.string()));
    // A file system that keeps no locks (some network shares) does not keep the player from the game: it plays on
    // without the hold.
}

DataFolderLock::~DataFolderLock() {
    if (descriptor >= 0) close(descriptor);
}

bool DataFolderLock::IsInPlace() const {
    struct stat now {};
    return stat(path.c_str(), &now) == 0 && now.st_dev == device && now.st_ino == inode;
}

}  // namespace tavrelle
