#include "platform/engine/window/DesktopComposeTable.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace tavrelle {

namespace {

/// The locale that the C library keeps where the environment names none that it has.
constexpr const char* kPlainLocale = "C";
/// Where the X library's locale files lie, unless XLOCALEDIR says otherwise.
constexpr const char* kLocaleFiles = "/usr/share/X11/locale";
/// An escaped byte of a compose file: three octal digits at most, or "x" and two hexadecimal ones.
constexpr std::size_t kOctalDigits = 3, kHexDigits = 2;
constexpr int kOctal = 8, kHex = 16;
/// The characters of ISO 8859-1 beyond ASCII, each two bytes in UTF-8.
constexpr unsigned kFirstBeyondAscii = 0x80, kLastOfLatin1 = 0xFF;
constexpr unsigned kLeadOfTwo = 0xC0, kContinuation = 0x80, kContinuationBits = 0x3F, kBitsOfContinuation = 6;

/// The locale that SDL opens the X library's input method in: the one that the C library sets from the environment,
/// which stays "C" unless the C library has every locale that the environment names.
std::string CharacterLocale() {
    const locale_t named = newlocale(LC_ALL_MASK, "", nullptr);
    if (!named) return kPlainLocale;
    freelocale(named);
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return kPlainLocale;
}

std::optional<std::string> Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

DesktopComposeTable::Table TableOfText(xkb_context* context, std::string_view text, const std::string& locale) {
    return DesktopComposeTable::Table(xkb_compose_table_new_from_buffer(
        context, text.data(), text.size(), locale.c_str(), XKB_COMPOSE_FORMAT_TEXT_V1, XKB_COMPOSE_COMPILE_NO_FLAGS));
}

DesktopComposeTable::Table TableOfFile(xkb_context* context, const std::filesystem::path& path,
                                       const std::string& locale) {
    const std::optional<std::string> text = Contents(path);
    return text ? TableOfText(context, *text, locale) : nullptr;
}

/// A compose file written in ISO 8859-1, in UTF-8, the one encoding that the keyboard library reads: such a file
/// writes each character beyond ASCII as an escape of its byte.
std::string EscapesInUtf8(std::string_view text) {
    std::string utf8;
    for (std::size_t escape = text.find('\\'); escape != std::string_view::npos; escape = text.find('\\')) {
        utf8 += text.substr(0, escape);
        text.remove_prefix(escape);
        const bool hex = text.starts_with("\\x");
        const std::string_view digits = text.substr(hex ? 2 : 1, hex ? kHexDigits : kOctalDigits);
        unsigned byte = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), byte, hex ? kHex : kOctal);
        const auto length = static_cast<std::size_t>(end - text.data());
        if (error == std::errc() && byte >= kFirstBeyondAscii && byte <= kLastOfLatin1) {
            utf8 += static_cast<char>(kLeadOfTwo | (byte >> kBitsOfContinuation));
            utf8 += static_cast<char>(kContinuation | (byte & kContinuationBits));
            text.remove_prefix(length);
            continue;
        }
        // Any other escape goes on as it is, an escaped backslash whole, so that what follows is not taken for one.
        const std::size_t kept = error == std::errc() ? length : std::min<std::size_t>(2, text.size());
        utf8 += text.substr(0, kept);
        text.remove_prefix(kept);
    }
    return utf8 += text;
}

/// The compose file that the X library's list names for the locale.
std::optional<std::filesystem::path> ListedComposeFile(std::string_view locale) {
    const char* named = std::getenv("XLOCALEDIR");
    const std::filesystem::path folder = named && *named ? named : kLocaleFiles;
    std::ifstream list(folder / "compose.dir");
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string file, name;
        if (!(words >> file >> name) || file.starts_with('#') || name != locale) continue;
        if (file.ends_with(':')) file.pop_back();
        return folder / file;
    }
    return std::nullopt;
}

/// The locale's own table, without the player's files. For C the keyboard library would read en_US.UTF-8's table;
/// the X library reads the one that its list names for C, in C's character set.
DesktopComposeTable::Table TableOfLocale(xkb_context* context, const std::string& locale) {
    if (locale == kPlainLocale || locale == "POSIX") {
        const std::optional<std::filesystem::path> file = ListedComposeFile(kPlainLocale);
        const std::optional<std::string> text = file ? Contents(*file) : std::nullopt;
        return text ? TableOfText(context, EscapesInUtf8(*text), kPlainLocale) : nullptr;
    }
    return TableOfText(context, "include \"%L\"\n", locale);
}

}  // namespace

DesktopComposeTable::Table DesktopComposeTable::Read(xkb_context* context) {
    const std::string locale = CharacterLocale();
    if (const char* named = std::getenv("XCOMPOSEFILE")) return TableOfFile(context, named, locale);
    if (const char* home = std::getenv("HOME")) {
        if (Table own = TableOfFile(context, std::filesystem::path(home) / ".XCompose", locale)) return own;
    }
    if (Table own = TableOfLocale(context, locale)) return own;
    return TableOfLocale(context, kPlainLocale);
}

}  // namespace tavrelle
