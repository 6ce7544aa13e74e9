#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "support/SmallDisk.h"

namespace tavrelle {

/// A folder under a quota of a few hundred kilobytes, so that a test can use it up as a player over the disk quota
/// does: a subvolume with a quota group on a small btrfs file system of its own, mounted for the test and gone with
/// it. Mounting takes root, a loop device and the btrfs tools; without them the test is skipped.
class QuotaDisk {
public:
    explicit QuotaDisk(std::size_t quotaBytes) {
        ready = disk.IsMounted() && Run(fmt::format("btrfs quota enable {}", disk.Path().string())) &&
                Run(fmt::format("btrfs subvolume create {}", Path().string())) &&
                Run(fmt::format("btrfs qgroup limit {} {}", quotaBytes, Path().string()));
    }

    bool IsReady() const { return ready; }
    /// Why the test skips when the folder could not be made.
    std::string WhyNotReady() const {
        return fmt::format(
            "this test uses up the quota of a btrfs file system of its own, which takes root, a loop "
            "device and btrfs-progs ({})",
            disk.IsMounted() ? fmt::format("`{}` failed", failed) : disk.Failure());
    }
    /// The folder under the quota.
    std::filesystem::path Path() const { return disk / "quota"; }

    /// Takes all that the quota leaves, in a file beside whatever is being tested. The disk's own `Fill` would fill
    /// the file system outside the quota.
    void UseUp() const {
        std::ofstream filler(Path() / "filler", std::ios::binary);
        const std::string block(1024, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())).flush()) {
        }
    }

private:
    bool Run(const std::string& command) {
        const bool done = SmallDisk::RunQuietly(command);
        if (!done) failed = SmallDisk::ToolOf(command);
        return done;
    }

    /// As small as the btrfs tools make one.
    SmallDisk disk{0, SmallDisk::Kind::Btrfs};
    bool ready = false;
    std::string failed;
};

}  // namespace tavrelle
