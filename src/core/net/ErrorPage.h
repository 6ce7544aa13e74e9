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

    /// Whether a reply's body is a page rather than the server's own words.
    static bool IsPage(std::string_view body);
    /// The page's title, or else its first line of text, without markup; absent when it holds no text.
    static std::optional<std::string> Text(std::string_view page);
};

}  // namespace tavrelle
