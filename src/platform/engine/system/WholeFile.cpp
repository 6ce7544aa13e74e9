#include "platform/engine/system/WholeFile.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/system/DurableFolder.h"

namespace tavrelle {

namespace {

namespace fs = std::filesystem;

/// A part's name is the file's, a dot, the writer's process and its count of parts, and this.
constexpr std::string_view kPartEnd = ".part";
/// Names that are taken already are skipped, whatever took them; a few in a row mean that something is wrong.
constexpr int kNamesTried = 8;
/// Less the user's mask, as for any new file.
constexpr mode_t kUsualMode = 0666;
constexpr mode_t kPermissionBits = 07777;

struct Part {
    std::string_view file;
    pid_t writer = 0;
};

bool IsNumber(std::string_view digits, long long& number) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size() && number >= 0;
}

std::optional<Part> PartOf(std::string_view name) {
    if (!name.ends_with(kPartEnd)) return std::nullopt;
    name.remove_suffix(kPartEnd.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view tag = name.substr(dot + 1);
    const std::size_t dash = tag.find('-');
    long long writer = 0, count = 0;
    if (dash == std::string_view::npos || !IsNumber(tag.substr(0, dash), writer) ||
        !IsNumber(tag.substr(dash + 1), count) || writer == 0)
        return std::nullopt;
    return Part{name.substr(0, dot), static_cast<pid_t>(writer)};
}

bool IsRunning(pid_t process) {
    return kill(process, 0) == 0 || errno == EPERM;
}

[[noreturn]] void Fail(int error, const fs::path& file) {
    throw fs::filesystem_error("cannot write", file, std::error_code(error, std::generic_category()));
}

/// The mode to set on the new file, when it is not the usual one.
std::optional<mode_t> ModeFor(const fs::path& file, const WholeFile::Options& options) {
    if (options.permissions) return static_cast<mode_t>(*options.permissions) & kPermissionBits;
    struct stat old {};
    if (lstat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & kPermissionBits;
    return std::nullopt;
}

/// The part file, made anew: never one that is there already, nor the target of a link. It is never more open to
/// others than the file will be, not even while it is being written.
int CreatePart(const fs::path& file, fs::path& part, mode_t mode) {
    static std::atomic<unsigned> made = 0;
    for (int tried = 0; tried < kNamesTried; ++tried) {
        part = fmt::format("{}.{}-{}{}", file.string(), getpid(), made++, kPartEnd);
        const int descriptor = open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0) return descriptor;
        if (errno != EEXIST) Fail(errno, file);
    }
    Fail(EEXIST, file);
}

/// The error of the first call that failed, or 0.
int WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return errno;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace

void WholeFile::Write(const fs::path& file, std::string_view bytes, Options options) {
    const std::optional<mode_t> mode = ModeFor(file, options);
    fs::path part;
    const int descriptor = CreatePart(file, part, mode.value_or(kUsualMode));
    int error = WriteAll(descriptor, bytes);
    if (!error && mode && fchmod(descriptor, *mode) != 0) error = errno;
    if (!error && options.durable && fsync(descriptor) != 0) error = errno;
    if (close(descriptor) != 0 && !error) error = errno;
    if (!error && rename(part.c_str(), file.c_str()) != 0) error = errno;
    if (error) {
        unlink(part.c_str());
        Fail(error, file);
    }
    // So that the new name, too, outlives a power cut.
    if (options.durable) DurableFolder::Sync(file.parent_path());
}

bool WholeFile::IsPart(std::string_view name, const std::function<bool(std::string_view)>& isFileName) {
    const auto part = PartOf(name);
    return part && isFileName(part->file);
}

void WholeFile::RemoveStaleParts(const fs::path& folder, const std::function<bool(std::string_view)>& isFileName) {
    std::error_code error;
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        const auto part = PartOf(name);
        if (!part || !isFileName(part->file) || part->writer == getpid() || IsRunning(part->writer)) continue;
        std::error_code gone;
        if (entry->symlink_status(gone).type() == fs::file_type::regular) fs::remove(entry->path(), gone);
    }
}

}  // namespace tavrelle
