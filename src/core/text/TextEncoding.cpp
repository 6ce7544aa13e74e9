#include "core/text/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <utility>

#include <iconv.h>
#include <utf8.h>

#include "core/text/StringExtension.h"

namespace tavrelle {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
/// No charset has a longer name; a longer one is no name.
constexpr std::size_t kLongestName = 40;
/// Enough room for any charset's characters in UTF-8: at most three bytes for each byte read, or four for four.
constexpr std::size_t kUtf8BytesPerByte = 4;

/// The names that browsers read as a wider charset than the one they name, so that a page shows as it does there.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kWiderCharsets{{
    {"gb2312", "GB18030"},         {"gbk", "GB18030"},         {"x-gbk", "GB18030"},
    {"chinese", "GB18030"},        {"csgb2312", "GB18030"},    {"gb_2312-80", "GB18030"},
    {"iso-ir-58", "GB18030"},      {"big5", "BIG5-HKSCS"},     {"cn-big5", "BIG5-HKSCS"},
    {"x-x-big5", "BIG5-HKSCS"},    {"csbig5", "BIG5-HKSCS"},   {"iso-8859-1", "WINDOWS-1252"},
    {"iso8859-1", "WINDOWS-1252"}, {"latin1", "WINDOWS-1252"}, {"l1", "WINDOWS-1252"},
    {"us-ascii", "WINDOWS-1252"},  {"ascii", "WINDOWS-1252"},  {"cp1252", "WINDOWS-1252"},
    {"cp819", "WINDOWS-1252"},     {"ibm819", "WINDOWS-1252"}, {"csisolatin1", "WINDOWS-1252"},
}};

std::string Normalized(std::string_view charset) {
    return StringExtension::ToLower(StringExtension::Trimmed(charset));
}

/// Only a plain name reaches the converter, which would read options into slashes.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':';
    });
}

using Converter = std::unique_ptr<std::remove_pointer_t<iconv_t>, decltype(&iconv_close)>;

std::string Converted(const Converter& converter, std::string_view bytes) {
    std::string text(bytes.size() * kUtf8BytesPerByte + kReplacement.size(), '\0');
    // The converter's interface is older than const.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    while (inLeft > 0 && iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        if (errno != EILSEQ || outLeft < kReplacement.size()) break;
        out = std::ranges::copy(kReplacement, out).out;
        outLeft -= kReplacement.size();
        ++in;
        --inLeft;
    }
    // A charset with shifts ends in its first state.
    iconv(converter.get(), nullptr, nullptr, &out, &outLeft);
    text.resize(text.size() - outLeft);
    return text;
}

}  // namespace

bool TextEncoding::IsUtf8(std::string_view charset) {
    const std::string name = Normalized(charset);
    return name == "utf-8" || name == "utf8" || name == "unicode-1-1-utf-8";
}

std::optional<std::string> TextEncoding::ToUtf8(std::string_view bytes, std::string_view charset) {
    if (IsUtf8(charset)) return utf8::replace_invalid(std::string(bytes));
    const std::string name = Normalized(charset);
    if (!IsPlainName(name)) return std::nullopt;
    const auto wider = std::ranges::find(kWiderCharsets, name, &std::pair<std::string_view, std::string_view>::first);
    const std::string known(wider == kWiderCharsets.end() ? name : wider->second);
    iconv_t opened = iconv_open("UTF-8", known.c_str());
    if (opened == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    return Converted(Converter(opened, iconv_close), bytes);
}

}  // namespace tavrelle
