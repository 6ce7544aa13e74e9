#pragma once

#include <string>
#include <string_view>

namespace tavrelle {

/// Texts packed as Base64 of gzip. Unpacking what is neither throws.
class ZipHelper {
public:
    /// While false, the two text operations give their input back.
    static inline bool isZip = true;

    static std::string GZipCompressString(std::string_view rawString, bool compress = true);
    static std::string GZipDecompressString(std::string_view zippedString, bool decompress = true);
    static std::string Compress(std::string_view rawData);
    static std::string Decompress(std::string_view zippedData);
};

}  // namespace tavrelle
