#pragma once

#include <filesystem>

namespace tavrelle {

/// This copy's hold on its data folder, so that two copies of the game never write one folder, each over the other's
/// accounts. It is a lock of the system on the folder itself: it ends with the process, however that ends, and leaves
/// no file behind.
class DataFolderLock {
public:
    /// Makes the folder when it is missing; throws, having written nothing, when another copy holds it. On a file
    /// system that keeps no locks, there is no hold.
    explicit DataFolderLock(const std::filesystem::path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor = -1;
};

}  // namespace tavrelle
