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

/// The ASCII that a charset must read as it stands for a page to be read in it: white space, letters, digits and the
/// signs of markup. The backslash and the tilde are left out: the Japanese charsets write the yen and the overline
/// there, yet pages in them are read as ASCII.
constexpr std::string_view kAsciiProbe =
    "\t\n\r !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`"
    "abcdefghijklmnopqrstuvwxyz{|}";
/// Room for one ASCII character in any charset, with a byte-order mark before it.
constexpr std::size_t kWidestCharacter = 16;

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

/// The name under which the converter knows the charset; absent for one that is no plain name.
std::optional<std::string> ConverterName(std::string_view charset) {
    const std::string name = Normalized(charset);
    if (!IsPlainName(name)) return std::nullopt;
    const auto wider = std::ranges::find(kWiderCharsets, name, &std::pair<std::string_view, std::string_view>::first);
    return std::string(wider == kWiderCharsets.end() ? name : wider->second);
}

/// A converter from one charset to another; absent when this machine cannot read or write either.
std::optional<Converter> Open(std::string_view to, std::string_view from) {
    const auto toName = ConverterName(to), fromName = ConverterName(from);
    if (!toName || !fromName) return std::nullopt;
    iconv_t opened = iconv_open(toName->c_str(), fromName->c_str());
    if (opened == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    return Converter(opened, iconv_close);
}

/// How many bytes the UTF-8 sequence that this byte leads takes; 0 for a byte that follows a lead.
std::size_t SequenceLength(unsigned char byte) {
    constexpr unsigned char kFollowerMask = 0xC0, kFollower = 0x80, kLeadOfTwo = 0xC0, kLeadOfThree = 0xE0,
                            kLeadOfFour = 0xF0;
    if ((byte & kFollowerMask) == kFollower) return 0;
    return byte >= kLeadOfFour ? 4 : byte >= kLeadOfThree ? 3 : byte >= kLeadOfTwo ? 2 : 1;
}

/// The bytes without a UTF-8 sequence that their end cuts off.
std::string_view WithoutCutSequence(std::string_view bytes) {
    constexpr std::size_t kLongestSequence = 4;
    for (std::size_t back = 1; back < kLongestSequence && back <= bytes.size(); ++back) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[bytes.size() - back]));
        if (length == 0) continue;
        return length > back ? bytes.substr(0, bytes.size() - back) : bytes;
    }
    return bytes;
}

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

bool TextEncoding::ReadsAsciiAsAscii(std::string_view charset) {
    return IsUtf8(charset) || ToUtf8(kAsciiProbe, charset) == kAsciiProbe;
}

bool TextEncoding::IsWide(std::string_view charset) {
    const auto converter = Open(charset, "utf-8");
    if (!converter) return false;
    std::array<char, kWidestCharacter> written{};
    char* in = const_cast<char*>(kAsciiProbe.data());
    std::size_t inLeft = 1;
    char* out = written.data();
    std::size_t outLeft = written.size();
    if (iconv(converter->get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return false;
    return std::find(written.data(), out, '\0') != out;
}

std::optional<std::string> TextEncoding::ToUtf8(std::string_view bytes, std::string_view charset) {
    if (IsUtf8(charset)) return utf8::replace_invalid(std::string(WithoutCutSequence(bytes)));
    const auto converter = Open("utf-8", charset);
    if (!converter) return std::nullopt;
    // Some converters write code points that no UTF-8 holds, such as those past U+10FFFF that UCS-4 can name.
    return utf8::replace_invalid(Converted(*converter, bytes));
}

}  // namespace tavrelle
