/*
 * Turns bracket markup into a flat list of characters, each with its own colour and size. Parse
 * lets MatchedTags find the tags that have partners, then decodes the text between them through
 * Append with the innermost style in force. Literal skips the tags, ToUtf8 drops the styles, and
 * Escape breaks up tags with a character that Append later removes.
 */
#include "platform/widgets/text/Markup.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <system_error>

#include <utf8.h>

namespace tavrelle {

namespace {

// Bytes searched for the closing bracket, the opening one included. It keeps a text full of lone
// brackets cheap; "[color=#RRGGBB]" takes 15.
constexpr std::size_t kLongestTag = 20;
/// Draws nothing. `Escape` puts it after each opening bracket, which no tag survives.
constexpr char32_t kWordJoiner = 0x2060;

struct Tag {
    bool isColor = false;
    bool closes = false;
    std::size_t start = 0;
    std::size_t end = 0;
    StyledCharacter style;
    bool matched = false;
};

// Expects an opening bracket at `start`. For "[size=30]" at 5, `length` is 8, `inside` is
// "size=30" and `end` is 14, just past the tag.
std::optional<Tag> ReadTag(std::string_view text, std::size_t start) {
    const auto length = text.substr(start, kLongestTag).find(']');
    if (length == text.npos) return std::nullopt;
    const std::string_view inside = text.substr(start + 1, length - 1), value = inside.substr(inside.find('=') + 1);
    Tag tag{.start = start, .end = start + length + 1};
    if (inside == "/color" || inside == "/size") {
        tag.closes = true;
        tag.isColor = inside == "/color";
    } else if (inside.starts_with("color=#")) {
        tag.isColor = true;
        tag.style.color = Color::FromHex(value.substr(1));
        if (!tag.style.color) return std::nullopt;
    } else {
        std::uint64_t size = 0;
        const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
        // The number must fill the whole value, so "size=" and "size=12px" stay plain text. Size 0
        // is raised to 1 and 999 lowered to 200.
        if (!inside.starts_with("size=") || error != std::errc{} || end != value.end()) return std::nullopt;
        tag.style.size = std::clamp(static_cast<float>(size), 1.F, Markup::kLargestSize);
    }
    return tag;
}

/// The tags that have a partner, in order.
std::vector<Tag> MatchedTags(std::string_view text) {
    std::vector<Tag> tags;
    // Indexes rather than pointers, since `tags` moves as it grows. Each kind has its own stack,
    // so colour and size tags may overlap without being nested.
    std::array<std::vector<std::size_t>, 2> open;
    for (auto at = text.find('['); at != text.npos; at = text.find('[', at + 1)) {
        auto tag = ReadTag(text, at);
        if (!tag) continue;
        auto& ofKind = open[tag->isColor];
        if (!tag->closes) {
            ofKind.push_back(tags.size());
        } else if (!ofKind.empty()) {
            tag->matched = tags[ofKind.back()].matched = true;
            ofKind.pop_back();
        }
        tags.push_back(*tag);
    }
    std::erase_if(tags, [](const Tag& tag) { return !tag.matched; });
    return tags;
}

void Append(StyledText& result, std::string_view text, StyledCharacter style) {
    // Three spaces end any cut-off sequence, which the library would otherwise refuse.
    constexpr std::string_view kPadding = "   ";
    std::u32string codes = utf8::utf8to32(utf8::replace_invalid(std::string(text).append(kPadding)));
    // The padding is ASCII, so its three bytes are also three codes.
    codes.resize(codes.size() - kPadding.size());
    for (const char32_t code : codes) {
        style.code = code;
        if (code != kWordJoiner) result.push_back(style);
    }
}

}  // namespace

StyledText Markup::Parse(std::string_view text) {
    StyledText result;
    // The bottom entry means no style. Matched closing tags pop just what their partners pushed,
    // so back() is valid throughout.
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<std::optional<float>> sizes{std::nullopt};
    std::size_t done = 0;
    for (const Tag& tag : MatchedTags(text)) {
        Append(result, text.substr(done, tag.start - done), {0, colors.back(), sizes.back()});
        done = tag.end;
        if (tag.isColor) {
            tag.closes ? colors.pop_back() : colors.push_back(tag.style.color);
        } else {
            tag.closes ? sizes.pop_back() : sizes.push_back(tag.style.size);
        }
    }
    // All pairs are closed by now, so the rest has no style.
    Append(result, text.substr(done), {});
    return result;
}

StyledText Markup::Literal(std::string_view text) {
    StyledText result;
    Append(result, text, {});
    return result;
}

std::string Markup::ToUtf8(const StyledText& text) {
    std::string bytes;
    for (const StyledCharacter& character : text) utf8::append(character.code, bytes);
    return bytes;
}

std::string Markup::Escape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped += byte;
        // "[size=9]" no longer starts with "size=" after its bracket, and Append drops the joiner,
        // so the reader sees the text unchanged.
        if (byte == '[') utf8::append(kWordJoiner, escaped);
    }
    return escaped;
}

}  // namespace tavrelle
