#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/Crypto.h"

namespace tavrelle {

/// Colour and size markup, and the digests that the calls send. An empty text stays empty.
class StringExtension {
public:
    /// ASCII white space: the blanks and breaks around or inside a text that say nothing of what it holds.
    static constexpr std::string_view kAsciiSpace = " \t\n\r\f\v";
    static bool IsAsciiSpace(char c) { return kAsciiSpace.find(c) != std::string_view::npos; }
    /// The text without the ASCII white space at either end.
    static std::string_view Trimmed(std::string_view text);
    /// What some editors and servers put before a text in UTF-8.
    static constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

    static std::string Color(std::string_view value, std::string_view hex);
    static std::string Red(std::string_view value) { return Color(value, "FF0000"); }
    static std::string Green(std::string_view value) { return Color(value, "00FF00"); }
    static std::string Gold(std::string_view value) { return Color(value, "FEFE00"); }
    static std::string BlueDia(std::string_view value) { return Color(value, "2C7AD6"); }
    static std::string BlueSea(std::string_view value) { return Color(value, "00FFFF"); }
    static std::string Title(std::string_view value) { return Color(value, "D9C921"); }
    static std::string Yellow(std::string_view value) { return Color(value, "FFFF00"); }
    static std::string White(std::string_view value) { return Color(value, "FFFFFF"); }
    static std::string Black(std::string_view value) { return Color(value, "000000"); }
    static std::string Blue(std::string_view value) { return Color(value, "0000FF"); }
    static std::string Gray(std::string_view value) { return Color(value, "666666"); }
    static std::string Size(std::string_view value, int size);

    /// Bytes 4 to 11 of the digest, in upper case: the form in which passwords are sent.
    static std::string GetMD5_16(std::string_view value) { return GetMD5_32(value).substr(8, 16); }
    static std::string GetMD5_32(std::string_view value) { return ToUpper(Crypto::Hex(Crypto::Md5(value))); }
    static std::string GetMD5_Base64(std::string_view value) { return Crypto::ToBase64(Crypto::Md5(value)); }
    static std::string SHA256(std::string_view data);
    static std::string ToBase64(std::string_view value) { return Crypto::ToBase64(value); }
    static std::string FromBase64(std::string_view value) { return Crypto::FromBase64(value); }
    static std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key);
    static std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key);
    /// Each UTF-16 unit as a backslash, "u" and four digits; and back.
    static std::string UnicodeEncode(std::string_view str);
    static std::string UnicodeDencode(std::string_view str);

    /// ASCII letters only.
    static std::string ToUpper(std::string_view value);
    static std::string ToLower(std::string_view value);
    /// The length by which typed texts are checked: UTF-16 units, so one for each Chinese character.
    static std::size_t Length(std::string_view value);
    /// The text without its line breaks.
    static std::string OneLine(std::string value);
};

}  // namespace tavrelle
