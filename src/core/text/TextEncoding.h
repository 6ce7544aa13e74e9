#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrelle {

/// Text in the charsets that pages and their headers name, made UTF-8 by the C library's converter.
class TextEncoding {
public:
    /// The bytes as UTF-8. A sequence that the charset does not know becomes U+FFFD, and one cut off at the end is
    /// dropped. Absent when the charset is one this machine cannot read.
    static std::optional<std::string> ToUtf8(std::string_view bytes, std::string_view charset);
    /// Whether the charset is UTF-8 under one of its names.
    static bool IsUtf8(std::string_view charset);
};

}  // namespace tavrelle
