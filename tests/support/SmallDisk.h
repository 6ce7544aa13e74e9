#pragma once

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <fmt/format.h>
#include <sys/mount.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace tavrelle {

/// A file system of its own, a few dozen kilobytes large, so that a test can fill it as a player's disk fills up.
/// It is a real one, mounted for the test and gone with it: mounting takes root, and without it the test is skipped.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        mounted = mount("tmpfs", folder.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                        fmt::format("size={},mode=700", bytes).c_str()) == 0;
        if (!mounted) failure = std::error_code(errno, std::generic_category());
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted) umount2(folder.Path().c_str(), MNT_DETACH);
    }

    bool IsMounted() const { return mounted; }
    /// Why the test skips when the disk could not be mounted.
    std::string WhyNotMounted() const {
        return fmt::format("this test fills a small file system of its own, which takes root to mount ({}: {})",
                           getuid() == 0 ? "as root" : "not root", failure.message());
    }
    const std::filesystem::path& Path() const { return folder.Path(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

    /// Takes all the space that is left, in a file beside whatever is being tested.
    void Fill() const {
        std::ofstream filler(Filler(), std::ios::binary | std::ios::app);
        const std::string block(1024, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {
        }
        // The last blocks are smaller than one of ours.
        for (std::ofstream crumbs(Filler(), std::ios::binary | std::ios::app); crumbs.put('x').flush();) {
        }
    }
    /// Lets nothing be written any more, or again.
    bool SetReadOnly(bool readOnly) const {
        return mount(nullptr, folder.Path().c_str(), nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
    }
    /// Gives back what `Fill` took.
    void Free() const {
        std::error_code ignored;
        std::filesystem::remove(Filler(), ignored);
    }

private:
    std::filesystem::path Filler() const { return folder / "filler"; }

    TempFolder folder;
    bool mounted = false;
    std::error_code failure;
};

}  // namespace tavrelle
