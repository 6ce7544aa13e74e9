#include "core/net/ErrorPage.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include <utf8.h>

#include "core/net/HtmlReader.h"
#include "core/text/StringExtension.h"
#include "core/text/TextEncoding.h"

namespace tavrelle {

namespace {

using Kind = HtmlReader::Token::Kind;

constexpr std::string_view kEllipsis = "…";
/// What a page is read as when neither it nor its reply names a charset.
constexpr std::string_view kUtf8 = "utf-8";
/// The elements of other markup languages that a page may hold, each with titles of its own.
constexpr std::array<std::string_view, 2> kForeignElements{"svg", "math"};

/// Tags inside a line of text; every other tag ends a line.
constexpr std::array<std::string_view, 22> kInlineTags{"a",    "abbr",   "b",   "bdi",  "bdo", "cite", "code", "em",
                                                       "font", "i",      "kbd", "mark", "q",   "s",    "samp", "small",
                                                       "span", "strong", "sub", "sup",  "u",   "var"};

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

/// The charset that a Content-Type's value or a meta element's content names: "text/html; charset=GBK".
std::optional<std::string_view> CharsetParameter(std::string_view value) {
    const std::string lower = StringExtension::ToLower(value);
    constexpr std::string_view kName = "charset";
    for (auto found = lower.find(kName); found != lower.npos; found = lower.find(kName, found + 1)) {
        std::string_view rest = StringExtension::Trimmed(value.substr(found + kName.size()));
        if (!rest.starts_with('=')) continue;
        rest = StringExtension::Trimmed(rest.substr(1));
        const char quote = rest.empty() ? '\0' : rest.front();
        const bool quoted = quote == '"' || quote == '\'';
        const std::string_view charset =
            quoted ? rest.substr(1, rest.find(quote, 1) - 1) : StringExtension::Trimmed(rest.substr(0, rest.find(';')));
        // An empty name names nothing, and the next place is asked.
        return charset.empty() ? std::nullopt : std::optional(charset);
    }
    return std::nullopt;
}

/// What the page's own meta elements name, if any.
std::optional<std::string> MetaCharset(std::string_view page) {
    HtmlReader reader(page);
    while (const auto token = reader.Next()) {
        if (token->kind != Kind::StartTag || token->name != "meta") continue;
        if (const auto charset = HtmlReader::Attribute(token->raw, "charset")) return std::string(*charset);
        const auto equivalent = HtmlReader::Attribute(token->raw, "http-equiv");
        const auto content = HtmlReader::Attribute(token->raw, "content");
        if (equivalent && content &&
            StringExtension::ToLower(StringExtension::Trimmed(*equivalent)) == "content-type") {
            if (const auto charset = CharsetParameter(*content)) return std::string(*charset);
        }
    }
    return std::nullopt;
}

/// The page read in the charset named, in UTF-8. A page is known to be a page by markup read as ASCII, so it is in no
/// charset that reads ASCII otherwise: one that writes it wide (UTF-16, UTF-32) is taken for UTF-8, as browsers take
/// it, and any other (EBCDIC, UTF-7) leaves the page unread.
std::optional<std::string> ReadIn(std::string_view page, std::string_view charset) {
    if (TextEncoding::IsWide(charset)) return TextEncoding::ToUtf8(page, kUtf8);
    if (!TextEncoding::ReadsAsciiAsAscii(charset)) return std::nullopt;
    return TextEncoding::ToUtf8(page, charset);
}

/// The page in UTF-8, without its byte-order mark; absent when its charset cannot be read. The mark, the reply's
/// header and the page's meta elements are asked in that order, as a browser asks them.
std::optional<std::string> Decoded(std::string_view page, std::string_view contentType) {
    if (page.starts_with(StringExtension::kUtf8ByteOrderMark))
        return TextEncoding::ToUtf8(page.substr(StringExtension::kUtf8ByteOrderMark.size()), kUtf8);
    if (const auto charset = CharsetParameter(contentType)) return ReadIn(page, *charset);
    return ReadIn(page, MetaCharset(page).value_or(std::string(kUtf8)));
}

/// Whether UTF-8 holds one of the C1 control characters (U+0080 to U+009F) at this byte.
bool IsC1Control(std::string_view text, std::size_t at) {
    constexpr unsigned char kFirst = 0x80, kLast = 0x9F;
    if (text[at] != '\xC2' || at + 1 == text.size()) return false;
    const auto next = static_cast<unsigned char>(text[at + 1]);
    return next >= kFirst && next <= kLast;
}

/// White space and control characters folded into single blanks, none at either end.
std::string Folded(std::string_view text) {
    std::string line;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool c1 = IsC1Control(text, at);
        const bool blank = c1 || static_cast<unsigned char>(text[at]) <= ' ' || text[at] == '\x7F';
        if (c1) ++at;
        if (!blank)
            line += text[at];
        else if (!line.empty() && line.back() != ' ')
            line += ' ';
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

/// The text of markup with its tags left out, as one line.
std::string PlainText(std::string_view markup) {
    std::string text;
    HtmlReader reader(markup);
    while (const auto token = reader.Next()) {
        if (token->kind == Kind::Text) text += HtmlReader::Decode(token->raw);
    }
    return Folded(text);
}

/// What the first title of the page says, its tags left out. A title inside a script, a style or a comment is none,
/// and one inside a drawing or a formula names only that.
std::optional<std::string> Title(std::string_view page) {
    int foreignDepth = 0;
    HtmlReader reader(page);
    while (const auto token = reader.Next()) {
        if (IsOneOf(token->name, kForeignElements) && !StringExtension::Trimmed(token->raw).ends_with('/'))
            foreignDepth += token->kind == Kind::StartTag ? 1 : -1;
        else if (token->kind == Kind::StartTag && token->name == "title" && foreignDepth <= 0)
            return PlainText(*token->content);
    }
    return std::nullopt;
}

/// The first line of text that a browser would show, or an empty one.
std::string FirstLine(std::string_view page) {
    std::string line;
    const auto ended = [&line] { return !(line = Folded(line)).empty(); };
    HtmlReader reader(page);
    while (const auto token = reader.Next()) {
        if (token->kind != Kind::Text) {
            // Neither a comment nor an element that the page does not show (a script, a style, a title) breaks a line.
            if (!IsOneOf(token->name, kInlineTags) && !token->content && ended()) return line;
            continue;
        }
        std::string_view text = token->raw;
        for (auto lineEnd = text.find('\n'); lineEnd != text.npos; lineEnd = text.find('\n')) {
            line += HtmlReader::Decode(text.substr(0, lineEnd));
            if (ended()) return line;
            text.remove_prefix(lineEnd + 1);
        }
        line += HtmlReader::Decode(text);
    }
    ended();
    return line;
}

std::string Shortened(std::string text) {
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
    if (body.starts_with(StringExtension::kUtf8ByteOrderMark))
        body.remove_prefix(StringExtension::kUtf8ByteOrderMark.size());
    const auto start = body.find_first_not_of(StringExtension::kAsciiSpace);
    if (start == body.npos) return false;
    constexpr std::string_view kDoctype = "<!doctype html", kRoot = "<html";
    const std::string opening = StringExtension::ToLower(body.substr(start, kDoctype.size()));
    if (opening.starts_with(kDoctype)) return true;
    // "<html>" or "<html lang=…>", but not "<htmlish>".
    return opening.starts_with(kRoot) && (opening.size() == kRoot.size() || opening[kRoot.size()] == '>' ||
                                          StringExtension::IsAsciiSpace(opening[kRoot.size()]));
}

std::optional<std::string> ErrorPage::Text(std::string_view page, std::string_view contentType) {
    const auto decoded = Decoded(page.substr(0, kReadBytes), contentType);
    if (!decoded) return std::nullopt;
    if (auto title = Title(*decoded); title && !title->empty()) return Shortened(std::move(*title));
    std::string line = FirstLine(*decoded);
    if (line.empty()) return std::nullopt;
    return Shortened(std::move(line));
}

}  // namespace tavrelle
