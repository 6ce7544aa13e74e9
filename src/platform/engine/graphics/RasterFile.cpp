#include "platform/engine/graphics/RasterFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/system/PrivateFolder.h"
#include "platform/engine/system/WholeFile.h"

namespace tavrelle {

namespace {

/// The last digit counts the layouts of the file; a new one makes every older file unreadable.
constexpr std::string_view kMagic = "TVRSTR01";
constexpr std::size_t kDigestLength = 64;
/// Of the digest, in a file's name.
constexpr std::size_t kNameDigits = 32;
constexpr std::string_view kExtension = ".raster";

/// How the file begins. The numbers are little-endian, as everywhere the game runs.
struct Header {
    std::array<char, kMagic.size()> magic{};
    std::uint32_t width = 0, height = 0;
    std::array<char, kDigestLength> digest{};
    std::uint64_t packedBytes = 0;
};
static_assert(sizeof(Header) == 88, "the header has no padding");

/// Drawing is what costs; the fastest level already makes the file tiny.
constexpr int kLevel = Z_BEST_SPEED;
constexpr std::size_t kPackedChunk = 64 << 10;

Header HeaderOf(const RasterFile::Key& key, std::uint64_t packedBytes) {
    if (key.digest.size() != kDigestLength) throw std::invalid_argument("a raster is named by a 64-digit digest");
    Header header;
    std::memcpy(header.magic.data(), kMagic.data(), kMagic.size());
    header.width = static_cast<std::uint32_t>(key.size.x);
    header.height = static_cast<std::uint32_t>(key.size.y);
    std::memcpy(header.digest.data(), key.digest.data(), kDigestLength);
    header.packedBytes = packedBytes;
    return header;
}

bool Matches(const Header& header, const RasterFile::Key& key, std::uintmax_t fileBytes) {
    return key.digest.size() == kDigestLength && std::string_view(header.magic.data(), kMagic.size()) == kMagic &&
           header.width == static_cast<std::uint32_t>(key.size.x) &&
           header.height == static_cast<std::uint32_t>(key.size.y) &&
           std::string_view(header.digest.data(), kDigestLength) == key.digest &&
           fileBytes == sizeof(Header) + header.packedBytes;
}

/// The file open for reading, when it is a plain file; its length in `bytes`. Never waits for a writer, as a pipe
/// would have it, nor follows a link.
std::optional<int> OpenPlain(const std::filesystem::path& file, std::size_t& bytes) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return std::nullopt;
    }
    bytes = static_cast<std::size_t>(status.st_size);
    return descriptor;
}

bool IsPlainFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    return entry.symlink_status(error).type() == std::filesystem::file_type::regular;
}

/// The pixels, compressed, after room for the header.
std::string Pack(const Bitmap& pixels) {
    z_stream stream{};
    if (deflateInit(&stream, kLevel) != Z_OK) throw std::runtime_error("cannot compress a raster");
    const auto bytes = std::as_bytes(pixels.Pixels());
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string packed(sizeof(Header), '\0');
    int status = Z_OK;
    while (status == Z_OK) {
        const std::size_t done = packed.size();
        packed.resize(done + kPackedChunk);
        stream.next_out = reinterpret_cast<Bytef*>(packed.data() + done);
        stream.avail_out = static_cast<uInt>(kPackedChunk);
        status = deflate(&stream, Z_FINISH);
        packed.resize(packed.size() - stream.avail_out);
    }
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("cannot compress a raster");
    return packed;
}

}  // namespace

std::string RasterFile::NameOf(const Key& key) {
    return key.digest.substr(0, kNameDigits) + std::string(kExtension);
}

bool RasterFile::IsName(std::string_view name) {
    const auto isDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return name.size() == kNameDigits + kExtension.size() && name.ends_with(kExtension) &&
           std::ranges::all_of(name.substr(0, kNameDigits), isDigit);
}

std::optional<Bitmap> RasterFile::Read(const std::filesystem::path& file, const Key& key) {
    // Mapped rather than read, so that the compressed bytes leave no gaps between the pixels on the heap.
    std::size_t fileBytes = 0;
    const auto opened = OpenPlain(file, fileBytes);
    if (!opened) return std::nullopt;
    const int descriptor = *opened;
    const ScopeGuard closed([descriptor] { close(descriptor); });
    if (fileBytes < sizeof(Header)) return std::nullopt;
    void* mapped = mmap(nullptr, fileBytes, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (mapped == MAP_FAILED) return std::nullopt;
    const ScopeGuard unmapped([mapped, fileBytes] { munmap(mapped, fileBytes); });
    Header header;
    std::memcpy(&header, mapped, sizeof header);
    if (!Matches(header, key, fileBytes)) return std::nullopt;

    Bitmap pixels(key.size);
    const auto target = std::as_writable_bytes(pixels.Pixels());
    uLongf unpacked = target.size();
    // The stream's own checksum catches damaged pixels; the length catches a raster of another size.
    const bool whole = uncompress(reinterpret_cast<Bytef*>(target.data()), &unpacked,
                                  static_cast<const Bytef*>(mapped) + sizeof header, header.packedBytes) == Z_OK &&
                       unpacked == target.size();
    if (!whole) return std::nullopt;
    return pixels;
}

bool RasterFile::LooksLike(const std::filesystem::path& file, const Key& key) {
    std::size_t fileBytes = 0;
    const auto opened = OpenPlain(file, fileBytes);
    if (!opened) return false;
    Header header;
    const bool read = pread(*opened, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header);
    close(*opened);
    return read && Matches(header, key, fileBytes);
}

void RasterFile::Write(const std::filesystem::path& file, const Key& key, const Bitmap& pixels) {
    if (pixels.Size() != key.size) throw std::invalid_argument("a raster of another size");
    std::string bytes = Pack(pixels);
    const Header header = HeaderOf(key, bytes.size() - sizeof(Header));
    std::memcpy(bytes.data(), &header, sizeof header);
    // The store's own folder alone: a data folder that has gone is not made again.
    PrivateFolder::MakeIn(file.parent_path());
    std::error_code error;
    const auto type = std::filesystem::symlink_status(file, error).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular)
        throw std::runtime_error(file.string() + " is not a raster's file");
    // Each raster is checked when it is read: a power cut costs only its drawing again.
    WholeFile::Write(file, bytes, {.durable = false});
}

void RasterFile::Touch(const std::filesystem::path& file) {
    utimensat(AT_FDCWD, file.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
}

void RasterFile::KeepNewest(const std::filesystem::path& folder, std::size_t count) {
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (IsPlainFile(entry) && IsName(entry.path().filename().string()))
            files.emplace_back(entry.last_write_time(), entry.path());
    }
    if (files.size() <= count) return;
    std::ranges::sort(files, std::greater{});
    std::error_code ignored;
    for (const auto& file : files | std::views::drop(count)) std::filesystem::remove(file.second, ignored);
}

void RasterFile::RemoveStaleParts(const std::filesystem::path& folder) {
    WholeFile::RemoveStaleParts(folder, IsName);
}

}  // namespace tavrelle
