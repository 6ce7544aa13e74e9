#include "core/net/ErrorPage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include <utf8.h>

#include "core/text/StringExtension.h"

namespace tavrelle {

namespace {

constexpr std::string_view kAsciiSpace = " \t\n\r\f\v";
constexpr std::string_view kEllipsis = "…";
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
constexpr int kDecimal = 10, kHexadecimal = 16;

/// Tags inside a line of text; every other tag ends a line.
constexpr std::array<std::string_view, 22> kInlineTags{"a",    "abbr",   "b",   "bdi",  "bdo", "cite", "code", "em",
                                                       "font", "i",      "kbd", "mark", "q",   "s",    "samp", "small",
                                                       "span", "strong", "sub", "sup",  "u",   "var"};
/// Whose content is no text for the reader.
constexpr std::array<std::string_view, 4> kHiddenTags{"script", "style", "head", "noscript"};

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// The tag's name in lower case, without the slash of a closing tag.
std::string TagName(std::string_view tag) {
    const auto start = tag.find_first_not_of("</");
    const auto end = tag.find_first_of(" \t\n\r\f\v/>", start);
    return start == tag.npos ? std::string() : StringExtension::ToLower(tag.substr(start, end - start));
}

/// "&amp;", "&#27700;" and "&#x6C34;" as their characters; an unknown reference stays as it stands.
std::optional<std::string> Character(std::string_view reference) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamed{
        {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}}};
    for (const auto& [name, character] : kNamed) {
        if (reference == name) return std::string(character);
    }
    if (!reference.starts_with('#')) return std::nullopt;
    const bool hex = reference.size() > 1 && (reference[1] == 'x' || reference[1] == 'X');
    const std::string_view digits = reference.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? kHexadecimal : kDecimal);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (code == 0 || code > kLastCodePoint || (code >= kFirstSurrogate && code <= kLastSurrogate)) code = kReplacement;
    std::string character;
    utf8::append(static_cast<char32_t>(code), std::back_inserter(character));
    return character;
}

std::string DecodeReferences(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const auto amp = text.find('&'), semicolon = text.find(';', amp);
        if (amp == text.npos || semicolon == text.npos) break;
        decoded += text.substr(0, amp);
        const auto character = Character(text.substr(amp + 1, semicolon - amp - 1));
        decoded += character.value_or(std::string(text.substr(amp, semicolon - amp + 1)));
        text.remove_prefix(semicolon + 1);
    }
    return decoded += text;
}

/// One line: the references decoded, white space and control characters folded into single blanks.
std::string CleanLine(std::string_view raw) {
    const std::string decoded = DecodeReferences(raw);
    std::string line;
    for (const char byte : decoded) {
        const bool blank = static_cast<unsigned char>(byte) <= ' ' || byte == '\x7F';
        if (!blank)
            line += byte;
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

/// Adds a run of the page's text to the lines, which its line breaks end.
void AddText(std::vector<std::string>& lines, std::string_view text) {
    for (auto lineEnd = text.find('\n'); lineEnd != text.npos; lineEnd = text.find('\n')) {
        lines.back() += text.substr(0, lineEnd);
        lines.emplace_back();
        text.remove_prefix(lineEnd + 1);
    }
    lines.back() += text;
}

/// The lines of text that a browser would show, markup left out.
std::vector<std::string> Lines(std::string_view page) {
    const std::string lower = StringExtension::ToLower(page);
    const auto after = [&](std::string_view end, std::size_t from) {
        const auto found = lower.find(end, from);
        return found == lower.npos ? page.size() : found + end.size();
    };
    std::vector<std::string> lines(1);
    for (std::size_t at = 0; at < page.size();) {
        if (page[at] != '<') {
            const auto next = std::min(page.find('<', at), page.size());
            AddText(lines, page.substr(at, next - at));
            at = next;
        } else if (page.substr(at).starts_with("<!--")) {
            at = after("-->", at);
        } else {
            const auto end = after(">", at);
            const std::string_view tag = page.substr(at, end - at);
            const std::string name = TagName(tag);
            // The content of a hidden element may hold anything, brackets included, up to its end tag.
            at = !tag.starts_with("</") && IsOneOf(name, kHiddenTags) ? after(">", after("</" + name, end)) : end;
            if (!IsOneOf(name, kInlineTags)) lines.emplace_back();
        }
    }
    std::erase_if(lines, [](std::string& line) { return (line = CleanLine(line)).empty(); });
    return lines;
}

/// What lies between the page's title tags.
std::optional<std::string_view> Title(std::string_view page) {
    const std::string lower = StringExtension::ToLower(page);
    const auto open = lower.find("<title");
    const auto start = lower.find('>', open);
    const auto end = lower.find("</title", start);
    if (open == lower.npos || start == lower.npos || end == lower.npos) return std::nullopt;
    return page.substr(start + 1, end - start - 1);
}

std::string Shortened(std::string text) {
    text = utf8::replace_invalid(text);
    auto cut = text.begin();
    for (std::size_t kept = 0; cut != text.end() && kept < ErrorPage::kLongestText; ++kept) utf8::next(cut, text.end());
    if (cut == text.end()) return text;
    cut = text.begin();
    for (std::size_t kept = 0; kept + 1 < ErrorPage::kLongestText; ++kept) utf8::next(cut, text.end());
    text.erase(cut, text.end());
    return text += kEllipsis;
}

}  // namespace

bool ErrorPage::IsPage(std::string_view body) {
    const auto start = body.find_first_not_of(kAsciiSpace);
    if (start == body.npos) return false;
    constexpr std::string_view kDoctype = "<!doctype html", kRoot = "<html";
    const std::string opening = StringExtension::ToLower(body.substr(start, kDoctype.size()));
    if (opening.starts_with(kDoctype)) return true;
    // "<html>" or "<html lang=…>", but not "<htmlish>".
    return opening.starts_with(kRoot) &&
           (opening.size() == kRoot.size() ||
            std::string_view(" \t\n\r\f\v>").find(opening[kRoot.size()]) != std::string_view::npos);
}

std::optional<std::string> ErrorPage::Text(std::string_view page) {
    if (const auto title = Title(page); title && !CleanLine(*title).empty()) return Shortened(CleanLine(*title));
    const auto lines = Lines(page);
    if (lines.empty()) return std::nullopt;
    return Shortened(lines.front());
}

}  // namespace tavrelle
