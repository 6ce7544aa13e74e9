#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <utf8.h>

#include "core/net/ErrorPage.h"

namespace {

/// C0, delete and C1: what a tip must never hold, whatever charset the page was read in.
bool HoldsControlCharacter(const std::string& text) {
    constexpr char32_t kSpace = 0x20, kDelete = 0x7F, kLastC1 = 0x9F;
    for (auto at = text.begin(); at != text.end();) {
        const char32_t code = utf8::next(at, text.end());
        if (code < kSpace || (code >= kDelete && code <= kLastC1)) return true;
    }
    return false;
}

}  // namespace

// Any bytes, as a gateway's error page: its first line is the reply's Content-Type, the rest the page. Whatever a
// page holds, what is read of it is a short text in UTF-8, without control characters.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrelle;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = bytes.find('\n');
    const std::string_view contentType = lineEnd == bytes.npos ? std::string_view() : bytes.substr(0, lineEnd);
    const std::string_view page = lineEnd == bytes.npos ? bytes : bytes.substr(lineEnd + 1);

    const auto text = ErrorPage::Text(page, contentType);
    if (text && (text->empty() || !utf8::is_valid(*text) ||
                 utf8::distance(text->begin(), text->end()) > static_cast<std::ptrdiff_t>(ErrorPage::kLongestText) ||
                 HoldsControlCharacter(*text)))
        std::abort();
    return 0;
}
