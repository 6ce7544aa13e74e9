#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <sys/mount.h>

#include "support/TempFolder.h"

namespace tavrelle {

/// A folder under a quota of a few hundred kilobytes, so that a test can use it up as a player over the disk quota
/// does: a small btrfs file system of its own, whose folder is a subvolume with a quota group, mounted for the test and
/// gone with it. Mounting takes root, a loop device and the btrfs tools; without them the test is skipped.
class QuotaDisk {
public:
    explicit QuotaDisk(std::size_t quotaBytes) {
        const std::filesystem::path image = folder / "disk.img";
        std::ofstream(image).close();
        std::filesystem::resize_file(image, kImageBytes);
        std::filesystem::create_directory(MountPoint());
        mounted = Run(fmt::format("mkfs.btrfs -q {}", image.string())) &&
                  Run(fmt::format("mount -o loop {} {}", image.string(), MountPoint().string()));
        ready = mounted && Run(fmt::format("btrfs quota enable {}", MountPoint().string())) &&
                Run(fmt::format("btrfs subvolume create {}", Path().string())) &&
                Run(fmt::format("btrfs qgroup limit {} {}", quotaBytes, Path().string()));
    }
    QuotaDisk(const QuotaDisk&) = delete;
    ~QuotaDisk() {
        if (mounted) umount2(MountPoint().c_str(), MNT_DETACH);
    }

    bool IsReady() const { return ready; }
    /// Why the test skips when the folder could not be made.
    std::string WhyNotReady() const {
        return fmt::format(
            "this test uses up the quota of a btrfs file system of its own, which takes root, a loop "
            "device and btrfs-progs (`{}` failed)",
            failed);
    }
    /// The folder under the quota.
    std::filesystem::path Path() const { return MountPoint() / "quota"; }

    /// Takes all that the quota leaves, in a file beside whatever is being tested.
    void UseUp() const {
        std::ofstream filler(Path() / "filler", std::ios::binary);
        const std::string block(1024, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {
        }
    }

private:
    /// The smallest that the btrfs tools make, with room for the metadata.
    static constexpr std::uintmax_t kImageBytes = 128 << 20;

    std::filesystem::path MountPoint() const { return folder / "disk"; }

    bool Run(const std::string& command) {
        const bool done = std::system((command + " >/dev/null 2>&1").c_str()) == 0;
        if (!done) failed = command.substr(0, command.find(' '));
        return done;
    }

    TempFolder folder;
    bool mounted = false, ready = false;
    std::string failed;
};

}  // namespace tavrelle
