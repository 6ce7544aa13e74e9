#include "core/storage/ZipHelper.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include <zlib.h>

#include "core/data/Crypto.h"
#include "platform/engine/run/ScopeGuard.h"

namespace tavrelle {

namespace {

/// Asks zlib for the gzip wrapper.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kBlock = 1024;

/// Runs `step`, which is deflate or inflate, over all of the input.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        std::array<char, kBlock> block{};
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("the data is not gzip");
        output.append(block.data(), block.size() - stream.avail_out);
    }
    return output;
}

}  // namespace

std::string ZipHelper::GZipCompressString(std::string_view rawString, bool compress) {
    if (!isZip || rawString.empty()) return std::string(rawString);
    return Crypto::ToBase64(compress ? Compress(rawString) : std::string(rawString));
}

std::string ZipHelper::GZipDecompressString(std::string_view zippedString, bool decompress) {
    if (!isZip || zippedString.empty()) return std::string(zippedString);
    const std::string bytes = Crypto::FromBase64(zippedString);
    return decompress ? Decompress(bytes) : bytes;
}

std::string ZipHelper::Compress(std::string_view rawData) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    const ScopeGuard close([&] { deflateEnd(&stream); });
    return Pump(stream, rawData, deflate, Z_FINISH);
}

std::string ZipHelper::Decompress(std::string_view zippedData) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    const ScopeGuard close([&] { inflateEnd(&stream); });
    return Pump(stream, zippedData, inflate, Z_NO_FLUSH);
}

}  // namespace tavrelle
