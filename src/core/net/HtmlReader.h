#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavrelle {

/// Reads markup as a browser's tokenizer does, for the little that a player is shown of a page: runs of text, and
/// tags with their attributes. Comments and declarations are passed over; a "<" that starts none of these is text.
/// What is read of a page may be cut anywhere: a tag cut off at its end is no tag, and no text either.
/// Reads ASCII and every charset that keeps the ASCII bytes for ASCII, so a page can be read before it is decoded.
class HtmlReader {
public:
    struct Token {
        enum class Kind { Text, StartTag, EndTag };
        Kind kind = Kind::Text;
        /// A tag's name, in lower case.
        std::string name;
        /// A run of text as it stands, its character references unread; or a tag's attributes.
        std::string_view raw;
        /// What an element that holds no markup (a script, a style, a title) holds, up to its end tag; absent for
        /// every other tag.
        std::optional<std::string_view> content;
    };

    explicit HtmlReader(std::string_view markup) : markup(markup) {}

    /// Absent at the end of the markup.
    std::optional<Token> Next();

    /// The value of one of a tag's attributes, its character references unread.
    static std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view name);
    /// The text with its character references read as a browser reads them in text.
    static std::string Decode(std::string_view text);

private:
    /// Where the run of text that begins there ends.
    std::size_t TextEnd(std::size_t from) const;
    /// Absent when the markup ends inside the tag.
    std::optional<Token> Tag(Token::Kind kind);
    std::string_view ContentUpToEndOf(std::string_view name);
    void PassComment();
    void PassUpTo(char end);

    std::string_view markup;
    std::size_t at = 0;
};

}  // namespace tavrelle
