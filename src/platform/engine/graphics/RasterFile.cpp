#include "platform/engine/graphics/RasterFile.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <fstream>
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

namespace tavrelle {

namespace {

/// The last digit counts the layouts of the file; a new one makes every older file unreadable.
constexpr std::string_view kMagic = "TVRSTR01";
constexpr std::size_t kDigestLength = 64;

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

std::optional<Header> ReadHeader(std::ifstream& in) {
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    return header;
}

std::string Pack(const Bitmap& pixels) {
    z_stream stream{};
    if (deflateInit(&stream, kLevel) != Z_OK) throw std::runtime_error("cannot compress a raster");
    const auto bytes = std::as_bytes(pixels.Pixels());
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<std::byte*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string packed;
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

std::optional<Bitmap> RasterFile::Read(const std::filesystem::path& file, const Key& key) {
    // Mapped rather than read, so that the compressed bytes leave no gaps between the pixels on the heap.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    const ScopeGuard closed([descriptor] { close(descriptor); });
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || static_cast<std::size_t>(status.st_size) < sizeof(Header))
        return std::nullopt;
    const auto fileBytes = static_cast<std::size_t>(status.st_size);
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
    std::error_code error;
    const auto fileBytes = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    const auto header = error ? std::nullopt : ReadHeader(in);
    return header && Matches(*header, key, fileBytes);
}

void RasterFile::Write(const std::filesystem::path& file, const Key& key, const Bitmap& pixels) {
    static std::atomic<int> written = 0;
    if (pixels.Size() != key.size) throw std::invalid_argument("a raster of another size");
    const std::string packed = Pack(pixels);
    const Header header = HeaderOf(key, packed.size());
    std::filesystem::create_directories(file.parent_path());
    // Another process may write the same raster at the same time: each writes a part of its own.
    const std::filesystem::path part = fmt::format("{}.{}-{}.part", file.string(), getpid(), written++);
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(packed.data(), std::ssize(packed));
    out.close();
    std::error_code error;
    if (out) std::filesystem::rename(part, file, error);
    if (!out || error) {
        std::filesystem::remove(part, error);
        throw std::runtime_error("cannot write " + file.string());
    }
}

void RasterFile::Touch(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);
}

void RasterFile::KeepNewest(const std::filesystem::path& folder, std::size_t count) {
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.emplace_back(entry.last_write_time(), entry.path());
    }
    if (files.size() <= count) return;
    std::ranges::sort(files, std::greater{});
    std::error_code ignored;
    for (const auto& file : files | std::views::drop(count)) std::filesystem::remove(file.second, ignored);
}

}  // namespace tavrelle
