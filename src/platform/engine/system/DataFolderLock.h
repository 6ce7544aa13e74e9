#pragma once

#include <filesystem>

#include <sys/types.h>

namespace tavrelle {

/// This copy's hold on its data folder, so that two copies of the game never write one folder, each over the other's
/// accounts. It is a lock of the system on the folder itself: it ends with the process, however that ends, and leaves
/// no file behind.
class DataFolderLock {
public:
    /// Makes the folder when it is missing, so that its name outlives a power cut; throws, having written nothing, when
    /// another copy holds it. On a file system that keeps no locks, there is no hold.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// Whether the folder's path still leads to the folder that was held. One whose disk has gone, or that was moved
    /// or deleted, is not made again under the same path, where it would be another folder, on another disk.
    bool IsInPlace() const;

private:
    std::filesystem::path path;
    int descriptor = -1;
    dev_t device = 0;
    ino_t inode = 0;
};

}  // namespace tavrelle
