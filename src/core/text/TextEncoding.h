#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrelle {

/// Text in the charsets that pages and their headers name, made UTF-8 by the C library's converter.
class TextEncoding {
public:
    /// The bytes as valid UTF-8. A sequence that the charset does not know becomes U+FFFD, and one cut off at the end
    /// is dropped. Absent when the charset is one this machine cannot read.
    static std::optional<std::string> ToUtf8(std::string_view bytes, std::string_view charset);
    /// Whether the charset is UTF-8 under one of its names.
    static bool IsUtf8(std::string_view charset);
    /// Whether the charset reads the ASCII that markup is written in as ASCII, as every charset that a page can name
    /// itself in does. False for one this machine cannot read.
    static bool ReadsAsciiAsAscii(std::string_view charset);
    /// Whether the charset writes ASCII in units wider than a byte: UTF-16 and UTF-32, under any of their names.
    static bool IsWide(std::string_view charset);
};

}  // namespace tavrelle
