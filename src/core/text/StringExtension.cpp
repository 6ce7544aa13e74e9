#include "core/text/StringExtension.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>
#include <utf8.h>

#include "platform/engine/system/Digest.h"
#include "platform/widgets/text/Markup.h"

namespace tavrelle {

namespace {

bool IsBlank(std::string_view text) {
    return StringExtension::Trimmed(text).empty();
}

std::u16string ToUtf16(std::string_view text) {
    return utf8::utf8to16(Markup::ToUtf8(Markup::Literal(text)));
}

std::string MapBytes(std::string_view value, int (*convert)(int)) {
    std::string result(value);
    for (char& c : result) c = static_cast<char>(convert(static_cast<unsigned char>(c)));
    return result;
}

/// Reads the escape that begins after a backslash, and moves `rest` past it.
char16_t ReadEscape(std::u16string_view& rest) {
    constexpr std::u16string_view kLetters = u"abefnrtv", kControls = u"\a\b\x1B\f\n\r\t\v";
    const char16_t kind = rest.front();
    rest.remove_prefix(1);
    if (const auto letter = kLetters.find(kind); letter != kLetters.npos) return kControls[letter];
    const std::size_t digits = kind == u'u' ? 4 : kind == u'x' ? 2 : 0;
    if (digits == 0) return kind;
    const std::string hex = utf8::utf16to8(rest.substr(0, digits));
    std::uint16_t unit = 0;
    if (std::from_chars(hex.data(), hex.data() + hex.size(), unit, 16).ptr != hex.data() + digits)
        throw std::invalid_argument("an escape lacks digits");
    rest.remove_prefix(digits);
    return unit;
}

}  // namespace

std::string StringExtension::SHA256(std::string_view data) {
    return Digest::Sha256Hex(data);
}

std::string_view StringExtension::Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kAsciiSpace);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kAsciiSpace) - first + 1);
}

std::string StringExtension::Color(std::string_view value, std::string_view hex) {
    return value.empty() || hex.empty() ? std::string(value) : fmt::format("[color=#{}]{}[/color]", hex, value);
}

std::string StringExtension::Size(std::string_view value, int size) {
    return value.empty() || size <= 0 ? std::string(value) : fmt::format("[size={0}]{1}[/size]", size, value);
}

std::optional<std::string> StringExtension::AesEncrypt(std::string_view str, std::string_view key) {
    return str.empty() ? std::nullopt : std::optional(Crypto::ToBase64(Crypto::EncryptEcb(str, key)));
}

std::optional<std::string> StringExtension::AesDecrypt(std::string_view str, std::string_view key) {
    return str.empty() ? std::nullopt : std::optional(Crypto::DecryptEcb(Crypto::FromBase64(str), key));
}

std::string StringExtension::UnicodeEncode(std::string_view str) {
    if (IsBlank(str)) return std::string(str);
    std::string escaped;
    for (const std::uint16_t unit : ToUtf16(str)) escaped += fmt::format("\\u{:04x}", unit);
    return escaped;
}

std::string StringExtension::UnicodeDencode(std::string_view str) {
    const std::u16string escaped = ToUtf16(str);
    std::u16string units;
    for (std::u16string_view rest = escaped; !rest.empty();) {
        const char16_t unit = rest.front();
        rest.remove_prefix(1);
        units += unit == u'\\' && !rest.empty() ? ReadEscape(rest) : unit;
    }
    return utf8::utf16to8(units);
}

std::string StringExtension::ToUpper(std::string_view value) {
    return MapBytes(value, std::toupper);
}
std::string StringExtension::ToLower(std::string_view value) {
    return MapBytes(value, std::tolower);
}
std::size_t StringExtension::Length(std::string_view value) {
    return ToUtf16(value).size();
}

std::string StringExtension::OneLine(std::string value) {
    std::erase(value, '\n');
    return value;
}

}  // namespace tavrelle
