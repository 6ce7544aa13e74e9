#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <utf8.h>

#include "core/net/ErrorPage.h"

// Any bytes, as a gateway's error page: its first line is the reply's Content-Type, the rest the page. Whatever a
// page holds, what is read of it is a short text in UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrelle;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = bytes.find('\n');
    const std::string_view contentType = lineEnd == bytes.npos ? std::string_view() : bytes.substr(0, lineEnd);
    const std::string_view page = lineEnd == bytes.npos ? bytes : bytes.substr(lineEnd + 1);

    const auto text = ErrorPage::Text(page, contentType);
    if (text && (text->empty() || !utf8::is_valid(*text) ||
                 utf8::distance(text->begin(), text->end()) > static_cast<std::ptrdiff_t>(ErrorPage::kLongestText)))
        std::abort();
    return 0;
}
