/*
 * Splits HTML into text runs, start tags and end tags in a single forward pass, leaving out
 * comments, declarations and processing instructions. Next moves the cursor `at` through `markup`,
 * and the helpers it calls leave the cursor behind what they have read. Tokens hold views into the
 * markup, so the markup must outlive them. Their text and attributes are still raw: Attribute
 * searches a tag's raw part, and Decode turns character references into UTF-8.
 */
#include "core/net/HtmlReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

#include <utf8.h>

#include "core/text/StringExtension.h"

namespace tavrelle {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;
constexpr std::uint32_t kDecimal = 10, kHexadecimal = 16;

/// Whose content is text up to their end tag, whatever brackets it holds.
constexpr std::array<std::string_view, 9> kRawTextElements{"iframe", "noembed",  "noframes", "noscript", "script",
                                                           "style",  "textarea", "title",    "xmp"};

struct NamedReference {
    std::string_view name, character;
    /// Read even without its ";", as browsers do for the references that pages wrote that way before it was due.
    bool withoutSemicolon;
};
// Names stand without "&" and ";" and are matched with their case, so "&AMP;" stays as written.
constexpr std::array<NamedReference, 22> kNamedReferences{{
    {"amp", "&", true},    {"lt", "<", true},     {"gt", ">", true},     {"quot", "\"", true},  {"nbsp", " ", true},
    {"copy", "©", true},   {"reg", "®", true},    {"middot", "·", true}, {"laquo", "«", true},  {"raquo", "»", true},
    {"times", "×", true},  {"yen", "¥", true},    {"deg", "°", true},    {"apos", "'", false},  {"hellip", "…", false},
    {"mdash", "—", false}, {"ndash", "–", false}, {"lsquo", "‘", false}, {"rsquo", "’", false}, {"ldquo", "“", false},
    {"rdquo", "”", false}, {"euro", "€", false},
}};

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c, std::uint32_t base) {
    return (c >= '0' && c <= '9') || (base == kHexadecimal && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

std::uint32_t DigitValue(char c) {
    // Expects a character that IsDigit accepted. Setting the blank's bit lowers a letter's case:
    // "F" becomes "f", which gives 5 + 10 = 15.
    return c <= '9' ? c - '0' : (c | ' ') - 'a' + kDecimal;
}

/// Where a tag's name ends.
bool EndsName(char c) {
    return c == '/' || c == '>' || StringExtension::IsAsciiSpace(c);
}

// The second argument must already be lower case; only the first is converted.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && StringExtension::ToLower(text) == lower;
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && StringExtension::IsAsciiSpace(text[at])) ++at;
    return at;
}

/// A reference by number, from after its "&#"; moves `at` past it. Absent when no digit follows.
std::optional<char32_t> NumericReference(std::string_view text, std::size_t& at) {
    const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
    const std::uint32_t base = hex ? kHexadecimal : kDecimal;
    std::size_t end = at + (hex ? 1 : 0);
    std::uint32_t code = 0;
    // The value is capped one above the last code point, so a long run of digits cannot overflow
    // 32 bits and wrap round to a valid character. The digits past the cap are still consumed.
    for (; end < text.size() && IsDigit(text[end], base); ++end)
        code = std::min<std::uint32_t>(code * base + DigitValue(text[end]), kLastCodePoint + 1);
    // For "&#x;" or "&#;" `at` stays put, and Decode writes the characters out as they are.
    if (end == at + (hex ? 1 : 0)) return std::nullopt;
    at = end < text.size() && text[end] == ';' ? end + 1 : end;
    // Zero, surrogates and values out of range have no place in the output; utf8::append would
    // throw on the last two.
    if (code == 0 || code > kLastCodePoint || (code >= kFirstSurrogate && code <= kLastSurrogate)) return kReplacement;
    return static_cast<char32_t>(code);
}

/// The longest reference by name that the text begins with, and how much of it it takes.
std::optional<std::pair<std::string_view, std::size_t>> NamedReferenceAt(std::string_view text) {
    std::optional<std::pair<std::string_view, std::size_t>> longest;
    for (const auto& [name, character, withoutSemicolon] : kNamedReferences) {
        if (!text.starts_with(name)) continue;
        const bool closed = text.substr(name.size()).starts_with(';');
        const std::size_t taken = name.size() + (closed ? 1 : 0);
        // "&ampx" is read as "&" and takes three characters after the ampersand, but "&hellipx" is
        // no reference, as that name needs its ";". Comparing lengths matters once one name begins
        // another, which none in the table does now.
        if ((closed || withoutSemicolon) && (!longest || taken > longest->second)) longest = {character, taken};
    }
    return longest;
}

}  // namespace

std::optional<HtmlReader::Token> HtmlReader::Next() {
    while (at < markup.size()) {
        // TextEnd runs on the old position before exchange stores its result. If nothing was
        // passed, `at` stands on a "<" that opens markup or ends the input.
        const std::size_t start = std::exchange(at, TextEnd(at));
        if (at > start) return Token{.raw = markup.substr(start, at - start)};
        const std::string_view rest = markup.substr(at);
        // A lone "<" at the very end is dropped, and the checks below may read rest[1].
        if (rest.size() == 1) {
            at = markup.size();
            break;
        }
        if (IsLetter(rest[1])) {
            at += 1;
            return Tag(Token::Kind::StartTag);
        }
        if (rest.size() > 2 && rest[1] == '/' && IsLetter(rest[2])) {
            at += 2;
            return Tag(Token::Kind::EndTag);
        }
        // Here come comments, "<!doctype html>", "<?xml ?>" and stray ends such as "</>". Both
        // branches move the cursor forward, so the loop ends.
        if (rest.starts_with("<!--"))
            PassComment();
        else
            PassUpTo('>');
    }
    return std::nullopt;
}

std::size_t HtmlReader::TextEnd(std::size_t from) const {
    // A "<" before anything else is text: in "a < b <b>" the one at 2 is passed over and 6 is
    // returned.
    for (auto bracket = markup.find('<', from); bracket != npos; bracket = markup.find('<', bracket + 1)) {
        // What is read of a page may end where a tag begins.
        if (bracket + 1 == markup.size()) return bracket;
        const char next = markup[bracket + 1];
        if (IsLetter(next) || next == '/' || next == '!' || next == '?') return bracket;
    }
    return markup.size();
}

// Starts with `at` on the first letter of the name. The raw part excludes both name and ">", so
// "<br/>" gives the name "br" and the raw part "/".
std::optional<HtmlReader::Token> HtmlReader::Tag(Token::Kind kind) {
    Token token{.kind = kind};
    std::size_t end = at;
    while (end < markup.size() && !EndsName(markup[end])) ++end;
    token.name = StringExtension::ToLower(markup.substr(at, end - at));
    const std::size_t attributes = end;
    // A ">" inside a quoted value is part of the value.
    while (end < markup.size() && markup[end] != '>') {
        if (markup[end++] != '=') continue;
        end = SkipSpace(markup, end);
        if (end < markup.size() && (markup[end] == '"' || markup[end] == '\'')) {
            end = markup.find(markup[end], end + 1);
            // A quote that never closes takes the rest of the markup, so the tag counts as cut
            // off; the empty result then ends the caller's reading as well.
            end = end == npos ? markup.size() : end + 1;
        }
    }
    token.raw = markup.substr(attributes, end - attributes);
    // A tag that the markup cuts off is no tag.
    if (end >= markup.size()) {
        at = markup.size();
        return std::nullopt;
    }
    at = end + 1;
    if (kind == Token::Kind::StartTag && std::ranges::find(kRawTextElements, token.name) != kRawTextElements.end())
        token.content = ContentUpToEndOf(token.name);
    return token;
}

// The whole name must match, in any case: after "<title>", the text "A</b>B</TITLE>" gives
// "A</b>B", and "</titles>" would not end it. The end tag is consumed here, so Next returns no
// EndTag for it. Without one, everything left is content.
std::string_view HtmlReader::ContentUpToEndOf(std::string_view name) {
    const std::size_t start = at;
    for (std::size_t end = markup.find("</", at); end != npos; end = markup.find("</", end + 2)) {
        const std::size_t after = end + 2 + name.size();
        if (EqualsIgnoringCase(markup.substr(end + 2, name.size()), name) &&
            (after >= markup.size() || EndsName(markup[after]))) {
            at = after;
            PassUpTo('>');
            return markup.substr(start, end - start);
        }
    }
    at = markup.size();
    return markup.substr(start);
}

void HtmlReader::PassComment() {
    const std::string_view body = markup.substr(at + 4);
    // "<!-->" and "<!--->" are whole comments.
    if (body.starts_with('>') || body.starts_with("->")) {
        at += 4 + (body.starts_with('>') ? 1 : 2);
        return;
    }
    // npos is the largest value, so min picks whichever end comes first, and npos only if neither
    // is found. For "<!--a-->b" closed is 1, and the cursor moves 4 + 1 + 3 = 8 to the "b".
    const std::size_t closed = std::min(body.find("-->"), body.find("--!>"));
    at = closed == npos ? markup.size() : at + 4 + closed + (body.substr(closed).starts_with("-->") ? 3 : 4);
}

void HtmlReader::PassUpTo(char end) {
    const std::size_t found = markup.find(end, at);
    at = found == npos ? markup.size() : found + 1;
}

// Takes a tag's raw part and a lower-case name. The first attribute of that name wins. One without
// a value gives an empty view, not an absent one, and references in a value are left undecoded.
std::optional<std::string_view> HtmlReader::Attribute(std::string_view attributes, std::string_view name) {
    for (std::size_t at = 0; at < attributes.size();) {
        while (at < attributes.size() && (attributes[at] == '/' || StringExtension::IsAsciiSpace(attributes[at]))) ++at;
        if (at >= attributes.size()) break;
        // A name may begin with "=", which ends it anywhere else.
        std::size_t end = at + 1;
        while (end < attributes.size() && attributes[end] != '=' && !EndsName(attributes[end])) ++end;
        const std::string_view found = attributes.substr(at, end - at);
        at = SkipSpace(attributes, end);
        std::string_view value;
        if (at < attributes.size() && attributes[at] == '=') {
            at = SkipSpace(attributes, at + 1);
            const char quote = at < attributes.size() ? attributes[at] : '\0';
            if (quote == '"' || quote == '\'') {
                // An unclosed quote runs to the end of the text; `at` then lies past it, which
                // ends the loop.
                const std::size_t closed = std::min(attributes.find(quote, at + 1), attributes.size());
                value = attributes.substr(at + 1, closed - at - 1);
                at = closed + 1;
            } else {
                end = at;
                // A "/" does not end an unquoted value, so href=/a/b is kept whole.
                while (end < attributes.size() && attributes[end] != '>' &&
                       !StringExtension::IsAsciiSpace(attributes[end]))
                    ++end;
                value = attributes.substr(at, end - at);
                at = end;
            }
        }
        if (EqualsIgnoringCase(found, name)) return value;
    }
    return std::nullopt;
}

// Each reference is decoded once, and its output is not read again: "&amp;lt;" becomes "&lt;", not
// "<".
std::string HtmlReader::Decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t amp = text.find('&', at);
        decoded += text.substr(at, amp - at);
        if (amp == npos) break;
        at = amp + 1;
        if (text.substr(at).starts_with('#')) {
            std::size_t after = at + 1;
            if (const auto code = NumericReference(text, after)) {
                utf8::append(*code, std::back_inserter(decoded));
                at = after;
                continue;
            }
        } else if (const auto named = NamedReferenceAt(text.substr(at))) {
            decoded += named->first;
            at += named->second;
            continue;
        }
        // No reference was recognised: the ampersand is kept, and reading goes on right after it.
        decoded += '&';
    }
    return decoded;
}

}  // namespace tavrelle
