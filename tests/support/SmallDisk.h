#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace tavrelle {

/// A file system of its own, small, so that a test can fill it as a player's disk fills up: in memory, or a journalled
/// or copy-on-write one on an image of its own. It is a real one, mounted for the test and gone with it: mounting takes
/// root (and for an image a loop device and the file system's tools), and without it the test is skipped.
class SmallDisk {
public:
    enum class Kind { Tmpfs, Ext4, Btrfs };

    /// `mountOptions` are those of the file system on an image, such as what it does on an error.
    explicit SmallDisk(std::size_t bytes, Kind kind = Kind::Tmpfs, std::string mountOptions = {})
        : kind(kind), mountOptions(std::move(mountOptions)) {
        if (kind == Kind::Tmpfs) {
            mounted = mount("tmpfs", folder.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                            fmt::format("size={},mode=700", bytes).c_str()) == 0;
            if (!mounted) failure = std::error_code(errno, std::generic_category()).message();
            return;
        }
        std::ofstream(Image()).close();
        std::filesystem::resize_file(Image(),
                                     kind == Kind::Btrfs ? std::max<std::uintmax_t>(bytes, kSmallestBtrfs) : bytes);
        const std::string make = kind == Kind::Btrfs ? "mkfs.btrfs -q" : "mkfs.ext4 -q -F";
        mounted = Run(fmt::format("{} {}", make, Image().string())) && MountImage();
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted) umount2(folder.Path().c_str(), MNT_DETACH);
    }

    bool IsMounted() const { return mounted; }
    /// What kept the disk from being mounted: the system's reason, or which tool failed.
    const std::string& Failure() const { return failure; }
    /// Why the test skips when the disk could not be mounted.
    std::string WhyNotMounted() const {
        return fmt::format("this test fills a small {} of its own, which takes root to mount ({}: {})", Name(),
                           getuid() == 0 ? "as root" : "not root", failure);
    }
    std::string Name() const {
        switch (kind) {
            case Kind::Tmpfs: return "tmpfs";
            case Kind::Ext4: return "ext4";
            case Kind::Btrfs: return "btrfs";
        }
        return "disk";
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
    /// Takes the disk away, even while the game holds it, as a player pulls out a stick: its folder is the empty one
    /// beneath it again.
    void Remove() {
        if (std::exchange(mounted, false)) umount2(folder.Path().c_str(), MNT_DETACH);
    }
    /// Stops the disk as a disk error does, at once: the kernel lets nothing more be written and drops what it has not
    /// written out yet, as a power cut would. An ext4 mounted with `errors=remount-ro` alone can.
    bool Stop() const {
        struct stat disk {};
        if (kind != Kind::Ext4 || stat(folder.Path().c_str(), &disk) != 0) return false;
        // The kernel names the file system after its device, such as loop3.
        std::error_code error;
        const auto device = std::filesystem::read_symlink(
            fmt::format("/sys/dev/block/{}:{}", major(disk.st_dev), minor(disk.st_dev)), error);
        return !error && static_cast<bool>(
                             std::ofstream(fmt::format("/sys/fs/ext4/{}/trigger_fs_error", device.filename().string()))
                             << "a disk error of the test");
    }
    /// Mounts the disk again once its file system's check has mended what a stop left, as the next start of a machine
    /// does. Nothing may hold the disk.
    bool Repair() {
        if (kind != Kind::Ext4 || umount(folder.Path().c_str()) != 0) return false;
        mounted = false;
        // The check's exit code says what it has mended; above 3, that it could not.
        constexpr int kMended = 3;
        const int checked = std::system(fmt::format("e2fsck -fy {} >/dev/null 2>&1", Image().string()).c_str());
        if ((!WIFEXITED(checked) || WEXITSTATUS(checked) > kMended)) return false;
        mounted = MountImage();
        return mounted;
    }
    /// Gives back what `Fill` took.
    void Free() const {
        std::error_code ignored;
        std::filesystem::remove(Filler(), ignored);
        // A copy-on-write disk counts what was deleted as free once it is written out.
        sync();
    }

    /// Runs one of the file systems' tools without a word; false when it fails.
    static bool RunQuietly(const std::string& command) {
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    }
    /// The tool that a command runs, as a failure names it.
    static std::string ToolOf(const std::string& command) { return command.substr(0, command.find(' ')); }

private:
    /// The smallest that the btrfs tools make, with room for the metadata.
    static constexpr std::uintmax_t kSmallestBtrfs = 128 << 20;

    std::filesystem::path Filler() const { return folder / "filler"; }
    std::filesystem::path Image() const { return images / "disk.img"; }
    bool MountImage() {
        const std::string options = mountOptions.empty() ? "loop" : "loop," + mountOptions;
        return Run(fmt::format("mount -o {} {} {}", options, Image().string(), folder.Path().string()));
    }

    bool Run(const std::string& command) {
        const bool done = RunQuietly(command);
        if (!done) failure = fmt::format("`{}` failed", ToolOf(command));
        return done;
    }

    Kind kind;
    std::string mountOptions;
    TempFolder images;
    TempFolder folder;
    bool mounted = false;
    std::string failure;
};

}  // namespace tavrelle
