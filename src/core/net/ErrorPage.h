#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavrelle {

/// The error pages that gateways and proxies answer with in place of the server: what of them a player may read.
class ErrorPage {
public:
    /// What a tip holds at a size that can still be read; a longer text ends in an ellipsis.
    static constexpr std::size_t kLongestText = 40;
    /// How much of a page is read. Its title and first words stand at its start, and the rest may be of any size.
    static constexpr std::size_t kReadBytes = 32 << 10;

    /// Whether a reply's body is a page rather than the server's own words.
    static bool IsPage(std::string_view body);
    /// The page's title, or else its first line of text, without markup or control characters, read in the charset
    /// that the reply's Content-Type or else the page names. Absent when it holds no text, or names a charset that
    /// cannot be read or that does not read ASCII as ASCII.
    static std::optional<std::string> Text(std::string_view page, std::string_view contentType = {});
};

}  // namespace tavrelle
